#include "Platform/Framework/Panes/LScrollerView.h"

LScrollerView::LScrollerView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo,
                             const SScrollerInfo& info, LView* scrollingView)
    : LScroller(paneInfo, viewInfo, info, scrollingView) {}

LScrollerView::LScrollerView(LStream* stream) : LScroller(stream, true) {}
