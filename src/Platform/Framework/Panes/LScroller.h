#pragma once
// A scroller: a view that holds a scrolling view and the scroll bars that move its image. The
// arrows scroll by one scroll unit of the view, the page areas by the units that fit in its
// frame less one, the thumb to its value in units; the bars follow whatever moves or resizes
// the view's image, whoever does it.
//
// From a layout (class 'scrl'): the pane record and the view record, then the horizontal
// bar's left and right indents, the vertical bar's top and bottom indents (16-bit each; below
// 0: no such bar) and the pane id of the scrolling view (32-bit), a subpane found once the
// layout is read. The bars are 16 pixels thick along the bottom and right edges of the frame.

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/Framework/Panes/LView.h"

struct SScrollerInfo {
    SInt16 horizBarLeftIndent;
    SInt16 horizBarRightIndent;
    SInt16 vertBarTopIndent;
    SInt16 vertBarBottomIndent;
    PaneIDT scrollingViewID;
};

class LScroller : public LView, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("scrl");
    static constexpr SInt16 kBarThickness = 16;

    LScroller(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, const SScrollerInfo& info,
              LView* scrollingView = nullptr);
    explicit LScroller(LStream* stream);

    LView* GetScrollingView() const { return mScrollingView; }
    // Makes the view the one scrolled (null: none); it should be a subpane of the scroller.
    virtual void InstallView(LView* scrollingView);
    LScrollBar* GetHorizontalBar() const { return mHorizontalBar; }
    LScrollBar* GetVerticalBar() const { return mVerticalBar; }
    // Sets the bars' ranges and values from the view's image, frame and scroll position.
    virtual void AdjustScrollBars();

    void ListenToMessage(MessageT message, void* ioParam) override;
    void SubImageChanged(LView* subView) override;
    void RemoveSubPane(LPane* sub) override;
    void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) override;

protected:
    // From a layout whose scroller record may begin with the bars' thickness.
    LScroller(LStream* stream, Boolean readsThickness);
    void FinishCreateSelf() override;
    // One step of a bar's tracking.
    virtual void HorizScroll(SInt16 part, SInt32 value);
    virtual void VertScroll(SInt16 part, SInt32 value);
    void MakeScrollBars();

    SScrollerInfo mInfo{-1, -1, -1, -1, 0};
    SInt16 mBarThickness = kBarThickness;
    LView* mScrollingView = nullptr;
    LScrollBar* mHorizontalBar = nullptr;
    LScrollBar* mVerticalBar = nullptr;

private:
    // The change of scroll position in pixels for a step of the part.
    static SInt32 StepFor(SInt16 part, SInt32 value, SInt32 unit, SInt32 frame, SInt32 position);
};
