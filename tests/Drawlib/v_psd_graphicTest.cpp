/*
 * Feeds hand-made and builder-made byte streams to the reader of the second vector format and
 * checks what comes back. PsdStudioFunction is used in three ways: for the header data, for one
 * item per call with nextItem as the cursor, and with an outline alone for all items at once. The
 * reader keeps its pen position in the global psdPosition and may complete the header inside the
 * caller's bytes on first use, so the tests work on copies and compare the bytes afterwards.
 * Damaged streams are expected to give 7.
 */
#include "Drawlib/v_psd_graphic.h"

#include "ColoringTestSupport.h"
#include "PsdGraphicTestSupport.h"
#include "Support/CaseNames.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_outline.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_psd_shapes.h"
#include "Drawlib/v_vexgraphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace psd_test;

// A box, a filled polygon and a packed polygon with a line and a close, in a 200 x 100
// drawing whose origin is its top left corner (y grows upwards).
Bytes ThreeShapes() {
    // The four numbers are left, top, width and a negative height. The packed commands are split
    // into two literals because "\x01C" would be read as the single character 0x1C.
    return PsdGraphicBuilder(0, 100, 200, -100)
        .FillColor(255, 0, 0)
        .FrameWidth(22)
        .Box(0x03, 10, 20, 110, 80)
        .Polygon(0x01, {MarkedStep(0, 0), RelativeStep(-50, 0), RelativeStep(0, -50)})
        .PackedPolygon(0x08,
                       "L\x01"
                       "C",
                       {Bytes{0xF0, 0, 5, 0, 5}, Bytes{0xFF, 0xFE, 0xFE}})
        .Graphic();
}

// The header takes 18 bytes and the items 4 + 2 + 10 + 13 + 19 = 48, the 0x0030 at its end. The
// colour use at byte 8 is 1, not 0, so reading the graphic does not change it.
const Bytes kThreeShapesBytes = {
    0x00, 0x00, 0x00, 0x64, 0x00, 0xC8, 0xFF, 0x9C, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x7F, 0xFF, 0x00, 0x30, // header, a stream of 48 bytes
    0x0E, 0xFF, 0x00, 0x00,                               // fill colour red
    0x0C, 0x16,                                           // frame width 22 / 11
    0x02, 0x03, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x6E,       // box, filled and framed
    0x00, 0x50,                                           //
    0x08, 0x01, 0x00, 0x03, 0x80, 0x00, 0x00, 0x00,       // polygon of 3 steps
    0x00, 0xCE, 0x00, 0x00, 0xCE,                         //
    0x0B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 'L',        // packed polygon with step bytes
    0x01, 'C',  0x00, 0xF0, 0x00, 0x05, 0x00, 0x05,       //
    0xFF, 0xFE, 0xFE,                                     //
};

// Bytes 8 to 11 are 0, so the first use scans the colours and writes them there. The stream adds
// up to 4 + 4 + 2 + 10 + 4 + 16 + 4 + 13 = 57 bytes. Colours stay in force until replaced, which
// is why black frames the last polygon too.
const Bytes kClassColouredBytes = {
    0x00, 0x00, 0x00, 0x64, 0x00, 0xC8, 0xFF, 0x9C, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xFF, 0x00, 0x39, // header, unscanned, 57 bytes
    0x0E, 0xFF, 0x00, 0x00,                               // fill colour 89, red
    0x0F, 0x00, 0x00, 0x00,                               // frame colour 17, black
    0x0C, 0x0B,                                           // frame width 11 / 11
    0x02, 0x03, 0x00, 0x0A, 0x00, 0x0A, 0x00, 0x3C,       // box, filled and framed
    0x00, 0x3C,                                           //
    0x0E, 0x00, 0x00, 0xFF,                               // fill colour 101, blue
    0x08, 0x05, 0x00, 0x03, 0x00, 0x64, 0x00, 0x0A,       // polygon of 3 absolute steps
    0x00, 0xB4, 0x00, 0x0A, 0x00, 0x8C, 0x00, 0x5A,       //
    0x0E, 0x80, 0x80, 0x80,                               // fill colour 9, a grey
    0x01, 0x01, 0x00, 0x03, 0x80, 0x00, 0x00, 0x00,       // framed polygon of 3 steps
    0x5F, 0x9C, 0x00, 0x00, 0x0A,                         //
};

// One item as read, with its outline's points in the drawing's units.
struct ReadItem {
    // The points and commands are copied out because the outline is reused for the next item.
    GraphicItemData item;
    std::vector<std::pair<int, int>> points;
    UInt8 closed;
    std::vector<UInt8> commands;
};

// The drawing units of a stored outline point of the 200 x 100 drawing above.
std::pair<int, int> Drawing(const Outline& o, int i) {
    // Stored points are 16.16 fractions of the drawing's size, and adding 0x8000 rounds to the
    // nearest unit. A stored y of 52428 gives (5242800 + 32768) >> 16 = 80, so the drawing's y is
    // 100 - 80 = 20. The sizes and the top of 100 are fixed here, so other bounds need another
    // conversion.
    return {(o.xs[i] * 200 + 0x8000) >> 16, 100 - ((o.ys[i] * 100 + 0x8000) >> 16)};
}

class PsdGraphicTest : public ColoringTest {
protected:
    // Reads the items one by one, as the drawing does, until the reader says none is left.
    std::vector<ReadItem> ReadItems(Bytes& graphic, SInt16 colorSet, UInt16* result = nullptr) {
        // A zeroed item, whose nextItem is null, starts at the first item, and each call moves
        // nextItem on. The caller's bytes are not const because the first call may write to the
        // header.
        std::vector<ReadItem> items;
        GraphicItemData item{};
        for (;;) {
            const UInt16 err = PsdStudioFunction(nullptr, &item, fOutline.get(), graphic.data(),
                                                 UInt32(graphic.size()), colorSet, 0);
            if (result != nullptr) *result = err;
            // A null nextItem with result 0 is the normal end, and that call delivered no item.
            // After an error the items read so far are returned, so callers that care must look at
            // result.
            if (err != 0 || item.nextItem == nullptr) return items;
            ReadItem read{item, {}, fOutline->closed, {}};
            for (int i = 0; i < fOutline->vertexCount; ++i)
                read.points.push_back(Drawing(*fOutline, i));
            read.commands.assign(fOutline->commands, fOutline->commands + fOutline->commandCount);
            items.push_back(read);
        }
    }

    // One outline serves all the calls of a test; an item-by-item call replaces its contents
    // instead of adding to them.
    std::unique_ptr<Outline> fOutline = std::make_unique<Outline>();
};

// Ties the builder to bytes written out by hand, since most other tests here get their streams
// from it.
TEST_F(PsdGraphicTest, BuilderWritesTheHandWrittenBytes) {
    EXPECT_EQ(ThreeShapes(), kThreeShapesBytes);
}

// Reads the same stream in the B/W set and in the colour set. Shapes, flags and the scanned colour
// use must agree; the item colours differ.
TEST_F(PsdGraphicTest, ClassColouredItemsReadBackInEachColourSet) {
    ASSERT_EQ(ClassColoured(), kClassColouredBytes);
    struct Set {
        SInt16 colorSet;
        std::vector<std::pair<int, int>> colours; // fill, frame
    };
    // Red and blue are the same grey, 12; grey 9 is itself in both sets.
    const Set sets[] = {{0, {{12, 17}, {12, 17}, {9, 17}}}, {1, {{89, 17}, {101, 17}, {9, 17}}}};
    for (const Set& set : sets) {
        // A new unscanned copy for each set, because the reader writes the colour use into it.
        Bytes graphic = kClassColouredBytes;
        UInt16 result = 99;
        const std::vector<ReadItem> items = ReadItems(graphic, set.colorSet, &result);
        EXPECT_EQ(result, 0);
        ASSERT_EQ(items.size(), 3u);
        std::vector<std::pair<int, int>> colours;
        for (const ReadItem& r : items)
            colours.emplace_back(r.item.fillColor, r.item.frameColor);
        EXPECT_EQ(colours, set.colours) << set.colorSet;
        EXPECT_EQ(items[0].item.itemFlags, 3);
        // The stored width 11 is divided by 11 to give 1 unit, and 65536 / 100 is 655 without its
        // fraction.
        EXPECT_EQ(items[0].item.frameWidth, 655); // 1 unit as a 16.16 fraction of 100
        EXPECT_EQ(items[1].item.itemFlags, 1);
        EXPECT_EQ(items[2].item.itemFlags, 3);
        using P = std::vector<std::pair<int, int>>;
        EXPECT_EQ(items[1].points, (P{{100, 10}, {180, 10}, {140, 90}}));
        // An absolute point (0, 95) followed by relative steps, which are subtracted: dx -100
        // leads to (100, 95), then dy 10 to (100, 85).
        EXPECT_EQ(items[2].points, (P{{0, 95}, {100, 95}, {100, 85}}));
        // The scan of the B/W set: greys 12 and 9, black frames, and colours beyond the greys.
        EXPECT_EQ(ReadBE32(&graphic[8]), (1u << 9) | (1u << 12) | (1u << 17) | 0x40000u);
        EXPECT_TRUE(
            std::equal(graphic.begin() + 12, graphic.end(), kClassColouredBytes.begin() + 12))
            << "only the colour use is completed";
    }
}

TEST_F(PsdGraphicTest, ItemsReadBackWithTheirPathsAndFrame) {
    Bytes graphic = kThreeShapesBytes;
    UInt16 result = 99;
    const std::vector<ReadItem> items = ReadItems(graphic, 1, &result);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(items.size(), 3u);

    EXPECT_EQ(items[0].item.itemFlags, 3);
    // 22 / 11 is 2 units, and 2 * 65536 / 100 = 1310.72 rounds to 1311.
    EXPECT_EQ(items[0].item.frameWidth, 1311); // 2 units as a 16.16 fraction of 100
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(items[0].points, (P{{10, 20}, {110, 20}, {110, 80}, {10, 80}}));
    EXPECT_EQ(items[0].closed, 1);
    EXPECT_EQ(items[0].commands, (std::vector<UInt8>{0xE3}));

    EXPECT_EQ(items[1].item.itemFlags, 1);
    // The relative steps (-50, 0) and (0, -50) are subtracted, so they move right and then up in
    // the drawing.
    EXPECT_EQ(items[1].points, (P{{0, 0}, {50, 0}, {50, 50}}));
    EXPECT_EQ(items[1].closed, 0);

    // Flag 0x08 merely selects step bytes, so this item is neither filled nor framed and is still
    // delivered.
    EXPECT_EQ(items[2].item.itemFlags, 0);
    // F0 introduces the absolute point (5, 5); FF introduces the relative step (-2, -2), which
    // leads to (7, 7).
    EXPECT_EQ(items[2].points, (P{{5, 5}, {7, 7}}));
    EXPECT_EQ(items[2].closed, 1);
    EXPECT_EQ(graphic, kThreeShapesBytes) << "a scanned and measured header stays as it is";
}

TEST_F(PsdGraphicTest, HeaderNamesTwoColourSetsOnlyWhenColoursOccur) {
    struct Case {
        SInt16 colorSet;
        UInt32 colorUse;
        const char* name;
        UInt16 colorSets;
    };
    // Bit 0x40000 of the colour use decides between one and two sets. The name depends on the
    // requested set alone: -1 still gives "B/W" and 7 still gives "Color".
    const Case cases[] = {{-1, 0x2, "B/W", 1},
                          {0, 0x40002, "B/W", 2},
                          {1, 0x40002, "Color", 2},
                          {7, 0x2, "Color", 1}};
    for (const Case& c : cases) {
        Bytes graphic = PsdGraphicBuilder(-5, 40, 300, -120, c.colorUse).Graphic();
        GraphicData data;
        // Filled with a pattern so that a field the reader forgets does not pass as 0.
        std::memset(&data, 0xAB, sizeof data);
        ASSERT_EQ(PsdStudioFunction(&data, nullptr, nullptr, graphic.data(), UInt32(graphic.size()),
                                    c.colorSet, 1),
                  0);
        EXPECT_EQ(data.width, 300);
        // The header holds -120 and the size is reported as positive.
        EXPECT_EQ(data.height, 120);
        EXPECT_EQ(data.itemCount, 0x7FFF);
        EXPECT_EQ(data.secondCount, 1);
        EXPECT_EQ(data.colorUse, c.colorUse);
        EXPECT_EQ(data.colorSetCount, c.colorSets) << c.colorSet;
        EXPECT_STREQ(data.colorSetName, c.name);
    }
}

TEST_F(PsdGraphicTest, ColoursAreGreysForBlackAndWhiteAndNearestColoursForColor) {
    const RGBColor entry = GetDrawLibColor(100);
    // The library's components have 16 bits; the stream stores the high byte of each.
    const UInt8 r = UInt8(entry.red >> 8), g = UInt8(entry.green >> 8), b = UInt8(entry.blue >> 8);
    // With a grey entry both sets could give the same fill and the test would prove nothing.
    ASSERT_FALSE(r == g && g == b) << "entry 100 must be a colour";
    Bytes graphic = PsdGraphicBuilder(0, 100, 200, -100)
                        .Box(0x03, 0, 0, 10, 10)
                        .FillColor(r, g, b)
                        .FrameColor(255, 255, 255)
                        .Box(0x03, 0, 0, 10, 10)
                        .Graphic();
    const std::vector<ReadItem> bw = ReadItems(graphic, 0);
    const std::vector<ReadItem> colour = ReadItems(graphic, 1);
    ASSERT_EQ(bw.size(), 2u);
    ASSERT_EQ(colour.size(), 2u);
    for (const auto* items : {&bw, &colour}) {
        // The first box comes before any colour opcode, so it shows the colours a pass starts
        // with.
        EXPECT_EQ((*items)[0].item.fillColor, kBlackVexcolor) << "colours start black";
        EXPECT_EQ((*items)[0].item.frameColor, kBlackVexcolor);
        EXPECT_EQ((*items)[1].item.frameColor, kWhiteVexcolor);
    }
    EXPECT_LT(bw[1].item.fillColor, 20) << "B/W matches greys only";
    // Looks the matched index up in the palette again; the exact components must come back, since
    // they were taken from a palette entry.
    const VexRGB matched = PaletteVexRGB(colour[1].item.fillColor);
    EXPECT_GE(colour[1].item.fillColor, 35);
    EXPECT_EQ(std::tuple(matched.red, matched.green, matched.blue), std::tuple(r, g, b));
}

// One step from (100, 100). consumed is the number of bytes the step must take, and neither it nor
// position is checked for cases that expect an error.
struct StepCase {
    const char* name;
    UInt8 flags;
    Bytes bytes;
    UInt16 result;
    APoint position; // from (100, 100)
    size_t consumed;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class PsdStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PsdStepTest, MovesThePosition) {
    const StepCase& c = GetParam();
    auto bytes = std::make_unique<UInt8[]>(c.bytes.size() + 1); // exact, for the sanitizer
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.get());
    const SInt16 frame = 0;
    PsdStepper stepper{bytes.get(), bytes.get() + c.bytes.size(), c.flags, &frame};
    // The position is global, so it has to be set before each step; otherwise the cases would
    // depend on the order they run in.
    psdPosition = {100, 100};
    EXPECT_EQ(PsdStep(&stepper), c.result);
    if (c.result != 0) return;
    EXPECT_EQ(XY(psdPosition), XY(c.position));
    EXPECT_EQ(size_t(stepper.position - bytes.get()), c.consumed);
}

// Relative bytes are signed and subtracted: 3 gives 97, and 0xFE, which is -2, gives 102. In a
// nibble step each half moves by 7 minus its value, so 0x09 gives 100 + 7 = 107 and 100 - 2 = 98.
// A half of F does nothing, apart from the prefixes F0 and FF.
INSTANTIATE_TEST_SUITE_P(
    Steps, PsdStepTest,
    ::testing::Values(
        StepCase{"relative dx 3 moves left", 0x00, {3, 0}, 0, {97, 100}, 2},
        StepCase{"relative negative moves right and down", 0x00, {0xFE, 0xFB}, 0, {102, 105}, 2},
        StepCase{"0x80 marks an absolute point", 0x00, MarkedStep(-7, 300), 0, {-7, 300}, 5},
        StepCase{"flag 4 absolute", 0x04, AbsoluteStep(1, 2), 0, {1, 2}, 4},
        StepCase{"step byte F0 absolute", 0x08, {0xF0, 0, 9, 0xFF, 0xFF}, 0, {9, -1}, 5},
        StepCase{"step byte FF relative", 0x08, {0xFF, 1, 2}, 0, {99, 98}, 3},
        StepCase{"nibble 77 stays", 0x08, {0x77}, 0, {100, 100}, 1},
        StepCase{"nibble 09 moves", 0x08, {0x09}, 0, {107, 98}, 1},
        StepCase{"nibble xF does nothing", 0x08, {0x3F}, 0, {100, 100}, 1},
        StepCase{"step byte F5 does nothing", 0x08, {0xF5}, 0, {100, 100}, 1},
        StepCase{"truncated relative", 0x00, {3}, 7, {}, 0},
        StepCase{"truncated absolute", 0x00, {0x80, 0, 1, 0}, 7, {}, 0},
        StepCase{"truncated step byte", 0x08, {}, 7, {}, 0},
        StepCase{"truncated flag 4", 0x04, {0, 0, 0}, 7, {}, 0}),
    DescribedCaseName());

struct DamagedCase {
    const char* name;
    Bytes graphic;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes a copy and drops bytes from its end; by must not exceed the size, or the subtraction wraps
// round. The length in the header stays as it was.
Bytes Truncated(Bytes b, size_t by) {
    b.resize(b.size() - by);
    return b;
}

// Wraps raw opcodes in a valid header of the matching length, so the damage lies in the stream
// itself.
Bytes Stream(const Bytes& stream) {
    return PsdGraphicBuilder(0, 100, 200, -100).Raw(stream).Graphic();
}

class PsdDamagedTest : public PsdGraphicTest, public ::testing::WithParamInterface<DamagedCase> {};

// Every damage gives 7 and no item past it; the bytes are copied to a block of their exact
// size, so that a read past them is caught.
TEST_P(PsdDamagedTest, GivesSevenAndReadsNothingPastTheData) {
    const Bytes& bytes = GetParam().graphic;
    auto block = std::make_unique<UInt8[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    GraphicData data{};
    UInt16 result = 0;
    GraphicItemData item{};
    // Damage may come after good items, so the reader is called until it fails. A clean end leaves
    // result at 0 and the test fails; the limit of 10 stops a reader that makes no progress.
    for (int i = 0; i < 10 && result == 0; ++i) {
        result = PsdStudioFunction(&data, &item, fOutline.get(), block.get(), UInt32(bytes.size()),
                                   1, 0);
        if (result == 0 && item.nextItem == nullptr) break;
    }
    EXPECT_EQ(result, 7);
}

// The header cases cut one byte off a valid graphic. The others break off inside an opcode or
// promise more than follows: the polygon announces 3 steps, 6 bytes, and has 4, while the curve
// needs three points after the start and gets one.
INSTANTIATE_TEST_SUITE_P(
    Damage, PsdDamagedTest,
    ::testing::Values(
        DamagedCase{"shorter than the header", Truncated(Stream({}), 1)},
        DamagedCase{"stream longer than the data", Truncated(Stream({13, 0}), 1)},
        DamagedCase{"unknown opcode", Stream({0x0E, 1, 2, 3, 0x03})},
        DamagedCase{"truncated colour", Stream({0x0F, 1, 2})},
        DamagedCase{"truncated frame width", Stream({0x0C})},
        DamagedCase{"shape without flag byte", Stream({0x08})},
        DamagedCase{"truncated box", Stream({0x02, 0x01, 0, 1, 0, 2, 0, 3, 0})},
        DamagedCase{"polygon count past the steps", Stream({0x08, 0x01, 0, 3, 1, 1, 1, 1})},
        DamagedCase{"packed polygon with command X",
                    PsdGraphicBuilder(0, 100, 200, -100)
                        .PackedPolygon(0x01, "L\x01X", {RelativeStep(1, 1), RelativeStep(1, 1)})
                        .Graphic()},
        DamagedCase{"packed polygon without its end",
                    Stream({0x0B, 0x01, 0, 0, 0, 0, 0, 'L', 1, 2, 2})},
        DamagedCase{"packed polygon count missing",
                    PsdGraphicBuilder(0, 100, 200, -100)
                        .PackedPolygon(0x01, "L", {RelativeStep(1, 1)})
                        .Graphic()},
        DamagedCase{"packed polygon curve steps missing",
                    PsdGraphicBuilder(0, 100, 200, -100)
                        .PackedPolygon(0x01, "B\x01", {RelativeStep(1, 1), RelativeStep(1, 1)})
                        .Graphic()},
        DamagedCase{"a good item, then damage", PsdGraphicBuilder(0, 100, 200, -100)
                                                    .Box(0x01, 0, 0, 5, 5)
                                                    .Raw({0x02, 0x01, 0})
                                                    .Graphic()}),
    DescribedCaseName());

// The other block has equal bytes, and offset 20 lies past its 18-byte header, so nothing but the
// address can reveal that the pointer does not belong to this graphic.
TEST_F(PsdGraphicTest, AnItemPointerOutsideTheStreamIsRefused) {
    Bytes graphic = kThreeShapesBytes;
    Bytes other = kThreeShapesBytes;
    GraphicItemData item{};
    item.nextItem = other.data() + 20;
    EXPECT_EQ(
        PsdStudioFunction(nullptr, &item, nullptr, graphic.data(), UInt32(graphic.size()), 0, 0),
        7);
}

// The builder's last two arguments are the colour use and the opcode limit. The limit of 3 counts
// the colour opcode as well as the two shapes, so the second box is not read.
TEST_F(PsdGraphicTest, PackedCurvesAndTheOpcodeLimit) {
    Bytes graphic =
        PsdGraphicBuilder(0, 100, 200, -100, 1, 3)
            .PackedPolygon(0x00, "B\x01L\x01",
                           {MarkedStep(0, 0), RelativeStep(-10, 0), RelativeStep(0, -10),
                            RelativeStep(10, 0), RelativeStep(0, 10)})
            .FillColor(0, 0, 0)
            .Box(0x01, 0, 0, 10, 10) // the third opcode
            .Box(0x01, 0, 0, 10, 10) // past the limit
            .Graphic();
    const std::vector<ReadItem> items = ReadItems(graphic, 0);
    ASSERT_EQ(items.size(), 2u);
    using P = std::vector<std::pair<int, int>>;
    // One start point, three for the curve and one for the line make five. The path ends where it
    // began but is not closed, because it has no C command.
    EXPECT_EQ(items[0].points, (P{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(items[0].commands, (std::vector<UInt8>{0x41, 0xA1}));
    EXPECT_EQ(items[0].closed, 0);

    // A negative limit gives no items and is no error in itself.
    Bytes none = PsdGraphicBuilder(0, 100, 200, -100, 1, -1).Box(1, 0, 0, 1, 1).Graphic();
    EXPECT_TRUE(ReadItems(none, 0).empty());
}

// The polygon has 1801 points, more than an outline takes. It must still be consumed to its last
// step, or the box after it would be read from the wrong place.
TEST_F(PsdGraphicTest, AShapeTooBigForTheOutlineIsAnEmptyItem) {
    PsdGraphicBuilder builder(0, 100, 200, -100);
    Bytes steps = {0x08, 0x09};
    AppendBE16(steps, 1801);
    // An absolute start at (50, 50). After it 0x66 moves by (1, 1) and 0x88 by (-1, -1), so the
    // points stay near the start and their number is the one thing out of the ordinary.
    steps.insert(steps.end(), {0xF0, 0, 50, 0, 50});
    for (int i = 1; i < 1801; ++i)
        steps.push_back(i % 2 ? 0x66 : 0x88); // nibble steps back and forth
    builder.Raw(steps).Box(0x01, 1, 2, 3, 4);
    Bytes graphic = builder.Graphic();
    UInt16 result = 99;
    const std::vector<ReadItem> items = ReadItems(graphic, 0, &result);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(items.size(), 2u);
    // The flag byte 0x09 asks for a fill, but the item comes back with no flags and no points, and
    // the result stays 0.
    EXPECT_EQ(items[0].item.itemFlags, 0);
    EXPECT_TRUE(items[0].points.empty());
    EXPECT_EQ(items[1].item.itemFlags, 1);
    EXPECT_EQ(items[1].points.size(), 4u);
}

// With a height of 0 the width cannot be expressed as a fraction of it, so it is held at 0x7FFF.
TEST_F(PsdGraphicTest, FrameWidthOfAFlatDrawingStaysBounded) {
    Bytes graphic = PsdGraphicBuilder(0, 0, 200, 0).FrameWidth(255).Box(0x02, 0, 0, 1, 1).Graphic();
    const std::vector<ReadItem> items = ReadItems(graphic, 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].item.frameWidth, 0x7FFF);
    GraphicItemData item{};
    ASSERT_EQ(
        PsdStudioFunction(nullptr, &item, nullptr, graphic.data(), UInt32(graphic.size()), 0, 0),
        0);
    // 255 / 11 is 23 after dropping the remainder.
    EXPECT_EQ(item.frameWidth, 23) << "without an outline the width is in drawing units";
}

// Without an item to step through, the reader puts all the shapes into one outline: 4 box corners,
// 3 polygon points and 2 packed points in 3 contours.
TEST_F(PsdGraphicTest, AllItemsBuildOneOutline) {
    Bytes graphic = kThreeShapesBytes;
    ASSERT_EQ(PsdStudioFunction(nullptr, nullptr, fOutline.get(), graphic.data(),
                                UInt32(graphic.size()), 0, 0),
              0);
    EXPECT_EQ(fOutline->vertexCount, 4 + 3 + 2);
    EXPECT_EQ(fOutline->contourCount, 3);
}

// Both the bounds and the colour use are 0, so the first call has to fill in the two of them. The
// second call must find the header complete and leave the bytes alone.
TEST_F(PsdGraphicTest, FirstUseMeasuresAndScansTheHeaderOnce) {
    Bytes graphic = PsdGraphicBuilder(0, 0, 0, 0, 0)
                        .FrameWidth(44) // 4 units: bounds widen by 2
                        .Box(0x02, 10, 20, 110, 80)
                        .FillColor(255, 0, 0)
                        .Polygon(0x01, {MarkedStep(-30, 5)})
                        .Graphic();
    GraphicData data{};
    ASSERT_EQ(
        PsdStudioFunction(&data, nullptr, nullptr, graphic.data(), UInt32(graphic.size()), 0, 1),
        0);
    // Left -30, top 5, right 113, bottom 83: one past the widened points.
    EXPECT_EQ(SInt16(ReadBE16(&graphic[0])), -30);
    EXPECT_EQ(SInt16(ReadBE16(&graphic[2])), 82);
    // The box frame widens 10..110 to 8..112 and 20..80 to 18..82. The polygon is not framed, so
    // its point (-30, 5) counts as it is. That makes 113 + 30 = 143 wide and 83 - 5 = 78 high.
    EXPECT_EQ(data.width, 143);
    EXPECT_EQ(data.height, 78);
    EXPECT_EQ(SInt16(ReadBE16(&graphic[6])), -78);
    EXPECT_NE(data.colorUse & 0x40000, 0u);
    EXPECT_EQ(data.colorSetCount, 2);
    EXPECT_EQ(ReadBE32(&graphic[8]), data.colorUse);

    const Bytes completed = graphic;
    ASSERT_EQ(
        PsdStudioFunction(&data, nullptr, nullptr, graphic.data(), UInt32(graphic.size()), 0, 1),
        0);
    EXPECT_EQ(graphic, completed);
}

// Items neither filled nor framed leave the colour use 0, so every call completes the header
// again; that must not disturb the pass of the caller, whose steps are relative.
TEST_F(PsdGraphicTest, CompletingTheHeaderKeepsTheCallersPass) {
    // The position carries over from one polygon to the next: (10, 10), (15, 15), then (20, 20),
    // (25, 25). If completing the header left its own position behind, the second polygon would
    // start elsewhere.
    Bytes graphic = PsdGraphicBuilder(0, 100, 200, -100, 0)
                        .Polygon(0x00, {MarkedStep(10, 10), RelativeStep(-5, -5)})
                        .Polygon(0x00, {RelativeStep(-5, -5), RelativeStep(-5, -5)})
                        .Graphic();
    const std::vector<ReadItem> items = ReadItems(graphic, 0);
    ASSERT_EQ(items.size(), 2u);
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(items[1].points, (P{{20, 20}, {25, 25}}));
}

// The scan reads the B/W set: its greys give the classes, a real colour anywhere gives the
// second colour set.
TEST_F(PsdGraphicTest, ScanGivesTheGreysClassesAndMarksColours) {
    // colorUse is the expected mask: a bit for the class of each grey painted, plus 0x40000 when a
    // real colour occurs.
    struct Case {
        const char* what;
        UInt8 r, g, b;
        UInt8 flags;
        UInt32 colorUse;
    };
    // Worked out by matching instead of written as a number, so the expected class follows the
    // palette.
    const UInt8 red = UInt8(RGBVexcolor(255, 0, 0, &PaletteVexRGB, 3));
    const Case cases[] = {
        {"black fill", 0, 0, 0, 0x01, 1u << 17},
        {"white fill, black frame", 255, 255, 255, 0x03, (1u << 1) | (1u << 17)},
        {"red fill", 255, 0, 0, 0x01, (1u << GraphicColorClass(red)) | 0x40000},
        {"red but only framed", 255, 0, 0, 0x02, (1u << 17) | 0x40000},
    };
    for (const Case& c : cases) {
        // The bounds are given but the colour use is 0, which is enough to make the reader scan.
        // The frame colour is not set, so frames are black, class 17. In the last case red is set
        // but not painted, so its class is missing while 0x40000 is still there.
        Bytes graphic = PsdGraphicBuilder(0, 100, 200, -100, 0)
                            .FillColor(c.r, c.g, c.b)
                            .Box(c.flags, 0, 0, 10, 10)
                            .Graphic();
        GraphicData data{};
        ASSERT_EQ(PsdStudioFunction(&data, nullptr, nullptr, graphic.data(), UInt32(graphic.size()),
                                    1, 1),
                  0);
        EXPECT_EQ(data.colorUse, c.colorUse) << c.what;
        EXPECT_EQ(data.colorSetCount, (c.colorUse & 0x40000) != 0 ? 2 : 1) << c.what;
    }
}

} // namespace
