/*
 * Keeps two scroll bars and the image of one scrolling view in step, in both directions. A bar's
 * tracking arrives in ListenToMessage, passes through HorizScroll or VertScroll, becomes pixels in
 * StepFor and moves the view with ScrollPinnedImageBy. The view then reports back through
 * SubImageChanged, and AdjustScrollBars sets the bars from where the image ended up. Bars count in
 * scroll units and the view in pixels, so StepFor and AdjustScrollBars must convert alike.
 */
#include "Platform/Framework/Panes/LScroller.h"

#include "Platform/Framework/LStream.h"

#include <algorithm>

namespace {

// Thicker bars than this are taken for damaged data.
constexpr SInt16 kMostBarThickness = 64;

} // namespace

LScroller::LScroller(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                     const SScrollerInfo& info, LView* scrollingView)
    : LView(paneInfo, viewInfo), mInfo(info) {
    // The bars come first because InstallView sets their ranges at once. Called from a
    // constructor, it is LScroller's own InstallView that runs, not a subclass's override.
    MakeScrollBars();
    if (scrollingView != nullptr) InstallView(scrollingView);
}

LScroller::LScroller(LStream* stream) : LScroller(stream, false) {}

LScroller::LScroller(LStream* stream, Boolean readsThickness) : LView(stream) {
    if (readsThickness) {
        *stream >> mBarThickness;
        mBarThickness = std::clamp<SInt16>(mBarThickness, 1, kMostBarThickness);
    }
    *stream >> mInfo.horizBarLeftIndent >> mInfo.horizBarRightIndent >> mInfo.vertBarTopIndent >>
        mInfo.vertBarBottomIndent >> mInfo.scrollingViewID;
    MakeScrollBars();
}

void LScroller::MakeScrollBars() {
    Rect frame;
    CalcLocalFrameRect(frame);
    const SInt16 width = mFrameSize.width, height = mFrameSize.height;
    const SInt32 left = frame.left, top = frame.top;
    if (mInfo.horizBarLeftIndent >= 0 && mInfo.horizBarRightIndent >= 0) {
        // A bar is made only if it fits. With a frame 200 wide and 100 high, indents 0 and 15 and
        // thickness 16, the bar is 185 long and starts 84 below the frame's top. Otherwise its
        // pointer stays null, which the other methods check for.
        const SInt32 length = width - mInfo.horizBarLeftIndent - mInfo.horizBarRightIndent;
        if (length > 0 && height >= mBarThickness) {
            SPaneInfo info{0,
                           SInt16(length),
                           mBarThickness,
                           true,
                           true,
                           {true, false, true, true},
                           left + mInfo.horizBarLeftIndent,
                           top + height - mBarThickness,
                           0,
                           0};
            mHorizontalBar = new LScrollBar(info, msg_Nothing, 0, 0, 0);
            mHorizontalBar->PutInside(this, true);
            mHorizontalBar->AddListener(this);
        }
    }
    if (mInfo.vertBarTopIndent >= 0 && mInfo.vertBarBottomIndent >= 0) {
        const SInt32 length = height - mInfo.vertBarTopIndent - mInfo.vertBarBottomIndent;
        if (length > 0 && width >= mBarThickness) {
            SPaneInfo info{0,
                           mBarThickness,
                           SInt16(length),
                           true,
                           true,
                           {false, true, true, true},
                           left + width - mBarThickness,
                           top + mInfo.vertBarTopIndent,
                           0,
                           0};
            mVerticalBar = new LScrollBar(info, msg_Nothing, 0, 0, 0);
            mVerticalBar->PutInside(this, true);
            mVerticalBar->AddListener(this);
        }
    }
}

void LScroller::FinishCreateSelf() {
    if (mScrollingView == nullptr && mInfo.scrollingViewID != 0) {
        LPane* found = FindPaneByID(mInfo.scrollingViewID);
        // FindPaneByID tries the scroller itself first, so without the last test an id equal to
        // its own would make it scroll itself.
        if (auto* view = dynamic_cast<LView*>(found); view != nullptr && view != this)
            InstallView(view);
    }
}

void LScroller::InstallView(LView* scrollingView) {
    mScrollingView = scrollingView;
    AdjustScrollBars();
}

void LScroller::RemoveSubPane(LPane* sub) {
    // The pointers are dropped before the base class lets the pane go, so no later message or
    // adjustment reaches it.
    if (sub == mScrollingView) mScrollingView = nullptr;
    if (sub == mHorizontalBar) mHorizontalBar = nullptr;
    if (sub == mVerticalBar) mVerticalBar = nullptr;
    LView::RemoveSubPane(sub);
}

void LScroller::AdjustScrollBars() {
    auto adjust = [](LScrollBar* bar, SInt32 image, SInt32 frame, SInt32 position, SInt32 unit) {
        if (bar == nullptr) return;
        const SInt32 range = std::max<SInt32>(image - frame, 0);
        // Rounds up so that the last partial unit can be reached: image 1000, frame 300 and unit
        // 16 give a range of 700 and 715 / 16 = 44 steps.
        const SInt32 steps = (range + unit - 1) / unit;
        const SInt32 at = std::max<SInt32>(position, 0);
        // The maximum goes first, as SetValue keeps the value within it. An image scrolled past
        // its range stretches the maximum: position 800 gives 50 here, not 44.
        bar->SetMaxValue(std::max<SInt32>(steps, (at + unit - 1) / unit));
        bar->SetValue((at + unit - 1) / unit);
    };
    if (mScrollingView == nullptr) {
        if (mHorizontalBar != nullptr) mHorizontalBar->SetMaxValue(0);
        if (mVerticalBar != nullptr) mVerticalBar->SetMaxValue(0);
        return;
    }
    SDimension32 image;
    SDimension16 frame;
    SPoint32 position, unit;
    mScrollingView->GetImageSize(image);
    mScrollingView->GetFrameSize(frame);
    mScrollingView->GetScrollPosition(position);
    mScrollingView->GetScrollUnit(unit);
    adjust(mHorizontalBar, image.width, frame.width, position.h, unit.h);
    adjust(mVerticalBar, image.height, frame.height, position.v, unit.v);
}

void LScroller::SubImageChanged(LView* subView) {
    if (subView == mScrollingView) AdjustScrollBars();
}

void LScroller::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    AdjustScrollBars();
}

void LScroller::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_ScrollAction || ioParam == nullptr) return;
    const auto* scroll = static_cast<const SScrollMessage*>(ioParam);
    // The null tests keep a message that names no bar from matching a bar that was not made.
    if (scroll->scrollBar == mHorizontalBar && mHorizontalBar != nullptr)
        HorizScroll(scroll->hotSpot, scroll->value);
    else if (scroll->scrollBar == mVerticalBar && mVerticalBar != nullptr)
        VertScroll(scroll->hotSpot, scroll->value);
}

SInt32 LScroller::StepFor(SInt16 part, SInt32 value, SInt32 unit, SInt32 frame, SInt32 position) {
    // A page keeps one unit of the old content on show but is at least one unit: with unit 16, a
    // frame of 300 gives (18 - 1) * 16 = 272 and a frame of 20 gives 16.
    const SInt32 page = std::max<SInt32>(frame / unit - 1, 1) * unit;
    switch (part) {
    case kControlUpButtonPart:
        return -unit;
    case kControlDownButtonPart:
        return unit;
    case kControlPageUpPart:
        return -page;
    case kControlPageDownPart:
        return page;
    case kControlIndicatorPart:
        // The thumb's value is a place, so the step is the distance to it: value 44, unit 16 and
        // position 480 give 704 - 480 = 224, which ScrollPinnedImageBy cuts to 220 if the range
        // ends at 700.
        return SInt32(std::clamp<SInt64>(SInt64(value) * unit - position, -0x3FFFFFFF, 0x3FFFFFFF));
    default:
        return 0;
    }
}

void LScroller::HorizScroll(SInt16 part, SInt32 value) {
    if (mScrollingView == nullptr) return;
    SDimension16 frame;
    SPoint32 position, unit;
    mScrollingView->GetFrameSize(frame);
    mScrollingView->GetScrollPosition(position);
    mScrollingView->GetScrollUnit(unit);
    const SInt32 step = StepFor(part, value, unit.h, frame.width, position.h);
    if (step != 0) mScrollingView->ScrollPinnedImageBy(step, 0, true);
}

void LScroller::VertScroll(SInt16 part, SInt32 value) {
    if (mScrollingView == nullptr) return;
    SDimension16 frame;
    SPoint32 position, unit;
    mScrollingView->GetFrameSize(frame);
    mScrollingView->GetScrollPosition(position);
    mScrollingView->GetScrollUnit(unit);
    const SInt32 step = StepFor(part, value, unit.v, frame.height, position.v);
    if (step != 0) mScrollingView->ScrollPinnedImageBy(0, step, true);
}
