#pragma once
// The scroller of newer layouts (class 'sclv'): an LScroller whose layout also gives the bars'
// thickness. From a layout: the pane and view records, the bar thickness (16-bit), then the
// scroller's indents and scrolling view id as LScroller reads them. A drag of a bar's thumb
// goes through ThumbScroll, which scrollers of their own can follow.

#include "Platform/Framework/Panes/LScroller.h"

class LScrollerView : public LScroller {
public:
    static constexpr ClassIDT class_ID = FourCC("sclv");

    LScrollerView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, const SScrollerInfo& info,
                  LView* scrollingView = nullptr);
    explicit LScrollerView(LStream* stream);

    // Thumb moves go to ThumbScroll, other parts to the bar's own scrolling.
    void ListenToMessage(MessageT message, void* ioParam) override;

protected:
    // The thumb of the bar was dragged to the value (in scroll units): the image scrolls there.
    virtual void ThumbScroll(LScrollBar* bar, SInt32 value);
};
