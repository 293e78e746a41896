#pragma once
// The attachment that draws a small picture of a panel into its pane. So far its fitting of a
// panel into a frame, which the canvas pane shares.

#include "Platform/Core/MacTypes.h"

class SPanelPreviewAttachment {
public:
    // The largest size of the source's proportions that fits the frame: the frame's width with
    // the height in proportion, else the frame's height with the width in proportion; 0 by 0
    // for a source of no size. Integer arithmetic, truncating.
    static void CalcMaxRect(SInt32& width, SInt32& height, const Rect& frame, const Rect& source);
};
