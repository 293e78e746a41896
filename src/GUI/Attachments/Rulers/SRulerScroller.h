#pragma once
// The scroller of the project window (class 'rscr'): it scrolls the canvas and, once its layout
// is read, builds what lies around the canvas: the horizontal and the vertical ruler (which it
// gives the document), the ruler corner, the guide pane's drawer and the captions' attachments,
// and tells its listeners (the rulers) with 3000 whenever a subview's image changed. A click or
// a cursor request on the canvas near a guide goes to the guide.
//
// From a layout: the scroller view's data. Subpanes by pane id: 'qlpn' the canvas, 'hrul' and
// 'vrul' the rulers, 'rset' the corner, 'rule' the pane over the canvas the guides are drawn on
// (drawn after the canvas, disabled so that clicks go to the canvas), and the captions 'desc',
// 'pos ' and 'zoom'.

#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/Panes/LScrollerView.h"

class SQuilloryDoc;
class SQuilloryPane;
class SRulerAttachment;

class SRulerScroller : public LScrollerView, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("rscr");
    static constexpr PaneIDT kCanvasID = FourCC("qlpn");
    static constexpr PaneIDT kHorizontalRulerID = FourCC("hrul");
    static constexpr PaneIDT kVerticalRulerID = FourCC("vrul");
    static constexpr PaneIDT kRulerSetID = FourCC("rset");
    static constexpr PaneIDT kGuidePaneID = FourCC("rule");
    static constexpr PaneIDT kDescriptionID = FourCC("desc");
    static constexpr PaneIDT kPositionID = FourCC("pos ");
    static constexpr PaneIDT kZoomID = FourCC("zoom");
    // Cursors of the rulers and the corner, text traits of the rulers' numbers, and the string
    // list of the zoom caption.
    static constexpr SInt16 kHorizontalCursorID = 3001;
    static constexpr SInt16 kVerticalCursorID = 3002;
    static constexpr SInt16 kRulerSetCursorID = 3003;
    static constexpr SInt16 kHorizontalTextTraitsID = 2201;
    static constexpr SInt16 kVerticalTextTraitsID = 2202;
    static constexpr SInt16 kZoomStringsID = 2205;

    explicit SRulerScroller(LStream* stream);
    ~SRulerScroller() override;

    SQuilloryPane* GetCanvas() const { return mCanvas; }
    SRulerAttachment* GetHorizontalRuler() const { return mHorizontalRuler; }
    SRulerAttachment* GetVerticalRuler() const { return mVerticalRuler; }

    void SubImageChanged(LView* subView) override;
    void Click(SMouseDownEvent& ioMouseDown) override;
    void AdjustMouse(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn) override;

protected:
    void FinishCreateSelf() override;
    // The image scrolls to the thumb; then, while the button stays down with the mouse within a
    // pixel of where it was, nothing more happens.
    void ThumbScroll(LScrollBar* bar, SInt32 value) override;

private:
    // The document the window is made for, or null (logged).
    SQuilloryDoc* FindDocument();
    // The point (port coordinates) as global coordinates.
    Point PortToGlobal(Point port) const;

    SQuilloryPane* mCanvas = nullptr;
    SQuilloryDoc* mDocument = nullptr;
    SRulerAttachment* mHorizontalRuler = nullptr;
    SRulerAttachment* mVerticalRuler = nullptr;
};
