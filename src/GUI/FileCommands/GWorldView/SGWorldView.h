#pragma once
// A top-level view whose port is an offscreen graphics world it owns instead of a window. Panes
// inside it draw into the world as they would into a window: the view keeps its own invalid
// region and draws it when it is given time (UpdatePort, also from its periodical), and it
// copies the world into another port or into a Quartz context.
//
// The world's pixel map lies at the port's origin, so the view's port coordinates are its
// global coordinates as well.

#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"

class LCommander;
class LGWorld;

class SGWorldView : public LView, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("Sgwv");

    // The world's description in a layout, after the pane and view records.
    struct GWorldInfo {
        SInt16 depth;
        GWorldFlags flags;
    };

    // The view of the layout ('PPob') of the id, read under the commander, finished and shown;
    // the caller owns it. A layout that makes no offscreen view throws 'nilP'; a failure after
    // that deletes what was made and goes on.
    static SGWorldView* CreateGWorldView(ResIDT layoutID, LCommander* commander);

    SGWorldView();
    SGWorldView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, const GWorldInfo& world);
    // The pane, view and world records; the panes that follow in the layout go inside.
    explicit SGWorldView(LStream* stream);
    // The panes inside go before the world they draw into.
    ~SGWorldView() override;

    virtual LGWorld* GetGWorld() const { return mWorld; }
    virtual GWorldPtr GetMacGWorld() const;
    GrafPtr GetMacPort() const override;
    WindowRef GetMacWindow() const override { return nullptr; }

    // The whole world into the rectangle of the port.
    virtual void CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode, RgnHandle mask);
    // The whole world into the rectangle of the context (y down); paramErr for a world that is
    // not 32 bits deep, which is then not drawn.
    virtual OSStatus CopyImageToCG(CGContextRef context, const Rect& rect);

    void SpendTime(const EventRecord& event) override;
    // The theme's brushes and text colours; kept, for the desktop theme has none to apply.
    virtual void SetThemeData(SInt16 activeBrush, SInt16 inactiveBrush, SInt16 activeText,
                              SInt16 inactiveText);
    // Gives the world new bounds (global) and the frame and image their size; the whole view
    // is drawn again when the pixels were made anew.
    virtual void DoSetBounds(const Rect& bounds);
    // A new depth; the colour table (may be null) becomes the view's.
    virtual void DoSetDepth(SInt16 depth, CTabHandle table, GDHandle device);
    void ResizeGWorldBy(SInt16 widthDelta, SInt16 heightDelta);
    void ResizeGWorldTo(SInt16 width, SInt16 height);
    void GetGlobalBounds(Rect& outBounds) const;
    SInt16 GetDepth() const { return mDepth; }

    void Show() override;
    void InvalPortRect(const Rect* portRect) override;
    void InvalPortRgn(RgnHandle portRgn) override;
    void ValidPortRect(const Rect* portRect) override;
    void ValidPortRgn(RgnHandle portRgn);
    // What waits to be drawn, in port coordinates.
    RgnHandle GetInvalidRegion() const { return mInvalidRgn; }

    void ApplyForeAndBackColors() const;
    void SetForeAndBackColors(const RGBColor* fore, const RGBColor* back);
    void GetForeAndBackColors(RGBColor* fore, RGBColor* back) const;

    // Draws what is invalid, then nothing waits.
    void UpdatePort() override;
    // Erases the world in the view's colours.
    void DrawSelf() override;

protected:
    void ShowSelf() override;

private:
    struct Records {
        SPaneInfo pane;
        SViewInfo view;
        GWorldInfo world;
    };
    static Records ReadRecords(LStream* stream);
    explicit SGWorldView(const Records& records);
    void MakeMacGWorld(const GWorldInfo& world);

    SInt16 mDepth = 8;
    CTabHandle mColorTable = nullptr;
    GWorldFlags mWorldFlags = 0;
    LGWorld* mWorld = nullptr;
    RgnHandle mInvalidRgn;
    RGBColor mForeColor = {0, 0, 0};
    RGBColor mBackColor = {0xFFFF, 0xFFFF, 0xFFFF};
    SInt16 mThemeData[4] = {0, 0, 0, 0};
};
