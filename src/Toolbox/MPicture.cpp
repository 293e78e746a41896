/*
 * Returns the caller's own rectangle, so the call fits inside an expression.
 */
#include "Toolbox/MPicture.h"

Rect& MPicture::GetFrame(Rect& frame) const {
    QDGetPictureBounds(m_pic, &frame);
    return frame;
}
