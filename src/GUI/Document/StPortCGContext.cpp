/*
 * Brackets Quartz drawing on a port between a saved and a restored graphics state.
 */
#include "GUI/Document/StPortCGContext.h"

StPortCGContext::StPortCGContext(CGrafPtr port) : mPort(port) {
    if (port == nullptr || QDBeginCGContext(port, &mContext) != noErr) {
        mContext = nullptr;
        return;
    }
    CGContextSaveGState(mContext);
}

bool StPortCGContext::End() {
    if (mContext == nullptr) return true;
    CGContextRef context = mContext;
    // Cleared first, so the destructor's call after an explicit End finds nothing to do.
    mContext = nullptr;
    CGContextRestoreGState(context);
    return QDEndCGContext(mPort, &context) == noErr;
}
