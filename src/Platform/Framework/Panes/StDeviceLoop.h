#pragma once
// A loop over the screens a rectangle of the current port lies on, so that drawing can suit
// each screen's depth: each pass gives the depth of one screen the rectangle meets, with the
// port's clip narrowed to that screen's part of the rectangle. A port that is no window's
// (an offscreen world, a printing port) is one pass at its own depth. The clip is put back
// when the loop ends.
//
//     StDeviceLoop loop(frame);
//     SInt16 depth;
//     while (loop.NextDepth(depth)) { ... }

#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDScreens.h"

#include <vector>

class StDeviceLoop {
public:
    explicit StDeviceLoop(const Rect& localRect);
    ~StDeviceLoop();
    StDeviceLoop(const StDeviceLoop&) = delete;
    StDeviceLoop& operator=(const StDeviceLoop&) = delete;

    // The next screen's depth; false when every screen under the rectangle has had its pass.
    Boolean NextDepth(SInt16& outDepth);

private:
    struct Pass {
        SInt16 depth;
        Rect localRect; // the rectangle's part on the screen
    };
    std::vector<Pass> mPasses;
    size_t mNext = 0;
    GrafPtr mPort = nullptr;
    RgnHandle mSavedClip = nullptr;
};
