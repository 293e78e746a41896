/*
 * The constructor works out the passes once, in local coordinates, and NextDepth hands them out in
 * order, setting the clip for each. The port must stay current, with its origin unchanged, while
 * the loop runs, since NextDepth clips whichever port is current.
 */
#include "Platform/Framework/Panes/StDeviceLoop.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

namespace {

Rect LocalToGlobalRect(const Rect& r) {
    Point topLeft{r.top, r.left}, bottomRight{r.bottom, r.right};
    LocalToGlobal(&topLeft);
    LocalToGlobal(&bottomRight);
    return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

Rect GlobalToLocalRect(const Rect& r) {
    Point topLeft{r.top, r.left}, bottomRight{r.bottom, r.right};
    GlobalToLocal(&topLeft);
    GlobalToLocal(&bottomRight);
    return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

} // namespace

StDeviceLoop::StDeviceLoop(const Rect& localRect) {
    GetPort(&mPort);
    // Without a port there are no passes and no saved clip, so NextDepth answers false at once and
    // the destructor does nothing.
    if (mPort == nullptr) return;
    mSavedClip = NewRgn();
    GetClip(mSavedClip);
    if (GetWindowFromPort(mPort) == nullptr) {
        mPasses.push_back({GetPixDepth(GetPortPixMap(mPort)), localRect});
        return;
    }
    const Rect global = LocalToGlobalRect(localRect);
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        Rect common;
        // With local 0 at global 600, a rectangle from 100 to 300 spans 700 to 900; screens
        // meeting at 800 give passes 100 to 200 and 200 to 300.
        if (SectRect(&global, &(*gd)->gdRect, &common))
            mPasses.push_back({GetPixDepth((*gd)->gdPMap), GlobalToLocalRect(common)});
    }
}

StDeviceLoop::~StDeviceLoop() {
    if (mSavedClip == nullptr) return;
    GrafPtr now = nullptr;
    GetPort(&now);
    SetPort(mPort);
    SetClip(mSavedClip);
    SetPort(now);
    DisposeRgn(mSavedClip);
}

Boolean StDeviceLoop::NextDepth(SInt16& outDepth) {
    if (mNext >= mPasses.size()) return false;
    const Pass& pass = mPasses[mNext++];
    RgnHandle part = NewRgn();
    RectRgn(part, &pass.localRect);
    // Cuts against the saved clip, not the current one, which still holds the previous pass's
    // part.
    SectRgn(part, mSavedClip, part);
    SetClip(part);
    DisposeRgn(part);
    outDepth = pass.depth;
    return true;
}
