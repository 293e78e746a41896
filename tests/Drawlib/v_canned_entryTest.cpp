// The entry functions over canned shapes, default alignments and complements.

#include "Drawlib/v_canned_entry.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/v_canned_shape.h"
#include "Drawlib/v_entry.h"

#include "Drawlib/DrawlibTestSupport.h"

#include <cstring>

namespace {

class CannedEntryTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        theResult = 9; // left over from an earlier entry
    }
};

TEST_F(CannedEntryTest, ShapeDataHandsOutTheCannedShape) {
    for (int code : {0, 13, 32, 33, 255}) {
        ShapeData want, got;
        CannedShapeData(&want, UInt8(code));
        std::memset(&got, 0xA5, sizeof got);
        EXPECT_EQ(VextypeCannedShapeData(&got, UInt8(code)), 0);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << code;
    }
}

TEST_F(CannedEntryTest, DefaultAlignment) {
    UInt8 alignment = 0xEE;
    EXPECT_EQ(VextypeCannedDefaultAlignment(&alignment, RectFrame, 0x3193, 0, 7), 0);
    EXPECT_EQ(alignment, 0x22);
    EXPECT_EQ(VextypeCannedDefaultAlignment(&alignment, ClockwiseArc, 0, 0, 7), 0);
    EXPECT_EQ(alignment, 0x54);
    EXPECT_EQ(VextypeCannedDefaultAlignment(&alignment, RectFrame, 0, 0, 200), 0);
    EXPECT_EQ(alignment, 0x00);
}

TEST_F(CannedEntryTest, FindComplementsTurnsEachValueGiven) {
    const Placement frame = MakeFrame(100, 40, 500, 300);
    Placement want = frame;
    ComplementPlacement(&want);
    ASSERT_FALSE(want == frame);

    Placement placement = frame;
    UInt8 shape = 7, alignment = 0x22;
    EXPECT_EQ(VextypeFindComplements(&placement, &shape, &alignment), 0);
    EXPECT_EQ(placement, want);
    EXPECT_EQ(shape, 9);
    EXPECT_EQ(alignment, 0x00);

    shape = 15;
    EXPECT_EQ(VextypeFindComplements(nullptr, &shape, nullptr), 0);
    EXPECT_EQ(shape, 17);
    placement = frame;
    EXPECT_EQ(VextypeFindComplements(&placement, nullptr, nullptr), 0);
    EXPECT_EQ(placement, want);
    EXPECT_EQ(VextypeFindComplements(nullptr, nullptr, nullptr), 0);
}

} // namespace
