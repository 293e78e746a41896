// Thousands of random rectangles combined into one region, checked pixel by pixel against a
// mask that applies the same operations to single pixels.

#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {

constexpr int kLeft = -200, kTop = -150, kSize = 512;

struct Step {
    Rect r;
    int op; // 0 union, 1 difference, 2 exclusive or, 3 intersection with a large rectangle
};

std::vector<Step> RandomSteps(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> h(kLeft, kLeft + kSize - 1), v(kTop, kTop + kSize - 1);
    std::uniform_int_distribution<int> size(1, 40), op(0, 99);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        int which = op(random);
        int l = h(random), t = v(random);
        Step s;
        if (which == 0) {
            // Rarely cut everything down to a large window.
            s = {{SInt16(t - 250), SInt16(l - 250), SInt16(t + 250), SInt16(l + 250)}, 3};
        } else {
            s = {{SInt16(t), SInt16(l), SInt16(t + size(random)), SInt16(l + size(random))},
                 which < 50   ? 0
                 : which < 75 ? 1
                              : 2};
        }
        steps.push_back(s);
    }
    return steps;
}

TEST(QDRegionRandom, ThousandsOfRectanglesMatchAPixelMask) {
    for (unsigned seed : {1u, 2u, 3u}) {
        auto steps = RandomSteps(seed, 4000);
        PixelMask mask(kLeft - 50, kTop - 50, kSize + 100, kSize + 100);
        TestRgn rgn, one;
        auto start = std::chrono::steady_clock::now();
        for (const auto& s : steps) {
            RectRgn(one, &s.r);
            switch (s.op) {
            case 0:
                UnionRgn(rgn, one, rgn);
                break;
            case 1:
                DiffRgn(rgn, one, rgn);
                break;
            case 2:
                XorRgn(rgn, one, rgn);
                break;
            case 3:
                SectRgn(rgn, one, rgn);
                break;
            }
            ASSERT_EQ(QDError(), noErr);
        }
        auto elapsed = std::chrono::steady_clock::now() - start;
        // Replay on the mask in the same order.
        for (const auto& s : steps) {
            switch (s.op) {
            case 0:
                mask.Fill(s.r, [](bool) { return true; });
                break;
            case 1:
                mask.Fill(s.r, [](bool) { return false; });
                break;
            case 2:
                mask.Fill(s.r, [](bool b) { return !b; });
                break;
            case 3:
                mask.Keep(s.r);
                break;
            }
        }
        EXPECT_EQ(PixelMask::Of(rgn, kLeft - 50, kTop - 50, kSize + 100, kSize + 100), mask)
            << "seed " << seed;
        EXPECT_EQ(BoundsOf(rgn), mask.Bounds()) << "seed " << seed;
        EXPECT_LT(std::chrono::duration<double>(elapsed).count(), 5.0);
    }
}

TEST(QDRegionRandom, InsetAndMapOfAComplexRegionStayCorrect) {
    auto steps = RandomSteps(7, 3000);
    TestRgn rgn, one;
    for (const auto& s : steps) {
        if (s.op == 3) continue;
        RectRgn(one, &s.r);
        (s.op == 1 ? DiffRgn : UnionRgn)(rgn, one, rgn);
    }
    // Growing then shrinking by the same amount never loses a pixel (a closing).
    TestRgn closed;
    CopyRgn(rgn, closed);
    InsetRgn(closed, -3, -2);
    InsetRgn(closed, 3, 2);
    ASSERT_EQ(QDError(), noErr);
    TestRgn lost;
    DiffRgn(rgn, closed, lost);
    EXPECT_TRUE(EmptyRgn(lost));
    // Mapping by a factor of two and back gives the region again.
    TestRgn mapped;
    CopyRgn(rgn, mapped);
    Rect bounds = BoundsOf(rgn);
    Rect doubled = bounds;
    doubled.bottom = SInt16(bounds.top + 2 * (bounds.bottom - bounds.top));
    doubled.right = SInt16(bounds.left + 2 * (bounds.right - bounds.left));
    MapRgn(mapped, &bounds, &doubled);
    MapRgn(mapped, &doubled, &bounds);
    EXPECT_TRUE(EqualRgn(mapped, rgn));
}

} // namespace
