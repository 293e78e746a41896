/*
 * Puts a pane tree on top of a port that may or may not belong to a window. TakePort stores the
 * port and can fit the frame and image to it. The invalidating, validating and updating calls that
 * panes pass up end here, go to the port's window, and do nothing when there is none.
 */
#include "Platform/Framework/Panes/LGrafPortView.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/PaneLayout.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>
#include <vector>

LGrafPortView::LGrafPortView(GrafPtr port) {
    TakePort(port, true);
}

LGrafPortView::LGrafPortView(LStream* stream) : LView(stream) {
    GrafPtr port = nullptr;
    GetPort(&port);
    // The base class has already read the frame size; a width or height of 0 or less makes the
    // port's bounds replace the whole frame.
    TakePort(port, mFrameSize.width <= 0 || mFrameSize.height <= 0);
}

void LGrafPortView::TakePort(GrafPtr port, bool fitFrame) {
    mPort = port;
    if (!fitFrame || port == nullptr) return;
    Rect bounds;
    GetPortBounds(port, &bounds);
    mFrameLocation = {bounds.left, bounds.top};
    // Frame and image start at the same point, so the view begins unscrolled. Bounds 300 wide and
    // 200 high give both that size.
    mImageLocation = mFrameLocation;
    mFrameSize = {SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top)};
    mImageSize = {mFrameSize.width, mFrameSize.height};
}

LGrafPortView* LGrafPortView::CreateGrafPortView(ResIDT layoutID, LCommander* super) {
    std::vector<UInt8> bytes = PaneLayout::ResourceBytes(FourCC("PPob"), layoutID);
    LAttachable* top = PaneLayout::ReadTop(
        bytes.data(), SInt32(bytes.size()), super,
        [](LAttachable* t) { return dynamic_cast<LGrafPortView*>(t) != nullptr; }, "port view");
    // The cast goes from the attachable base to the view, the same one the test given to ReadTop
    // makes.
    return dynamic_cast<LGrafPortView*>(top);
}

WindowRef LGrafPortView::GetMacWindow() const {
    return mPort != nullptr ? GetWindowFromPort(mPort) : nullptr;
}

void LGrafPortView::InvalPortRect(const Rect* portRect) {
    if (WindowRef window = GetMacWindow()) InvalWindowRect(window, portRect);
}

void LGrafPortView::InvalPortRgn(RgnHandle portRgn) {
    if (WindowRef window = GetMacWindow()) InvalWindowRgn(window, portRgn);
}

void LGrafPortView::ValidPortRect(const Rect* portRect) {
    if (WindowRef window = GetMacWindow()) ValidWindowRect(window, portRect);
}

void LGrafPortView::UpdatePort() {
    if (WindowRef window = GetMacWindow()) DrawUpdateOf(window);
}
