#pragma once
// A window of the framework: the top view of a pane tree, over a Window Manager window whose
// reference value is the object, and a commander whose subcommanders are its panes that take
// keys. Its frame is the window's content (port coordinates (0, 0) at the top left).
//
// From a layout (class 'wind'): the 'WIND' resource id (16-bit), the attributes (32-bit), the
// minimum and maximum width and height and the standard width and height (16-bit each) and
// the user constant (32-bit). The 'WIND' resource (big-endian) holds the content's bounds in
// global coordinates (top, left, bottom, right), the window kind, visible and close box
// (16-bit each), a reference value (32-bit, unused) and the title (a length byte and text).
// A window is made hidden; CreateWindow shows one whose attributes ask for it. A floating
// window (windAttr_Floating) stays in front of the regular ones, on the screen too.
//
// Deleting a window deletes its panes first (each once, leaving the commander chain, the
// attachments and its listeners' broadcasters), then its Window Manager window.

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LView.h"

enum : UInt32 {
    windAttr_Modal = 0x80000000,
    windAttr_Floating = 0x40000000,
    windAttr_Regular = 0x20000000,
    windAttr_CloseBox = 0x00008000,
    windAttr_TitleBar = 0x00004000,
    windAttr_Resizable = 0x00002000,
    windAttr_SizeBox = 0x00001000,
    windAttr_Zoomable = 0x00000800,
    windAttr_ShowNew = 0x00000400,
    windAttr_Enabled = 0x00000200,
    windAttr_Targetable = 0x00000100,
    windAttr_GetSelectClick = 0x00000080,
    windAttr_HideOnSuspend = 0x00000040,
    windAttr_DelaySelect = 0x00000020,
    windAttr_EraseOnUpdate = 0x00000010,
};

// The layers windows keep to, front to back.
enum class EWindowLayer { modal, floating, regular };

struct SWindowInfo {
    ResIDT WINDid;
    UInt32 attributes;
    SInt16 minimumWidth;
    SInt16 minimumHeight;
    SInt16 maximumWidth;
    SInt16 maximumHeight;
    SDimension16 standardSize;
    SInt32 userCon;
};

constexpr ResType ResType_Window = FourCC("WIND");
// The widest and tallest a window's content may be; a 'WIND' asking for more is cut to it.
constexpr SInt16 kMostWindowExtent = 4096;
constexpr ResType ResType_PPob = FourCC("PPob");

class LWindow : public LView, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("wind");

    // A window of the global content bounds, title, window kind and attributes, under the
    // commander (null: the default commander).
    LWindow(LCommander* super, const Rect& globalBounds, ConstStr255Param title, SInt16 procID,
            UInt32 attributes, WindowRef behind = kWindowInFront);
    explicit LWindow(LStream* stream);
    ~LWindow() override;

    // The window of the layout ('PPob' of the id), with super as its commander (null: the
    // default commander). The layout's first object must be a window.
    static LWindow* CreateWindow(ResIDT layoutID, LCommander* super);
    // The same from a layout's bytes.
    static LWindow* CreateWindowFromBytes(const void* data, SInt32 size, LCommander* super);
    // The framework window of a Window Manager window, or null.
    static LWindow* FetchWindowObject(WindowRef window);

    WindowRef GetMacWindow() const override { return mMacWindow; }
    GrafPtr GetMacPort() const override;
    Boolean HasAttribute(UInt32 attribute) const { return (mAttributes & attribute) != 0; }
    void SetAttribute(UInt32 attribute) { mAttributes |= attribute; }
    void ClearAttribute(UInt32 attribute) { mAttributes &= ~attribute; }
    EWindowLayer GetLayer() const;

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;

    // Bounds (global content coordinates).
    void GetGlobalBounds(Rect& outBounds) const;
    // Moves and sizes the window (kept within its minimum and maximum size) and its frame.
    virtual void DoSetBounds(const Rect& bounds);
    void DoSetPosition(Point topLeft);
    // Moves the window's top left there. (The framework records it as the set-position
    // event; the position is set at once either way.)
    void SendAESetPosition(Point topLeft, Boolean executeAE);
    // The minimum size (left, top) and the maximum size (right, bottom; 0: as large as a
    // window may be), kept by the grow box, zooming and the window's frame on the screen.
    void GetMinMaxSize(Rect& outRect) const { outRect = mMinMaxSize; }
    void SetMinMaxSize(const Rect& rect);
    void GetStandardSize(SDimension16& outSize) const { outSize = mStandardSize; }
    void SetStandardSize(const SDimension16& size) { mStandardSize = size; }
    // The zoomed-out bounds on the screen of the bounds given: the standard size (0: as
    // large as the screen allows) at the window's place, kept on that screen.
    virtual void CalcStandardBoundsForScreen(const Rect& screenBounds, Rect& outStdBounds) const;
    // The standard bounds on the screen holding most of the window (the room it gives windows,
    // less the frame around the content), and whether the window is at them.
    virtual Boolean CalcStandardBounds(Rect& outStdBounds) const;
    // Zooms out to the standard bounds, or in to the bounds the user gave last.
    virtual void DoSetZoom(Boolean zoomOut);
    Boolean IsZoomed() const;

    // Events (the event dispatcher calls these).
    virtual void HandleClick(const EventRecord& event, SInt16 part);
    virtual void ClickInContent(const EventRecord& event);
    virtual void ClickInDrag(const EventRecord& event);
    // Follows the mouse while the button is down and gives the window the size reached, kept
    // within the minimum and maximum size; the panes' bound edges follow.
    virtual void ClickInGrow(const EventRecord& event);
    virtual void ClickInGoAway(const EventRecord& event);
    virtual void ClickInZoom(const EventRecord& event, SInt16 part);
    // Sets the cursor for the mouse at the port point of the content: the pane under it does.
    virtual void AdjustContentMouse(Point inPortPt, const EventRecord& inEvent,
                                    RgnHandle outMouseRgn);
    // Draws what the update region holds (following a size the window got on the screen
    // first) and empties it.
    void UpdatePort() override;
    // Brings the window to the front of its layer.
    virtual void Select();

    // Closing: AttemptClose asks the supercommander and deletes the window when it allows.
    virtual void AttemptClose();
    virtual void DoClose();

    // Panes.
    void Show() override;
    void Hide() override;
    void Activate() override;
    void Deactivate() override;
    void DrawSelf() override;
    void InvalPortRect(const Rect* portRect) override;
    void InvalPortRgn(RgnHandle portRgn) override;
    void ValidPortRect(const Rect* portRect) override;
    void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) override;

    // Commands.
    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

    static void ReadWindowInfo(LStream& stream, SWindowInfo& outInfo);

protected:
    // Makes the Window Manager window; throws LException when it cannot be made.
    void MakeMacWindow(const Rect& globalBounds, ConstStr255Param title, SInt16 procID,
                       WindowRef behind);
    void ActivateSelf() override;
    void DeactivateSelf() override;

    WindowRef mMacWindow = nullptr;
    UInt32 mAttributes = 0;
    Rect mMinMaxSize{0, 0, 0, 0};
    SDimension16 mStandardSize{0, 0};
    Rect mUserBounds{0, 0, 0, 0};
    Boolean mMoveOnlyUserZoom = false;

private:
    void InitWindow();
};
