/*
 * Fills the rectangle with the port's background colour and pattern.
 */
#include "Platform/Framework/Controls/LColorEraseAttachment.h"

void LColorEraseAttachment::PaintRectangle(const Rect& rect) {
    EraseRect(&rect);
}
