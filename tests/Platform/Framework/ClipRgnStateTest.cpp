// The clip guard: a clip narrowed to a rectangle while it lives, the port's own clip again after.

#include "Platform/Framework/StClipRgnState.h"

#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

namespace {

// Copies the current port's clip into a scratch region and frees it before returning. Only the
// bounding box comes back, which describes these clips fully because each is a plain rectangle.
Rect ClipBounds() {
    RgnHandle clip = NewRgn();
    GetClip(clip);
    Rect bounds;
    GetRegionBounds(clip, &bounds);
    DisposeRgn(clip);
    return bounds;
}

bool Same(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST(ClipRgnState, NarrowsToTheIntersectionAndGivesTheClipBack) {
    TestWorld world(Rect{0, 0, 100, 100});
    const Rect own = {10, 10, 80, 90};
    ClipRect(&own);
    {
        StClipRgnState outer;
        StClipRgnState::ClipToIntersection(Rect{50, 0, 200, 50});
        // Rect fields run top, left, bottom, right. Intersecting {10,10,80,90} with {50,0,200,50}
        // takes the larger top and left and the smaller bottom and right.
        EXPECT_TRUE(Same(ClipBounds(), Rect{50, 10, 80, 50}));
        {
            StClipRgnState inner;
            // Intersects with the outer guard's narrowed clip, not the port's own, so the top
            // stays 50.
            StClipRgnState::ClipToIntersection(Rect{0, 40, 60, 100});
            EXPECT_TRUE(Same(ClipBounds(), Rect{50, 40, 60, 50}));
        }
        EXPECT_TRUE(Same(ClipBounds(), Rect{50, 10, 80, 50}));
    }
    EXPECT_TRUE(Same(ClipBounds(), own));
}

TEST(ClipRgnState, GivesTheClipBackWhenLeftByAnException) {
    TestWorld world(Rect{0, 0, 100, 100});
    const Rect own = {0, 0, 100, 100};
    ClipRect(&own);
    try {
        StClipRgnState state;
        StClipRgnState::ClipToIntersection(Rect{0, 0, 5, 5});
        // Unwinding destroys the guard before the handler runs.
        throw 1;
    } catch (int) {
    }
    EXPECT_TRUE(Same(ClipBounds(), own));
}

} // namespace
