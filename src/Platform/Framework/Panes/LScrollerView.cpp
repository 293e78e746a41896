/*
 * Splits a bar's tracking in two: thumb moves of the scroller's own bars go through the virtual
 * ThumbScroll, while arrows, page areas and other messages pass to LScroller. By default both ways
 * end in HorizScroll or VertScroll.
 */
#include "Platform/Framework/Panes/LScrollerView.h"

#include "Platform/Controls/Controls.h"

LScrollerView::LScrollerView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                             const SScrollerInfo& info, LView* scrollingView)
    : LScroller(paneInfo, viewInfo, info, scrollingView) {}

// True makes the base constructor read the thickness ahead of the indents, as the record orders
// them.
LScrollerView::LScrollerView(LStream* stream) : LScroller(stream, true) {}

void LScrollerView::ListenToMessage(MessageT message, void* ioParam) {
    if (message == msg_ScrollAction && ioParam != nullptr) {
        const auto* scroll = static_cast<const SScrollMessage*>(ioParam);
        if (scroll->hotSpot == kControlIndicatorPart && scroll->scrollBar != nullptr &&
            (scroll->scrollBar == mHorizontalBar || scroll->scrollBar == mVerticalBar)) {
            ThumbScroll(scroll->scrollBar, scroll->value);
            return;
        }
    }
    LScroller::ListenToMessage(message, ioParam);
}

void LScrollerView::ThumbScroll(LScrollBar* bar, SInt32 value) {
    if (bar == mHorizontalBar)
        HorizScroll(kControlIndicatorPart, value);
    else if (bar == mVerticalBar)
        VertScroll(kControlIndicatorPart, value);
}
