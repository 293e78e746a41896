/*
 * Draws graphics on a recording device and checks the logged calls, above all the colour pair that
 * starts each path. Form puts the bytes in a handle, fills a record and opens it as a Typegraphic;
 * DrawGraphic then walks the items and leaves in doLevel how far it came. Colours pass through
 * GraphicColorFunction, which depends on global special bits, tables and wPresetColorIndex, so
 * tests set these before use. Fitting a drawing into its placement and choosing what an update
 * redraws are checked without the log.
 */
#include "Drawlib/v_graphic_draw.h"

#include "Drawlib/RecordingDevice.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_vexgraphic.h"

#include "Platform/Memory/MacMemory.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace vex_graphics;
using ::testing::ElementsAre;

std::string Screen(UInt8 color) {
    return std::to_string(VexcolorScreenRGB(color));
}

// The colour pair of each path drawn, as "fill/frame".
std::vector<std::string> PathColors() {
    // The pair follows the 10 characters of the word pathStart and its space, and ends at the next
    // space: pathStart 5/0 7 1 gives 5/0.
    std::vector<std::string> pairs;
    for (const std::string& line : RecordingDevice::log)
        if (line.rfind("pathStart ", 0) == 0)
            pairs.push_back(line.substr(10, line.find(' ', 10) - 10));
    return pairs;
}

std::string Filled(UInt8 color) {
    return Screen(color) + "/0";
}

// Five filled items in colours 1 to 5, one colour set.
std::vector<UInt8> FiveItems() {
    GraphicWriter w(100, 100, {"only"});
    for (UInt8 c = 1; c <= 5; ++c)
        w.Item(1, 0, {c}, Box(UInt16(c * 0x1000), 0x1000, UInt16(c * 0x1000 + 0x800), 0x8000));
    return w.Bytes();
}

class GraphicDrawing : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
        RecordingDevice::pathQueryResult = 2; // the recorder takes paths
        InstallGraphicFunctions();
        // The index is global and moves on with each drawing that uses presets, so it starts at 0
        // here.
        wPresetColorIndex = 0;
    }
    void TearDown() override {
        installedTypeObjectFunctions = {};
        for (Handle h : handles)
            DisposeHandle(h);
        RecordingDeviceTest::TearDown();
    }

    // The working form of the bytes in a 200 by 100 placement, opened as an entry call opens it.
    Typegraphic Form(const std::vector<UInt8>& bytes, SInt16 doLevel = -1, UInt16 colorSpecial = 0,
                     const UInt32* colorTable = nullptr) {
        Handle h = NewHandle(Size(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
        // The form still refers to the handle after this function returns, so it is disposed of
        // only in TearDown.
        handles.push_back(h);
        VexGraphic record{};
        record.placement = MakeFrame(200, 100, 150, 100);
        record.graphicData = h;
        record.graphicFormat = 3;
        record.colorSpecial = colorSpecial;
        record.colorTable = colorTable;
        // -1 asks for the whole drawing; a positive level asks for that many items at the end.
        record.doLevel = doLevel;
        record.alignment = 0x11;
        Typegraphic form{};
        EXPECT_EQ(OpenTypegraphic(&form, &record), 1);
        return form;
    }

    std::vector<Handle> handles;
};

TEST_F(GraphicDrawing, DrawsTheItemsUpToTheDoLevelInStoredOrder) {
    Typegraphic all = Form(FiveItems());
    EXPECT_EQ(DrawGraphic(&all), 0);
    EXPECT_EQ(all.doLevel, 0);
    EXPECT_THAT(PathColors(), ElementsAre(Filled(1), Filled(2), Filled(3), Filled(4), Filled(5)));

    RecordingDevice::log.clear();
    // Items are numbered down to 1: of five, the fourth and fifth have the numbers 2 and 1 and are
    // drawn for level 2.
    Typegraphic lastTwo = Form(FiveItems(), 2);
    EXPECT_EQ(DrawGraphic(&lastTwo), 0);
    EXPECT_EQ(lastTwo.doLevel, 0);
    EXPECT_THAT(PathColors(), ElementsAre(Filled(4), Filled(5)));
}

TEST_F(GraphicDrawing, AFailingItemStopsTheDrawingAtItsNumber) {
    GraphicWriter w(100, 100, {"only"});
    w.Item(1, 0, {1}, Box(0, 0, 0x4000, 0x4000))
        .Item(1, 0, {2}, Box(0, 0, 0x4000, 0x4000))
        .Item(1, 0, {3}, Path({{0, 0}, {0x4000, 0}}, {0xE3})) // three lines through two points
        .Item(1, 0, {4}, Box(0, 0, 0x4000, 0x4000));
    Typegraphic form = Form(w.Bytes());
    EXPECT_EQ(DrawGraphic(&form), kPathMalformed);
    // Of four items the third has the number 2. It fails before its path starts, so the log holds
    // two pairs.
    EXPECT_EQ(form.doLevel, 2);
    EXPECT_THAT(PathColors(), ElementsAre(Filled(1), Filled(2)));

    // Items past the data: the items before them are drawn, then 7.
    std::vector<UInt8> bytes = FiveItems();
    // Raises the item count from 5 to 7. The five real items take the numbers 7 to 3, and the
    // first one without data, number 2, stays in doLevel.
    bytes[7] = 7;
    RecordingDevice::log.clear();
    Typegraphic more = Form(bytes);
    EXPECT_EQ(DrawGraphic(&more), 7);
    EXPECT_EQ(more.doLevel, 2);
    EXPECT_EQ(PathColors().size(), 5u);
}

TEST_F(GraphicDrawing, DrawsTheColoursOfTheFormsColourSet) {
    const std::pair<UInt8, UInt8> bySet[] = {{0x40, 0x11}, {0x50, 0x11}, {0x40, 0x11}};
    for (UInt8 set = 0; set < 3; ++set) { // a set past the count draws the first
        RecordingDevice::log.clear();
        // The set number goes in as colorSpecial, whose low bits choose the set.
        Typegraphic form = Form(kHandWrittenTwoSets, -1, set);
        EXPECT_EQ(DrawGraphic(&form), 0) << int(set);
        EXPECT_THAT(PathColors(),
                    ElementsAre(Screen(bySet[set].first) + "/" + Screen(bySet[set].second)))
            << int(set);
    }
}

TEST_F(GraphicDrawing, NeedsDataAPlacementAndAReadableHeader) {
    Typegraphic form = Form(FiveItems());
    form.placement.breadth = 0;
    EXPECT_EQ(DrawGraphic(&form), 17);
    form = Form(FiveItems());
    form.graphicData = nullptr;
    EXPECT_EQ(DrawGraphic(&form), 17);
    std::vector<UInt8> bytes = FiveItems();
    bytes[1] = 1; // format word 1
    form = Form(bytes);
    EXPECT_EQ(DrawGraphic(&form), 7);
    EXPECT_TRUE(PathColors().empty());
}

TEST_F(GraphicDrawing, FramesGetABrushScaledToThePlacement) {
    // A frame of 0x0800 x 16 in a 100 by 100 drawing, in a 200 by 100 placement; the first item
    // closed (flag 4), the second open.
    Typegraphic form = Form(GraphicWriter(100, 100, {"a"})
                                .Item(7, 0x0800, {5, 17}, Box(0, 0, 0x8000, 0x8000))
                                .Item(2, 0x0800, {6}, Box(0, 0, 0x8000, 0x8000))
                                .Bytes());
    EXPECT_EQ(DrawGraphic(&form), 0);
    // 0x0800 x 16 is 0x8000, half of the width. The drawing is 100 wide once fitted into the 200
    // by 100 placement, so the brush is 50: 0x8000 x 100 / 65536.
    const UInt32 brush = BuildBrushSize(UInt16((0x8000u * 100) >> 16));
    const std::string pair = Screen(5) + "/" + Screen(17);
    EXPECT_THAT(RecordingDevice::log,
                ::testing::Contains("pathStart " + pair + " " + std::to_string(brush) + " 1"));
    // Flag 1 fills and 2 frames. The second item has no 1, so its fill is logged as 0; the last
    // number is 1 for a closed path and 0 for an open one.
    EXPECT_THAT(RecordingDevice::log, ::testing::Contains("pathStart 0/" + Screen(6) + " " +
                                                          std::to_string(brush) + " 0"));
    EXPECT_THAT(PathColors(), ElementsAre(pair, "0/" + Screen(6)));
}

TEST_F(GraphicDrawing, PresetColoursAreTakenInPairsInItemOrder) {
    // 23 words read as 92 single bytes, one colour each. The bytes 30 to 33 replace the colours of
    // the two items, fill first.
    UInt32 table[23] = {};
    UInt8* bytes = reinterpret_cast<UInt8*>(table);
    for (int i = 0; i < 8; ++i)
        bytes[i] = UInt8(30 + i);
    Typegraphic form = Form(GraphicWriter(100, 100, {"a"})
                                .Item(3, 1, {5, 6}, Box(0, 0, 0x8000, 0x8000))
                                .Item(3, 1, {7, 8}, Box(0, 0, 0x8000, 0x8000))
                                .Bytes(),
                            -1, 0x0800, table);
    EXPECT_EQ(DrawGraphic(&form), 0);
    EXPECT_THAT(PathColors(),
                ElementsAre(Screen(30) + "/" + Screen(31), Screen(32) + "/" + Screen(33)));
    EXPECT_EQ(wPresetColorIndex, 4);

    // Recording writes the colours as drawn into the same positions.
    UInt32 record[23] = {};
    wPresetColorIndex = 0;
    Typegraphic recorded = Form(GraphicWriter(100, 100, {"a"})
                                    .Item(1, 0, {5}, Box(0, 0, 0x8000, 0x8000))
                                    .Item(3, 1, {7, 8}, Box(0, 0, 0x8000, 0x8000))
                                    .Bytes(),
                                -1, 0x1000, record);
    EXPECT_EQ(DrawGraphic(&recorded), 0);
    const UInt8* written = reinterpret_cast<const UInt8*>(record);
    // An item takes two positions even when it has no frame: the first leaves 5 and 0, the second
    // 7 and 8, and the fifth byte is untouched.
    EXPECT_THAT(std::vector<UInt8>(written, written + 5), ElementsAre(5, 0, 7, 8, 0));
}

TEST_F(GraphicDrawing, PresetPositionsEndWithTheTable) {
    UInt32 table[23];
    std::fill(std::begin(table), std::end(table), 0x09090909u);
    // Both the preset and the recording bit are on: the colour recorded is the preset 9 and not
    // the item's 5, so the table must come out unchanged.
    graphicColorSpecial = 0x0800 | 0x1000;
    graphicPresetColors = table;
    // The last position: 23 x 4 = 92 bytes, numbered 0 to 91.
    wPresetColorIndex = 91;
    EXPECT_EQ(GraphicColorFunction(5), VexcolorScreenRGB(9));
    wPresetColorIndex = 92; // past the 23 entries: the item's own colour, nothing written
    EXPECT_EQ(GraphicColorFunction(5), VexcolorScreenRGB(5));
    EXPECT_TRUE(
        std::all_of(std::begin(table), std::end(table), [](UInt32 v) { return v == 0x09090909u; }));
}

TEST_F(GraphicDrawing, ColourWordTransformsInvertsOrLightens) {
    UInt32 transform[23];
    // Only the low byte is the colour; the 0xAB above it must be dropped. Entry i gives 100 + i.
    for (int i = 0; i < 23; ++i)
        transform[i] = 0xAB00u + UInt32(100 + i);
    graphicTransformColors = transform;
    struct Case {
        UInt16 special;
        UInt8 color;
        Vexcolor expected;
    };
    // The class is that of the colour's mono view, not of 40 itself, and classes count from 1, so
    // class n uses entry n - 1.
    const UInt16 greyClass = GraphicColorClass(UInt8(MonoviewVexcolor(40)));
    // 0x8000 transforms, 0x2000 inverts and 0x4000 lightens; with the last two together the
    // inverted colour is lightened, not the other way round.
    const Case cases[] = {
        {0, 40, 40},
        {0x8000, 40, Vexcolor(100 + greyClass - 1)},
        {0x8000 | 0x2000, 40, Vexcolor(100 + greyClass - 1)}, // the transform wins
        {0x2000, 40, InvertVexcolor(40)},
        {0x4000, 40, LightviewVexcolor(40)},
        {0x2000 | 0x4000, 40, LightviewVexcolor(InvertVexcolor(40))},
        {0x8000 | 0x2000, 0, 0}, // no colour stays none
    };
    for (const Case& c : cases) {
        graphicColorSpecial = c.special;
        EXPECT_EQ(GraphicColorFunction(c.color), VexcolorScreenRGB(c.expected)) << c.special;
    }
}

TEST_F(GraphicDrawing, MirrorsAcrossAndDown) {
    // An uneven triangle whose first point is the top left corner, so mirroring in either
    // direction moves that point.
    const std::vector<UInt8> bytes =
        GraphicWriter(100, 100, {"a"})
            .Item(1, 0, {5}, Polygon({{0, 0}, {0x4000, 0}, {0, 0x2000}}))
            .Bytes();
    auto firstMove = [&](UInt16 modifiers) {
        RecordingDevice::log.clear();
        Typegraphic form = Form(bytes);
        form.modifiers = modifiers;
        EXPECT_EQ(DrawGraphic(&form), 0);
        for (const std::string& line : RecordingDevice::log)
            if (line.rfind("moveto", 0) == 0) return line;
        return std::string();
    };
    const std::string plain = firstMove(0);
    const std::string across = firstMove(0x0200);
    const std::string down = firstMove(0x0001);
    EXPECT_NE(across, plain);
    EXPECT_NE(down, plain);
    // Mirrored across, the first point moves right and keeps its height; down, the reverse.
    auto coords = [](const std::string& line) {
        int x = 0, y = 0;
        std::sscanf(line.c_str(), "moveto %d %d", &x, &y);
        return std::pair{x, y};
    };
    EXPECT_GT(coords(across).first, coords(plain).first);
    EXPECT_EQ(coords(across).second, coords(plain).second);
    EXPECT_EQ(coords(down).first, coords(plain).first);
    EXPECT_GT(coords(down).second, coords(plain).second);
}

// The drawing keeps its proportions; the alignment places it in the spare room or stretches it.
TEST(GraphicCell, KeepsProportionsAndAlignsByTheAlignmentByte) {
    struct Case {
        UInt16 width, height; // of the drawing
        UInt8 alignment;
        UInt16 sourceWidth, sourceHeight, x, y;
    };
    const Placement placement = MakeFrame(200, 100, 0, 0);
    // The drawing measures 256 each way and the source is the placement in that measure. 100 by
    // 100 in 200 by 100 gives 512 across, so 256 is spare: x is 0, 128 or 256 for a high digit of
    // 0, 1 or 2, and 3 centres like 1. The low digit does the same down. 0x54 and 0x14 stretch
    // instead, leaving nothing spare. Width 1 gives 200 x 256 = 51200, and (51200 - 256) / 2 =
    // 25472.
    const Case cases[] = {
        {100, 100, 0x00, 512, 256, 0, 0},     {100, 100, 0x11, 512, 256, 128, 0},
        {100, 100, 0x21, 512, 256, 256, 0},   {100, 100, 0x54, 256, 256, 0, 0},
        {100, 100, 0x31, 512, 256, 128, 0},   {400, 100, 0x11, 256, 512, 0, 128},
        {400, 100, 0x12, 256, 512, 0, 256},   {400, 100, 0x10, 256, 512, 0, 0},
        {400, 100, 0x14, 256, 256, 0, 0},     {200, 100, 0x11, 256, 256, 0, 0},
        {0, 100, 0x11, 51200, 256, 25472, 0}, // no width: read as 1
    };
    for (const Case& c : cases) {
        // Must come first: PositionGraphicCell is given no sizes and works on the source left
        // here.
        SetGraphicMappingSource(c.width, c.height, &placement);
        MappingData mapping;
        PositionGraphicCell(&mapping, c.alignment);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                                 std::to_string(c.alignment);
        EXPECT_EQ(vectorSource.width, c.sourceWidth) << name;
        EXPECT_EQ(vectorSource.height, c.sourceHeight) << name;
        EXPECT_EQ(mapping.xStart, c.x) << name;
        EXPECT_EQ(mapping.yStart, c.y) << name;
        EXPECT_EQ(mapping.cellWidth, 256);
        EXPECT_EQ(mapping.outlineHeight, 256);
    }
}

TEST_F(GraphicDrawing, UpdateRedrawsByWhatChanged) {
    // Set 0 uses colour 0 (class 0), set 1 does not.
    const std::vector<UInt8> bytes =
        GraphicWriter(100, 100, {"a", "b"}).Item(1, 0, {0, 5}, Box(0, 0, 0x8000, 0x8000)).Bytes();
    // Level 0 leaves nothing to draw, so what UpdateGraphic puts in doLevel comes from the
    // comparison alone.
    const Typegraphic base = Form(bytes, 0);
    struct Case {
        const char* change;
        void (*apply)(Typegraphic*);
        SInt16 level;
    };
    // A change that moves or reshapes the drawing gives -2; a change of colour set alone gives -4
    // when the new set paints the item.
    const Case cases[] = {
        {"nothing", [](Typegraphic*) {}, 0},
        {"placement", [](Typegraphic* g) { g->placement.pivot.x += 1; }, -2},
        {"modifiers", [](Typegraphic* g) { g->modifiers = 0x200; }, -2},
        {"shape", [](Typegraphic* g) { g->shape.reserved = 3; }, -2},
        {"alignment", [](Typegraphic* g) { g->alignment = 0x54; }, -2},
        {"to a set of colour", [](Typegraphic* g) { g->colorSet = 1; }, -4},
    };
    for (const Case& c : cases) {
        Typegraphic fresh = base;
        c.apply(&fresh);
        EXPECT_EQ(UpdateGraphic(&fresh, &base), 0);
        EXPECT_EQ(fresh.doLevel, c.level) << c.change;
    }
    // A set that uses no colour where the previous did not needs a new drawing.
    Typegraphic previous = base, fresh = base;
    // The item had colour 5 before and has colour 0 now, so what was painted has to go, which
    // drawing over it cannot do.
    previous.colorSet = 1;
    UpdateGraphic(&fresh, &previous);
    EXPECT_EQ(fresh.doLevel, -2);
    // The do level only rises.
    fresh = base;
    // Nothing changed, which alone would give 0, but a drawing already asked for is kept.
    fresh.doLevel = -1;
    UpdateGraphic(&fresh, &base);
    EXPECT_EQ(fresh.doLevel, -1);

    Rect bounds, expected;
    int grew = 7;
    EXPECT_EQ(BoundGraphic(&grew, &bounds, &base), 0);
    BoundPlacement(&expected, base.placement);
    EXPECT_EQ(grew, 0);
    EXPECT_EQ(std::memcmp(&bounds, &expected, sizeof bounds), 0);
}

} // namespace
