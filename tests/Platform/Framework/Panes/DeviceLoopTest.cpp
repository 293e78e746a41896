// The device loop: one pass per screen under the rectangle, with that screen's depth and the
// clip narrowed to its part; one pass at the port's own depth off the screens.

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDeviceLoop.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PassSeen {
    SInt16 depth;
    Rect clip;
};

std::vector<PassSeen> Passes(const Rect& rect) {
    std::vector<PassSeen> seen;
    StDeviceLoop loop(rect);
    SInt16 depth = 0;
    while (loop.NextDepth(depth)) {
        RgnHandle clip = NewRgn();
        GetClip(clip);
        Rect box;
        GetRegionBounds(clip, &box);
        DisposeRgn(clip);
        seen.push_back({depth, box});
    }
    return seen;
}

bool operator==(const PassSeen& a, const PassSeen& b) {
    return a.depth == b.depth && a.clip.top == b.clip.top && a.clip.left == b.clip.left &&
           a.clip.bottom == b.clip.bottom && a.clip.right == b.clip.right;
}

TEST(DeviceLoop, OnePassPerScreenUnderTheRectangle) {
    WindowsReset();
    const QDScreenFacts screens[] = {{{0, 0, 768, 1024}, 32}, {{0, 1024, 768, 2048}, 8}};
    QDSetScreens(screens, 2);
    LCommander app(nullptr);
    {
        // The window's content starts 100 pixels left of the second screen.
        LWindow window(&app, Rect{100, 924, 300, 1124}, nullptr, documentProc, windAttr_Enabled);
        ASSERT_TRUE(window.FocusDraw());
        RgnHandle before = NewRgn();
        GetClip(before);
        Rect local{10, 50, 60, 150};
        Point origin{0, 0};
        LocalToGlobal(&origin);
        const SInt16 split = SInt16(1024 - origin.h);
        EXPECT_EQ(Passes(local),
                  (std::vector<PassSeen>{{32, {10, 50, 60, split}}, {8, {10, split, 60, 150}}}));
        // On one screen, one pass; the clip comes back after the loop.
        EXPECT_EQ(Passes(Rect{10, 0, 20, 20}), (std::vector<PassSeen>{{32, {10, 0, 20, 20}}}));
        RgnHandle after = NewRgn();
        GetClip(after);
        EXPECT_TRUE(EqualRgn(before, after));
        DisposeRgn(before);
        DisposeRgn(after);
    }
    QDResetScreens();
}

TEST(DeviceLoop, AnOffscreenPortIsOnePassAtItsDepth) {
    LGWorld world(Rect{0, 0, 40, 40}, 8);
    world.BeginDrawing();
    EXPECT_EQ(Passes(Rect{0, 0, 40, 40}), (std::vector<PassSeen>{{8, {0, 0, 40, 40}}}));
    world.EndDrawing();
}

} // namespace
