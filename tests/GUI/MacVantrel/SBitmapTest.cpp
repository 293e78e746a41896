/*
 * Checks how stored pixel rows are expanded into an offscreen world and drawn. Most tests build
 * data with MakeData, run Expand, and read single pixels back with WorldPixel, comparing them with
 * a formula for the source pixel. Expand returns 0 on success, 1 after an abort and 7 for data it
 * will not expand. The tests cover mode bits, flips, colour tables, short data, the memento that
 * replaces the data, and the fitting of a picture into a destination. Class and colouring state is
 * static, so the fixture resets it around every test.
 */
#include "GUI/MacVantrel/SBitmap.h"

#include "BitmapTestSupport.h"
#include "Drawlib/d_coloring.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <cstring>

using BitmapTest::MakeData;
using BitmapTest::SpecOver;
using BitmapTest::WorldPixel;

namespace {

constexpr SInt16 kPixelsKind = 244;

class BitmapState : public ::testing::Test {
protected:
    void SetUp() override {
        SBitmap::ResetClassState();
        ResetColoringState();
    }
    void TearDown() override {
        SBitmap::ResetClassState();
        ResetColoringState();
    }
};

// Expands the data with the drawing request's flips; the world stays in the holder.
SInt16 ExpandData(std::vector<char>& data, HORef<LGWorld>& world, SInt16 mode,
                  bool flipHorizontal = false, bool flipVertical = false,
                  DrawAbortProc abort = nullptr) {
    ImportBitmapSpec spec = SpecOver(data);
    spec.flipHorizontal = flipHorizontal;
    spec.flipVertical = flipVertical;
    // The bitmap is destroyed on return while callers go on to read the world, so the world must
    // not depend on it.
    SBitmap bitmap(data.data(), spec, nullptr);
    MRect bounds;
    MRect crop;
    return bitmap.Expand(world, bounds, crop, abort, mode);
}

// Column changes the red byte, row changes green and blue, so a misplaced pixel shows which way it
// moved. Column 2, row 1 gives 0x902C31. Columns must stay below 4, or the sum runs past 24 bits.
UInt32 Sample(int column, int row) {
    return UInt32(0x102030 + column * 0x400000 + row * 0x000C01);
}

// Red, green and blue are changed one at a time so that no carry passes between them, and the top
// byte comes out as zero. Inverting 0x102030 gives 0xEFDFCF.
UInt32 EachByte(UInt32 pixel, UInt8 (*change)(UInt8)) {
    return UInt32(change(UInt8(pixel >> 16))) << 16 | UInt32(change(UInt8(pixel >> 8))) << 8 |
           change(UInt8(pixel));
}

struct ModeCase {
    const char* name;
    SInt16 mode;
    UInt8 (*change)(UInt8);
};

class BitmapModes : public BitmapState, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BitmapModes, ChangeEachByteOfThirtyTwoBitPixels) {
    std::vector<char> data = MakeData(kPixelsKind, 32, 3, 2, Sample);
    HORef<LGWorld> world(nullptr);
    ASSERT_EQ(ExpandData(data, world, GetParam().mode), 0);
    for (auto [column, row] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{1, 1}})
        EXPECT_EQ(WorldPixel(*world, column, row), EachByte(Sample(column, row), GetParam().change))
            << column << "," << row;
}

// Bit 4 inverts and bit 2 lightens, while bits 8 and 16 in 0x19 change nothing. The order matters
// when both are set: 0x10 inverts to 0xEF and lightens to 0xF7, whereas lightening first would end
// at 0x77.
INSTANTIATE_TEST_SUITE_P(
    Expand, BitmapModes,
    ::testing::Values(ModeCase{"plain copy", 1, [](UInt8 b) { return b; }},
                      ModeCase{"invert", 5, [](UInt8 b) { return UInt8(~b); }},
                      ModeCase{"lighten", 3, [](UInt8 b) { return UInt8((b >> 1) + 0x80); }},
                      ModeCase{"invert then lighten", 7,
                               [](UInt8 b) { return UInt8((UInt8(~b) >> 1) + 0x80); }},
                      ModeCase{"other bits do nothing", 0x19, [](UInt8 b) { return b; }}),
    DescribedCaseName());

struct FlipCase {
    const char* name;
    bool horizontal;
    bool vertical;
};

class BitmapFlips : public BitmapState, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(BitmapFlips, MoveEveryPixelToItsMirrorPlace) {
    const FlipCase& c = GetParam();
    for (SInt16 depth : {SInt16(32), SInt16(8)}) {
        // At 8 bits the pixels are the indices 1 to 6, all different, so every position can be
        // told from the others.
        const auto pixel = [depth](int column, int row) {
            return depth == 8 ? UInt32(1 + column + 3 * row) : Sample(column, row);
        };
        std::vector<char> data = MakeData(kPixelsKind, depth, 3, 2, pixel);
        HORef<LGWorld> world(nullptr);
        ASSERT_EQ(ExpandData(data, world, 1, c.horizontal, c.vertical), 0);
        // The loops walk the source and work out where each pixel must land. With a horizontal
        // flip, column 0 lands at 2 and the middle column stays where it is.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(WorldPixel(*world, c.horizontal ? 2 - column : column,
                                     c.vertical ? 1 - row : row),
                          pixel(column, row))
                    << "depth " << depth << " source " << column << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Expand, BitmapFlips,
                         ::testing::Values(FlipCase{"none", false, false},
                                           FlipCase{"horizontal", true, false},
                                           FlipCase{"vertical", false, true},
                                           FlipCase{"both", true, true}),
                         DescribedCaseName());

TEST_F(BitmapState, EightBitRowsIgnoreTheModeAndUseTheirOwnColourTable) {
    std::vector<char> data =
        MakeData(kPixelsKind, 8, 2, 1, [](int column, int) { return UInt32(column == 0 ? 0 : 1); });
    const RGBColor own[2] = {{0xFFFF, 0, 0}, {0, 0, 0xFFFF}};
    ImportBitmapSpec spec = SpecOver(data);
    SBitmap bitmap(data.data(), spec, nullptr);
    bitmap.SetImageClut(QDNewColorTable(own, 2));
    HORef<LGWorld> world(nullptr);
    MRect bounds;
    MRect crop;
    // Mode 7 would invert and lighten 32 bit pixels. Here the bytes are table indices, and
    // changing them would select other colours, so 0 and 1 must survive.
    ASSERT_EQ(bitmap.Expand(world, bounds, crop, nullptr, 7), 0);
    EXPECT_EQ(WorldPixel(*world, 0, 0), 0u);
    EXPECT_EQ(WorldPixel(*world, 1, 0), 1u);

    // Copying into a 32 bit world resolves the indices through the table, which shows that the red
    // and blue given above are in use.
    LGWorld seen(Rect{0, 0, 1, 2}, 32);
    world->CopyImage(seen.GetMacGWorld(), Rect{0, 0, 1, 2});
    EXPECT_EQ(WorldPixel(seen, 0, 0), 0xFF0000u);
    EXPECT_EQ(WorldPixel(seen, 1, 0), 0x0000FFu);
}

TEST_F(BitmapState, EightBitRowsWithoutATableUseTheLibrarysColours) {
    PaletteHandle palette = NewPalette(256, nullptr, 0, 0);
    const RGBColor teal{0, 0x8080, 0x8080};
    SetEntryColor(palette, 5, &teal);
    ASSERT_EQ(SetDrawLibPalette(palette), 0);
    // The palette is gone before the expansion, so the colour must come from the library's own
    // state.
    DisposePalette(palette);
    std::vector<char> data = MakeData(kPixelsKind, 8, 1, 1, [](int, int) { return 5u; });
    HORef<LGWorld> world(nullptr);
    ASSERT_EQ(ExpandData(data, world, 1), 0);
    LGWorld seen(Rect{0, 0, 1, 1}, 32);
    world->CopyImage(seen.GetMacGWorld(), Rect{0, 0, 1, 1});
    EXPECT_EQ(WorldPixel(seen, 0, 0), 0x008080u);
}

TEST_F(BitmapState, AnAbortBeforeTheFirstRowLeavesAnEmptyWorld) {
    std::vector<char> data = MakeData(kPixelsKind, 32, 2, 2, [](int, int) { return 0u; });
    HORef<LGWorld> world(nullptr);
    // The abort procedure answers 1 at its first call. Unlike refused data, an abort still leaves
    // a world in the holder.
    EXPECT_EQ(ExpandData(data, world, 1, false, false, [] { return UInt8(1); }), 1);
    ASSERT_NE(static_cast<LGWorld*>(world), nullptr);
    // The source pixels are 0, so a copied row would read as black rather than white.
    EXPECT_EQ(WorldPixel(*world, 0, 0), 0xFFFFFFu) << "no row was copied";
}

// A PixMap keeps flags in the top bits of its row bytes field, which leaves 14 bits for the size.
// Rows of 5000 pixels take at least 20000 bytes, more than 0x3FFF or 16383, so a row size read
// from those bits alone would be wrong.
TEST_F(BitmapState, AThirtyTwoBitPictureWiderThanFourteenBitsOfRowBytesKeepsItsRows) {
    constexpr SInt16 kWidth = 5000;
    // The largest column, 4999, fits in the low 16 bits, so row and column do not overlap.
    const auto pixel = [](int column, int row) { return UInt32(row << 16 | column); };
    std::vector<char> data = MakeData(kPixelsKind, 32, kWidth, 3, pixel);
    HORef<LGWorld> world(nullptr);
    ASSERT_EQ(ExpandData(data, world, 1), 0);
    PixMapHandle pixels = GetGWorldPixMap(world->GetMacGWorld());
    ASSERT_GT(GetPixRowBytes(pixels), 0x3FFF);
    // Mismatches are counted so that a broken row stride gives one failure instead of up to 15000.
    int wrong = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < kWidth; ++column)
            wrong += WorldPixel(*world, column, row) != pixel(column, row);
    EXPECT_EQ(wrong, 0);
}

struct TruncationCase {
    const char* name;
    // Bytes the data is said to hold, counted from its real end.
    long sizeChange;
    SInt16 expected;
};

class BitmapTruncation : public BitmapState,
                         public ::testing::WithParamInterface<TruncationCase> {};

TEST_P(BitmapTruncation, RowsAreReadOnlyAsFarAsTheDataHolds) {
    std::vector<char> data = MakeData(kPixelsKind, 32, 4, 3, Sample);
    ImportBitmapSpec spec = SpecOver(data);
    // The buffer keeps its full 144 bytes and only the stated size changes. The sum is done in
    // signed arithmetic since the change may be negative.
    spec.dataSize = UInt32(long(data.size()) + GetParam().sizeChange);
    SBitmap bitmap(data.data(), spec, nullptr);
    HORef<LGWorld> world(nullptr);
    MRect bounds;
    MRect crop;
    EXPECT_EQ(bitmap.Expand(world, bounds, crop, nullptr, 1), GetParam().expected);
    // Refused data must leave the holder empty, not with a half filled world.
    EXPECT_EQ(static_cast<LGWorld*>(world) != nullptr, GetParam().expected == 0);
}

// A row is 4 * 4 = 16 bytes and three rows are 48, so -48 leaves just the 96 byte header and -100
// leaves 44 bytes, less than a header.
INSTANTIATE_TEST_SUITE_P(Expand, BitmapTruncation,
                         ::testing::Values(TruncationCase{"whole", 0, 0},
                                           TruncationCase{"more than needed", 10, 0},
                                           TruncationCase{"last byte missing", -1, 7},
                                           TruncationCase{"last row missing", -16, 7},
                                           TruncationCase{"header alone", -48, 7},
                                           TruncationCase{"shorter than a header", -100, 7}),
                         DescribedCaseName());

TEST_F(BitmapState, OnlyPixelRowsOfPictureKindsExpand) {
    // Kinds 253, 246 and 200 are refused at a depth that works for others, so the kind decides.
    // Kind 244 is refused here for its depth of -1, which marks data without pixel rows.
    struct {
        SInt16 kind;
        SInt16 depth;
        SInt16 expected;
    } const cases[] = {{239, 32, 0}, {241, 32, 0}, {242, 8, 0}, {244, -1, 7},
                       {253, 32, 7}, {246, 32, 7}, {200, 32, 7}};
    for (const auto& c : cases) {
        std::vector<char> data = MakeData(c.kind, c.depth, 2, 2, Sample);
        HORef<LGWorld> world(nullptr);
        EXPECT_EQ(ExpandData(data, world, 1), c.expected) << "kind " << c.kind;
    }
}

TEST_F(BitmapState, AMementoIsExpandedAndHandedOverOnce) {
    std::vector<char> data = MakeData(kPixelsKind, 32, 2, 1, Sample);
    Handle memento = NewHandle(Size(data.size()));
    std::memcpy(*memento, data.data(), data.size());
    ImportBitmapSpec spec = SpecOver(data);
    SBitmap bitmap(data.data(), spec, nullptr);
    bitmap.SetMemento(memento);
    // The rows of the original data are spoiled and its header is kept, so correct pixels can come
    // only from the memento.
    std::memset(data.data() + BitmapHeader::kSize, 0xEE, data.size() - BitmapHeader::kSize);
    HORef<LGWorld> world(nullptr);
    MRect bounds;
    MRect crop;
    ASSERT_EQ(bitmap.Expand(world, bounds, crop, nullptr, 1), 0);
    EXPECT_EQ(WorldPixel(*world, 1, 0), Sample(1, 0)) << "the memento's rows, not the old data";
    EXPECT_EQ(MRect(bounds), MRect(0, 0, 1, 2));
    EXPECT_EQ(MRect(crop), MRect(bounds));
    EXPECT_EQ(HGetState(memento) & kHandleLockedMask, 0) << "unlocked again";

    // GetMemento just looks, while MakeMemento hands the handle over and leaves none behind. A
    // second call therefore throws, and the test has to dispose the handle itself.
    EXPECT_EQ(bitmap.GetMemento(), memento);
    Handle taken = bitmap.MakeMemento();
    EXPECT_EQ(taken, memento);
    EXPECT_EQ(bitmap.GetMemento(), nullptr);
    EXPECT_THROWS_CODE(bitmap.MakeMemento(), err_NilPointer);
    DisposeHandle(taken);
}

TEST_F(BitmapState, DrawFitsThePictureCentredInTheDestination) {
    std::vector<char> data = MakeData(
        kPixelsKind, 32, 2, 1, [](int column, int) { return column == 0 ? 0xFF0000u : 0x0000FFu; });
    ImportBitmapSpec spec = SpecOver(data);
    SBitmap bitmap(data.data(), spec, nullptr);
    LGWorld port(Rect{0, 0, 40, 40}, 32);
    port.BeginDrawing();
    Rect destination{0, 0, 40, 40};
    const SInt16 result = bitmap.Draw(destination, srcCopy, nullptr, nullptr);
    // Drawing ends before the result is checked, because a failed ASSERT leaves the function at
    // once and would skip this call.
    port.EndDrawing();
    ASSERT_EQ(result, 0);
    // Draw changes the rectangle it is given. A picture twice as wide as high fills the width of
    // 40 with a height of 20, centred from 10 to 30.
    EXPECT_EQ(MRect(destination), MRect(10, 0, 30, 40));
    EXPECT_EQ(WorldPixel(port, 5, 20), 0xFF0000u);
    EXPECT_EQ(WorldPixel(port, 35, 20), 0x0000FFu);
    EXPECT_EQ(WorldPixel(port, 20, 5), 0xFFFFFFu) << "outside the fitted rectangle";
}

// In the third case the source's own offset of 5 plays no part: a square becomes 20 by 20, and
// half of the spare 20 columns moves left from 20 to 30. In the last, 5 * 2 / 3 truncates to a
// height of 3, and the 2 spare rows split evenly above and below.
TEST(BitmapMungeDestRect, KeepsTheSourceProportionsCentred) {
    struct {
        MRect source;
        MRect destination;
        MRect expected;
    } const cases[] = {
        {{0, 0, 100, 200}, {0, 0, 100, 100}, {25, 0, 75, 100}},
        {{0, 0, 200, 100}, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {{5, 5, 15, 15}, {10, 20, 30, 60}, {10, 30, 30, 50}},
        {{0, 0, 2, 3}, {0, 0, 5, 5}, {1, 0, 4, 5}},
    };
    for (const auto& c : cases) {
        MRect destination = c.destination;
        SBitmap::MungeDestRect(c.source, destination);
        EXPECT_EQ(destination, c.expected) << c.source.Width() << "x" << c.source.Height();
    }
}

} // namespace
