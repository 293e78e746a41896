#include "Drawlib/d_shape_map.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <memory>
#include <vector>

namespace {

// Tables on the heap, exactly sized, so that a column past the last is caught.
class ShapeMapTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        table = std::make_unique<ShapeTable>();
        // The top falls from 0 to 0x4000 across the width; the band is 0x4000 high.
        for (int k = 0; k < kShapeTableSize; ++k) {
            table->top[k] = UInt16(64 * k);
            table->height[k] = 0x4000;
        }
    }

    UInt16 MapY(UInt16 x, UInt16 y, MappingRange range) {
        ShapeMap(&x, &y, 1, range, *table);
        return y;
    }

    std::unique_ptr<ShapeTable> table;
};

constexpr MappingRange kWhole = {0, 0, 0x8000, 0x8000};

TEST_F(ShapeMapTest, AFlatShapeLeavesThePoints) {
    for (int k = 0; k < kShapeTableSize; ++k) {
        table->top[k] = 0;
        table->height[k] = 0x8000;
    }
    for (UInt32 x = 0; x <= 0xFFFF; x += 0x0FFF)
        for (UInt32 y = 0; y <= 0xFFFF; y += 0x0FFF)
            ASSERT_EQ(MapY(UInt16(x), UInt16(y), kWhole), y);
}

struct BendCase {
    UInt16 x, y;
    MappingRange range;
    UInt16 want;
};

TEST_F(ShapeMapTest, PointsMoveBetweenTopAndBottom) {
    const BendCase cases[] = {
        {0, 0, kWhole, 0},                // top left
        {0, 0xFFFF, kWhole, 0x7FFF},      // bottom left: half the square down
        {0x8000, 0, kWhole, 0x4000},      // top middle: the top has fallen a quarter
        {0x8000, 0x8000, kWhole, 0x8000}, // middle of the band
        {0xFFFF, 0, kWhole, 0x7FFE},      // top right, between columns 255 and 256
        {0x8000, 0, {0x8000, 0, 0x4000, 0x8000}, 0x6000}, // the right half's middle
        {0, 0x8000, {0, 0x8000, 0x8000, 0x4000}, 0x6000}, // the lower half's middle
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapY(c.x, c.y, c.range), c.want) << c.x << ", " << c.y;
}

// A range reaching past the square takes the warp of the square's right edge.
TEST_F(ShapeMapTest, RangesPastTheSquareStayInTheTable) {
    const MappingRange past = {0xC000, 0, 0x8000, 0x8000};
    const UInt16 edge = MapY(0xFFFF, 0, kWhole);
    EXPECT_EQ(MapY(0xFFFF, 0, past), edge);
    EXPECT_EQ(MapY(0x8000, 0, past), edge);
    // Bottoms that would pass the square are pinned at its edge.
    table->top[255] = table->top[256] = 0x8000;
    table->height[255] = table->height[256] = 0;
    EXPECT_EQ(MapY(0xFFFF, 0xFFFF, past), 0xFFFF);
}

TEST_F(ShapeMapTest, OutlinesUseTheCurrentShape) {
    Outline o = {};
    o.vertexCount = 2;
    o.xs[0] = 0x8000;
    o.xs[1] = 0x8000;
    o.ys[1] = 0x8000;
    MappingRange range = {0x1000, 0x2000, 0x4000, 0x4000};

    // No shape: nothing changes.
    ShapeMapOutline(&o, &range);
    EXPECT_EQ(o.ys[1], 0x8000);
    EXPECT_EQ(range.top, 0x2000);

    vectorShapeTable = *table;
    vectorShapeFlags = 0x0001;
    MappingRange r = range;
    UInt16 x = o.xs[1], y = o.ys[1];
    ShapeMap(&x, &y, 1, r, *table);
    ShapeMapOutline(&o, &range);
    EXPECT_EQ(o.ys[1], y);
    EXPECT_EQ(o.xs[1], 0x8000);
    // The range's vertical part has been used.
    EXPECT_EQ(range.left, 0x1000);
    EXPECT_EQ(range.width, 0x4000);
    EXPECT_EQ(range.top, 0);
    EXPECT_EQ(range.height, 0x8000);

    // Without an outline the range is adjusted instead.
    MappingRange adjusted = r, want = r;
    AdjustMappingRange(&want, vectorShapeTable);
    ShapeMapOutline(nullptr, &adjusted);
    EXPECT_EQ(adjusted.top, want.top);
    EXPECT_EQ(adjusted.height, want.height);
}

struct RangeCase {
    const char* what;
    MappingRange range;
    UInt16 top, height;
};

TEST_F(ShapeMapTest, RangeAdjustment) {
    const RangeCase cases[] = {
        // Columns 0..255: the top from 0 at the left, the bottom 0x4000 lower at most.
        {"whole", kWhole, 0, 0x7FC0},
        {"lower half of the left quarter", {0, 0x8000, 0x2000, 0x4000}, 0x4000, 0x2FC0},
        {"one column", {0x8000, 0, 0x0080, 0x8000}, 0x4000, 0x4000},
        {"no width: the column at its left", {0x8000, 0, 0, 0x8000}, 0x4000, 0x4000},
        {"past the square: the columns up to the last",
         {0xC000, 0, 0x8000, 0x8000},
         0x6000,
         0x5000},
    };
    for (const auto& c : cases) {
        MappingRange r = c.range;
        AdjustMappingRange(&r, *table);
        EXPECT_EQ(r.top, c.top) << c.what;
        EXPECT_EQ(r.height, c.height) << c.what;
        EXPECT_EQ(r.left, c.range.left) << c.what;
        EXPECT_EQ(r.width, c.range.width) << c.what;
    }
}

TEST_F(ShapeMapTest, AFlatShapeKeepsTheRange) {
    for (int k = 0; k < kShapeTableSize; ++k) {
        table->top[k] = 0;
        table->height[k] = 0x8000;
    }
    MappingRange r = {0, 0x4000, 0x8000, 0x4000};
    AdjustMappingRange(&r, *table);
    EXPECT_EQ(r.top, 0x4000);
    EXPECT_EQ(r.height, 0x4000);
}

} // namespace
