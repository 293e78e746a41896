/*
 * Sets up a port and a view over it, with one pane inside that covers the given frame.
 */
#include "GUI/Attachments/Previews/PortPreviewPane.h"

namespace {

// The pen is normalised before the view is made over the port.
GrafPtr Normalized(GrafPtr port) {
    // Called from mView's initialiser, which runs after mPort, mPen and mClip are built, so the
    // pen state is saved before it is changed here.
    StColorPenState::Normalize();
    return port;
}

} // namespace

StPortPreviewPane::StPortPreviewPane(GrafPtr port, const Rect& frame, PaneIDT id)
    : mPort(port), mView(Normalized(port)),
      mPane(new LPane(SPaneInfo{id,
                                SInt16(frame.right - frame.left),
                                SInt16(frame.bottom - frame.top),
                                true,
                                true,
                                {},
                                frame.left,
                                frame.top,
                                0,
                                0})) {
    mPane->PutInside(&mView);
}
