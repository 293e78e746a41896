/*
 * Strokes the border just inside the rectangle, leaving its interior untouched.
 */
#include "Platform/Framework/Controls/LBorderAttachment.h"

void LBorderAttachment::PaintRectangle(const Rect& rect) {
    FrameRect(&rect);
}
