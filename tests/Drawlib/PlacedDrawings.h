#pragma once
// Drawings for the render tests: outlines built in the design square, flattened and mapped into a
// placement centred on a small canvas, then drawn through the current device, as a path where the
// device takes paths, or as the polylist through the dispatch; and a comparison of two renders
// that allows for antialiasing.

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/OutlineTestSupport.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace placed_drawings {

constexpr Rect kCanvas = {0, 0, 100, 160};
constexpr UInt32 kRed = 89, kGreen = 95, kBlue = 101, kBlack = 17;

using Builder = std::function<void(Outline*)>;

// Builds the outline, flattens it and maps it into the placement, centred on the canvas.
inline void PlaceOutline(const Builder& build, Placement placement) {
    CenterPlacement(&placement, {80, 50});
    static Placement sPlaced;
    sPlaced = placement;
    build(&ThePathOutline());
    vectorPlacement = &sPlaced;
    vectorXScale = sPlaced.length;
    vectorYScale = sPlaced.breadth;
    ASSERT_EQ(BuildThePathPolylist(kCurvyLineBreaking), 0);
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    MapOutlineWithRange(nullptr, &ThePolylist(), &whole);
}

// Moves the mapped polylist sideways.
inline void Shift(SInt16 dx) {
    Outline& p = ThePolylist();
    for (UInt16 i = 0; i < StoredVertices(p); ++i)
        p.xs[i] = UInt16(SInt16(p.xs[i]) + dx);
}

// The mapped polylist as paths where the device takes them, else filled and brushed.
inline void Draw(ColorPair pair, UInt32 brush) {
    ASSERT_EQ(DrawThePolylist(&pair, brush), kDrawDone);
}

// The mapped polylist filled and brushed through the dispatch, on every device.
inline void DrawAsPolylist(ColorPair pair, UInt32 brush) {
    const Outline& p = ThePolylist();
    ASSERT_EQ(DrawPolylist(reinterpret_cast<const SInt16*>(p.xs),
                           reinterpret_cast<const SInt16*>(p.ys), StoredVertices(p), nullptr,
                           nullptr, p.polygonCounts, &pair, brush),
              kDrawDone);
}

// The largest difference of the red, green and blue of two pixels 0xRRGGBB.
inline int Differs(UInt32 a, UInt32 b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

// Two renders of width by height pixels (read through the functions) agree within antialiasing
// when every pixel of each has a pixel of the other at most one pixel away whose components are
// within the tolerance; a few pixels may differ more.
template <typename PixelA, typename PixelB>
::testing::AssertionResult AgreeWithinAntialiasing(int width, int height, PixelA a, PixelB b,
                                                   int tolerance = 64, double share = 0.005) {
    auto near = [&](auto one, auto other, int h, int v) {
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const int x = h + dh, y = v + dv;
                if (x >= 0 && y >= 0 && x < width && y < height &&
                    Differs(one(h, v), other(x, y)) <= tolerance)
                    return true;
            }
        return false;
    };
    int different = 0, firstH = -1, firstV = -1;
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h)
            if (!near(a, b, h, v) || !near(b, a, h, v)) {
                if (different++ == 0) firstH = h, firstV = v;
            }
    if (different <= int(share * width * height)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << different << " pixels differ, the first at h " << firstH << " v " << firstV;
}

} // namespace placed_drawings
