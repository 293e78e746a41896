#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(QDRegionSize, CountsTheRowsWhereTheOutlineChanges) {
    struct Case {
        std::initializer_list<Rect> rects;
        SInt32 bytes;
    };
    const Case cases[] = {
        {{}, 10},
        {{{0, 0, 10, 10}}, 10},
        // Two rows of changes for each rectangle, apart.
        {{{0, 0, 10, 10}, {20, 20, 30, 30}}, 10 + 4 * 8 + 2},
        // An L: its top, the step and its bottom.
        {{{0, 0, 10, 10}, {0, 10, 5, 20}}, 10 + 3 * 8 + 2},
        // Two boxes side by side in one band, touching the band below.
        {{{0, 0, 4, 2}, {0, 6, 4, 8}, {4, 0, 6, 8}}, 10 + (4 + 8) + (4 + 4) + (4 + 4) + 2},
    };
    for (const Case& c : cases) {
        TestRgn rgn(c.rects);
        EXPECT_EQ(QDRegionSize(rgn), c.bytes) << c.rects.size();
    }
    EXPECT_EQ(QDRegionSize(nullptr), 0);
}

TEST(QDRegionSize, AStaircaseChangesOnEveryRow) {
    TestRgn small, large;
    for (SInt16 i = 0; i < 10; ++i) {
        TestRgn step(Rect{i, 0, SInt16(i + 1), SInt16(i + 1)});
        UnionRgn(small, step, small);
    }
    for (SInt16 i = 0; i < 100; ++i) {
        TestRgn step(Rect{i, 0, SInt16(i + 1), SInt16(i + 1)});
        UnionRgn(large, step, large);
    }
    // Each step moves the right edge (two columns change), and the last row closes it.
    EXPECT_EQ(QDRegionSize(small), 12 + 11 * 8);
    EXPECT_EQ(QDRegionSize(large), 12 + 101 * 8);
}

} // namespace
