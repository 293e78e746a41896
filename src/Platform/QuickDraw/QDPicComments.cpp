/*
 * Builds a comment from the handle's bytes, then either passes it to the picture being recorded or
 * appends it to the current port's list, which the other two functions read and empty.
 */
#include "Platform/QuickDraw/QDPicComments.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <algorithm>

void PicComment(SInt16 kind, SInt16 dataSize, Handle dataHandle) {
    CGrafPtr port = QDPortRecord::Current();
    if (port == nullptr) return;
    QDPicComment comment{kind, {}};
    if (dataHandle != nullptr && *dataHandle != nullptr && dataSize > 0) {
        Size size = std::min<Size>(dataSize, GetHandleSize(dataHandle));
        // The bytes are copied, so the caller may change or dispose of the handle afterwards.
        comment.data.assign(*dataHandle, *dataHandle + size);
    }
    if (QDPictRecord::Active(port)) {
        QDPictRecord::Comment(port, kind, comment.data.data(), SInt32(comment.data.size()));
        return;
    }
    port->comments.push_back(std::move(comment));
}

const std::vector<QDPicComment>& QDGetPicComments(CGrafPtr port) {
    // Static, because a reference to it is returned.
    static const std::vector<QDPicComment> kNone;
    return port != nullptr ? port->comments : kNone;
}

void QDClearPicComments(CGrafPtr port) {
    if (port != nullptr) port->comments.clear();
}
