// QuickDraw region mode and Quartz mode of the screen device cover the same pixels of a
// polylist, up to the antialiased pixels along its edges.

#include "Drawlib/OutlineTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"

#include <vector>

namespace {

constexpr SInt16 kWidth = 120, kHeight = 100;

// Darkness of each pixel, stored row by row. At checks no range, so callers keep h within 0 to 119
// and v within 0 to 99.
struct Coverage {
    std::vector<double> darkness;
    double At(int h, int v) const { return darkness[size_t(v) * kWidth + h]; }
};

class CoverageTest : public ScreenDeviceTest {
protected:
    // The letter D in the placement, filled black on the screen device in the mode.
    Coverage Fill(Placement placement, DeviceWorld::Mode mode) {
        DeviceWorld& world = OpenScreen(MakeRect(0, 0, kWidth, kHeight), mode);
        CenterPlacement(&placement, {kWidth / 2, kHeight / 2});
        // vectorPlacement is a global pointer. It gets the address of a member because the
        // parameter is gone when this function returns.
        mPlaced = placement;
        outline_test::BuildLetter(&ThePathOutline());
        vectorPlacement = &mPlaced;
        vectorXScale = mPlaced.length;
        vectorYScale = mPlaced.breadth;
        // The path and the vector globals have to be in place before the polylist is built from
        // them, and the polylist is mapped before its points are filled.
        EXPECT_EQ(BuildThePathPolylist(kCurvyLineBreaking), 0);
        MappingRange whole = {0, 0, 0x8000, 0x8000};
        MapOutlineWithRange(nullptr, &ThePolylist(), &whole);
        DrawWithDrawingColor(17);
        const Outline& p = ThePolylist();
        EXPECT_EQ(FillPolylist(reinterpret_cast<const SInt16*>(p.xs),
                               reinterpret_cast<const SInt16*>(p.ys), p.vertexCount, nullptr,
                               nullptr, p.polygonCounts),
                  kDrawDone);
        Coverage c;
        // Rows outside, columns inside: the order that Coverage::At relies on.
        for (SInt16 v = 0; v < kHeight; ++v)
            for (SInt16 h = 0; h < kWidth; ++h)
                c.darkness.push_back(Darkness(world.At(h, v)));
        return c;
    }

    Placement mPlaced;
};

// Whether the pixel and its eight neighbours are all inside (or all outside) the region.
bool Settled(const Coverage& quickDraw, int h, int v, bool inside) {
    // Reads one pixel beyond the given one on all sides, so the caller must stay off the border of
    // the picture.
    for (int dv = -1; dv <= 1; ++dv)
        for (int dh = -1; dh <= 1; ++dh)
            if ((quickDraw.At(h + dh, v + dv) > 0.5) != inside) return false;
    return true;
}

TEST_F(CoverageTest, BothModesCoverThePolylistAlike) {
    // A turned, stretched frame and an arc, so both straight and bent mappings are compared.
    const Placement placements[] = {MakeFrame(80, 70, 0, 0, 0x0900, 3000),
                                    MakeArc(WiddershinsArc, 0x6000, 70, 36, 0, 0)};
    for (const Placement& placement : placements) {
        const Coverage quickDraw = Fill(placement, DeviceWorld::kQuickDraw);
        const Coverage quartz = Fill(placement, DeviceWorld::kQuartz);
        int inside = 0, edges = 0;
        for (int v = 1; v < kHeight - 1; ++v) {
            for (int h = 1; h < kWidth - 1; ++h) {
                const double q = quartz.At(h, v);
                // Only pixels away from the edge in QuickDraw mode are held to a value in Quartz
                // mode. The rest may be partly covered and are just counted.
                if (Settled(quickDraw, h, v, true)) {
                    ++inside;
                    ASSERT_GT(q, 0.9) << h << "," << v;
                } else if (Settled(quickDraw, h, v, false)) {
                    ASSERT_LT(q, 0.25) << h << "," << v;
                } else {
                    ++edges;
                }
            }
        }
        // Guards against an empty pass: a fill that painted nothing would have no settled inside
        // pixels. The next check keeps the uncompared edge pixels fewer than the compared inside
        // ones.
        EXPECT_GT(inside, 1000) << int(placement.placementType);
        EXPECT_LT(edges, inside) << int(placement.placementType);
    }
}

} // namespace
