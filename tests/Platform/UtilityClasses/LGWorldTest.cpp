/*
 * Checks that updating an offscreen world answers reallocPix when its frame or depth changes and 0
 * when neither does, and that a dot drawn before is still there after.
 */
#include "Platform/UtilityClasses/LGWorld.h"

#include "Platform/QuickDraw/QDDrawing.h"

#include <gtest/gtest.h>

namespace {

// Works for 32 bit pixels only. The point is in the world's own coordinates, so the bounds' top
// left is taken off first; the mask drops the byte above the three colour components.
UInt32 WorldPixel(GWorldPtr world, SInt16 h, SInt16 v) {
    PixMapHandle pm = GetGWorldPixMap(world);
    Rect b;
    GetPixBounds(pm, &b);
    const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                      size_t(v - b.top) * size_t(GetPixRowBytes(pm));
    return reinterpret_cast<const UInt32*>(row)[h - b.left] & 0xFFFFFF;
}

TEST(LGWorld, UpdateAnswersWhetherThePixelsWereMadeAnew) {
    struct Case {
        const char* name;
        Rect frame;
        SInt16 depth;
        GWorldFlags answer;
    };
    // A depth of 0 keeps the depth the world has. Moving the frame counts as a change even at the
    // same size.
    const Case cases[] = {
        {"the same frame and depth", {0, 0, 20, 20}, 0, 0},
        {"the same depth named", {0, 0, 20, 20}, 32, 0},
        {"another depth", {0, 0, 20, 20}, 8, reallocPix},
        {"a larger frame", {0, 0, 40, 30}, 0, reallocPix},
        {"a moved frame of the same size", {5, 5, 25, 25}, 0, reallocPix},
        {"an empty frame", {0, 0, 0, 0}, 0, reallocPix},
    };
    for (const Case& c : cases) {
        LGWorld world(Rect{0, 0, 20, 20}, 32);
        GWorldPtr before = world.GetMacGWorld();
        world.BeginDrawing();
        // One pixel, at 6, 6, chosen to lie inside every frame below that is not empty, the moved
        // one included.
        const Rect dot{6, 6, 7, 7};
        PaintRect(&dot);
        world.EndDrawing();
        EXPECT_EQ(world.Update(c.frame, c.depth), c.answer) << c.name;
        GWorldPtr now = world.GetMacGWorld();
        if (c.answer == 0) {
            EXPECT_EQ(now, before) << c.name;
        }
        // The empty frame may leave no world and the 8 bit one cannot be read by WorldPixel, so
        // both skip the dot.
        if (now != nullptr && GetPixDepth(GetGWorldPixMap(now)) == 32) {
            EXPECT_EQ(WorldPixel(now, 6, 6), 0x000000u) << c.name << ": the dot is kept";
        }
    }

    LGWorld empty(Rect{0, 0, 0, 0});
    EXPECT_EQ(empty.Update(Rect{0, 0, 0, 0}), 0u) << "no pixels before or after";
    EXPECT_EQ(empty.Update(Rect{0, 0, 10, 10}, 32), reallocPix);
}

} // namespace
