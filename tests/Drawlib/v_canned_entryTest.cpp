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
        // Every entry must therefore set its own result: one that reported the old value would
        // return 9 instead of 0.
        theResult = 9; // left over from an earlier entry
    }
};

TEST_F(CannedEntryTest, ShapeDataHandsOutTheCannedShape) {
    // 33 and 255 lie past the canned shapes and still count as success, with whatever record
    // CannedShapeData gives for them.
    for (int code : {0, 13, 32, 33, 255}) {
        ShapeData want, got;
        CannedShapeData(&want, UInt8(code));
        std::memset(&got, 0xA5, sizeof got);
        EXPECT_EQ(VextypeCannedShapeData(&got, UInt8(code)), 0);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << code;
    }
}

TEST_F(CannedEntryTest, DefaultAlignment) {
    // A value that none of the calls below should produce, so an unwritten output is noticed.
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
    // If the complement left this frame as it was, the comparisons below would pass even for an
    // entry that did nothing.
    ASSERT_FALSE(want == frame);

    Placement placement = frame;
    UInt8 shape = 7, alignment = 0x22;
    EXPECT_EQ(VextypeFindComplements(&placement, &shape, &alignment), 0);
    EXPECT_EQ(placement, want);
    EXPECT_EQ(shape, 9);
    EXPECT_EQ(alignment, 0x00);

    // Each pointer may be null on its own, and a null one is skipped while the others are still
    // turned.
    shape = 15;
    EXPECT_EQ(VextypeFindComplements(nullptr, &shape, nullptr), 0);
    EXPECT_EQ(shape, 17);
    // The first call has already turned this placement; without the reset, a second turn would
    // start from the complement.
    placement = frame;
    EXPECT_EQ(VextypeFindComplements(&placement, nullptr, nullptr), 0);
    EXPECT_EQ(placement, want);
    EXPECT_EQ(VextypeFindComplements(nullptr, nullptr, nullptr), 0);
}

TEST_F(CannedEntryTest, EffectWrappersHandOutWhatTheCannedEffectsGive) {
    // Both records start zeroed because they are compared as raw bytes, padding included.
    EffectData want{}, got{};
    EXPECT_EQ(VextypeCannedEffectData(&got, 0x1000, 0), 0);
    CannedEffectData(&want, 0x1000, 0);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    // A code of no family: 3, and the record of four layers still handed out.
    EXPECT_EQ(VextypeCannedEffectData(&got, 0x9000, 0), 3);
    CannedEffectData(&want, 0x9000, 0);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);

    MenuEffect entries[kCannedMenuEntryBlock];
    // The block starts dirty while the expected one starts zeroed, so the entry also has to clear
    // the bytes that CannedEffectMenuData leaves alone. The whole block is compared, not just the
    // first count entries.
    std::memset(entries, 0xA5, sizeof entries);
    SInt16 count = -9, selected = -9;
    EXPECT_EQ(VextypeCannedEffectMenuData(entries, &count, &selected, 0x1000, 0, RectFrame), 0);
    MenuEffect expected[kCannedMenuEntryBlock] = {};
    // Starts at -1, the selection that stands for no matching entry.
    SInt16 expectedSelected = -1;
    EXPECT_EQ(count, CannedEffectMenuData(expected, &expectedSelected, 0x1000, 0, RectFrame));
    EXPECT_EQ(selected, expectedSelected);
    EXPECT_EQ(std::memcmp(entries, expected, sizeof entries), 0);

    // Only the expected slots are zeroed here, so the entry must leave the same bytes as a call on
    // cleared memory, unused parts included.
    CusEffect effects[kCustomSlots], expectedEffects[kCustomSlots] = {};
    EXPECT_EQ(VextypeCannedEffectCustomData(effects, 0x1000, 0x1000, 0, RectFrame), 0);
    CannedEffectCustomData(expectedEffects, 0x1000, 0x1000, 0, RectFrame);
    EXPECT_EQ(std::memcmp(effects, expectedEffects, sizeof effects), 0);

    const SInt16 choices[kCustomSlots] = {1, 0, 0, 0};
    UInt16 newCode = 0;
    EXPECT_EQ(VextypeCannedEffectCustomEdit(&newCode, 0x1000, 0x1000, 0, RectFrame, choices), 0);
    EXPECT_EQ(newCode, CannedEffectCustomEdit(0x1000, 0x1000, 0, RectFrame, choices));
    // Unlike the other wrappers, this one returns the mask itself and has no result code to check.
    EXPECT_EQ(VextypeCannedEffectModifiers(0x1000, 0), CannedEffectModifiers(0x1000, 0));
}

} // namespace
