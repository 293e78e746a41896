#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

void SPanelPreviewAttachment::CalcMaxRect(SInt32& width, SInt32& height, const Rect& frame,
                                          const Rect& source) {
    const SInt32 frameWidth = SInt32(frame.right) - frame.left;
    const SInt32 frameHeight = SInt32(frame.bottom) - frame.top;
    const SInt32 sourceWidth = SInt32(source.right) - source.left;
    const SInt32 sourceHeight = SInt32(source.bottom) - source.top;
    if (sourceWidth != 0) {
        width = frameWidth;
        height = SInt32(SInt64(sourceHeight) * width / sourceWidth);
        if (height <= frameHeight) return;
    }
    if (sourceHeight != 0) {
        height = frameHeight;
        width = SInt32(SInt64(sourceWidth) * height / sourceHeight);
        return;
    }
    width = height = 0;
}

VexoutType SPanelPreviewAttachment::DepthToVexoutType(SInt16 depth) {
    switch (depth) {
    case 8:
        return 1;
    case 16:
        return 2;
    case 32:
        return 4;
    default:
        return 0;
    }
}
