// The entry functions of messages, graphics and symbols: drawn through the offscreen device into
// the reference images (the graphics and the symbol into the same images as their readers draw
// them), bounded around what they drew, pre-charted, and their do levels after an edit.

#include "Drawlib/v_object_entry.h"

#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_chart.h"
#include "Drawlib/v_effect_code.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_psd_graphic.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"

#include "MessageTestSupport.h"
#include "Support/CaseNames.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace placed_drawings;

// The message and symbol records store a pointer to this table, so it needs static lifetime: a
// record may be drawn after the function that built it has returned.
constexpr UInt32 kColours[23] = {0,     0,      kRed, kBlack, kBlue, kGreen, kBlack, kBlue,
                                 kBlue, kGreen, kRed, kBlack, kBlue, kGreen, kBlack, kBlue,
                                 kBlue, kGreen, kRed, kBlack, kBlue, kGreen, kBlack};

// Fixture for the tests of all three object kinds. It fills the global
// installedTypeObjectFunctions table, builds records and owns the handles collected in mHandles,
// so a test that pushes a handle there must not dispose it as well.
class EntryFunctions : public ScreenDeviceTest {
protected:
    // The base class is set up first. A test that wants other readers or drawers overwrites the
    // table entries after this has run, as GraphicFormat does.
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallGraphicFunctions();
        InstallPsdStudioFunction();
        // The messages are set in the scripted box font.
        installedTypeObjectFunctions.messageFunction = &MessageTest::ScriptedFoundry;
    }
    // Runs in the reverse order of SetUp: the handles go first, then the function table, then the
    // device of the base class.
    void TearDown() override {
        for (Handle h : mHandles)
            DisposeHandle(h);
        // The table is global, so a reader installed by one test would otherwise still be in place
        // for the next.
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }

    // The tests ignore the returned world and read the pixels through mWorld.
    DeviceWorld& OpenCanvas() {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        return Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    }

    // A handle of the bytes, freed at the end.
    Handle Keep(const std::vector<UInt8>& bytes) {
        // An empty vector gives a handle to a block of size 0. The copy is skipped then, because
        // data() of an empty vector may be null and memcpy must not be given a null pointer.
        Handle h = NewHandle(Size(bytes.size()));
        if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
        mHandles.push_back(h);
        return h;
    }
    // Bit 7 of the state byte returned by HGetState is the lock bit, so the mask 0x80 leaves out
    // the other handle flags.
    static bool Locked(Handle h) { return (HGetState(h) & 0x80) != 0; }

    // A plain message of the text, centred on the canvas, to be drawn from scratch.
    VexMessage Message(const char* text) {
        // ScriptedText() is one shared setting, so it holds the text of the latest Message call,
        // not that of each record.
        MessageTest::ScriptedText() = text;
        VexMessage m{};
        // The frame is made at (0, 0) and then centred on (80, 50), the pixel that UnopenedMessage
        // later checks for being untouched.
        m.placement = MakeFrame(140, 56, 0, 0);
        CenterPlacement(&m.placement, {80, 50});
        // The length leaves out the terminating zero, so "Box it" gives 6 and "" gives 0. The
        // record keeps the caller's pointer, so the text has to outlive it; the tests pass string
        // literals.
        m.textLength = UInt16(std::strlen(text));
        m.text = text;
        // The font record is the fixture's own aligned buffer. Its address is what marks two
        // messages as being in the same font.
        m.font = reinterpret_cast<PolyFont*>(mFontBytes);
        m.fontKind = kTrueTypeFontKind;
        m.rowScale = 1024;
        m.spaceScale = 1024;
        m.fontStretch = 1024;
        m.outlineDiameter = 400;
        m.alignment = 0x11;
        CannedEffectData(&m.effect, kPlainEffects, kTextObjectClass);
        m.colorTable = kColours;
        m.doLevel = -1;
        return m;
    }

    // Every pixel drawn on the canvas lies within the bounds, and something was drawn.
    void ExpectDrawingWithin(const Rect& bounds) {
        // Scans the canvas row by row and takes each pixel that is not white as drawn.
        int inked = 0;
        for (SInt16 v = kCanvas.top; v < kCanvas.bottom; ++v)
            for (SInt16 h = kCanvas.left; h < kCanvas.right; ++h) {
                if (mWorld->At(h, v) == 0xFFFFFF) continue;
                ++inked;
                // The right and bottom edges are exclusive, as in a QuickDraw rectangle. The
                // assertion leaves this helper at the first stray pixel, which avoids one failure
                // per pixel but also skips the count below.
                ASSERT_TRUE(h >= bounds.left && h < bounds.right && v >= bounds.top &&
                            v < bounds.bottom)
                    << h << "," << v;
            }
        // Without a minimum a blank canvas would pass, since no pixel would lie outside the
        // bounds.
        EXPECT_GT(inked, 100);
    }

    // Disposed in TearDown. Charts handed back by the entry functions are pushed here too.
    std::vector<Handle> mHandles;
    // Aligned to 8 because its address is cast to PolyFont*.
    alignas(8) UInt8 mFontBytes[16] = {};
};

// Draws first and bounds second with the same record, so the bounds are taken from a record that
// already has its chart and a do level of 0.
TEST_F(EntryFunctions, AMessageIsDrawnAndBoundedAroundWhatItDrew) {
    OpenCanvas();
    VexMessage record = Message("Box it");
    ASSERT_EQ(VextypeDrawMessage(nullptr, 1, &record), 0);
    // Message started the level at -1; the successful draw moved it to 0.
    EXPECT_EQ(record.doLevel, 0);
    ASSERT_NE(record.chart, nullptr); // charted and handed back
    // The chart now belongs to the caller of the entry function, so the fixture takes it over for
    // disposal.
    mHandles.push_back(record.chart);
    reference_images::CompareWithReference(*mWorld, "entry_message");
    Rect bounds;
    EXPECT_EQ(VextypeBoundMessage(&bounds, &record), 0);
    ExpectDrawingWithin(bounds);
}

// No canvas is opened here: pre-charting is called without a device to draw on.
TEST_F(EntryFunctions, PreChartingWritesTheFittedMessageBack) {
    VexMessage record = Message("AB AB");
    // A length of 4000 is far more than the short text needs, so the shrinking shows as a smaller
    // length while the breadth must stay at 100.
    record.placement = MakeFrame(4000, 100, 0, 0);
    record.alignment = 0x41;
    ASSERT_EQ(VextypePreChartMessage(&record, kChartShrinkWidth | kChartPointSize), 0);
    ASSERT_NE(record.chart, nullptr);
    mHandles.push_back(record.chart);
    EXPECT_LT(record.placement.length, 4000);
    EXPECT_EQ(record.placement.breadth, 100);
    // The record starts value-initialized with a point size of 0, so a positive value must have
    // been written back by the call.
    EXPECT_GT(record.pointSize, 0);
    EXPECT_EQ(record.alignment, 0x41); // the record's own alignment is not written back

    // Charting that fails after the open still writes the do level back.
    VexMessage empty = Message("");
    // The empty text gives the code 17, yet the level goes from -1 to 0. That differs from a
    // message that cannot be opened, whose level stays -1.
    EXPECT_EQ(VextypePreChartMessage(&empty, kChartPointSize), 17);
    EXPECT_EQ(empty.doLevel, 0);
}

// font says whether the record keeps its font pointer, and result is the code expected from both
// drawing and pre-charting.
struct UnopenedCase {
    const char* name;
    bool font;
    UInt16 fontKind;
    UInt16 result;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name instead
// of dumping its bytes. The other case types have one for the same reason.
void PrintTo(const UnopenedCase& c, std::ostream* os) {
    *os << c.name;
}

class UnopenedMessage : public EntryFunctions, public testing::WithParamInterface<UnopenedCase> {};

// A message that cannot be opened is neither drawn nor charted and its record is left as it was.
TEST_P(UnopenedMessage, LeavesItsRecordAsItWas) {
    const UnopenedCase& c = GetParam();
    OpenCanvas();
    UInt8 someChart = 0;
    // The address of a local byte serves as a recognizable handle that the test merely compares.
    // It did not come from NewHandle, so it must not be pushed to mHandles.
    const Handle chart = reinterpret_cast<Handle>(&someChart);
    // Pass 0 draws and pass 1 pre-charts. A new record is built for each pass, so changes made by
    // the first cannot hide in the second.
    for (int preChart = 0; preChart < 2; ++preChart) {
        VexMessage record = Message("Box");
        if (!c.font) record.font = nullptr;
        record.fontKind = c.fontKind;
        record.chart = chart;
        record.pointSize = 0;
        // Copied before the call, since the comparison below needs the placement as it was.
        const Placement placement = record.placement;
        EXPECT_EQ(preChart ? VextypePreChartMessage(&record, kChartPointSize)
                           : VextypeDrawMessage(nullptr, 1, &record),
                  c.result)
            << preChart;
        EXPECT_EQ(record.chart, chart);
        EXPECT_EQ(record.doLevel, -1);
        EXPECT_EQ(record.pointSize, 0);
        EXPECT_EQ(record.placement, placement);
    }
    // The message would be centred on this point; it must still be white after both passes.
    EXPECT_EQ(mWorld->At(80, 50), 0xFFFFFFu);
}

// The first case keeps the right font kind and lacks the font, giving 17. The second has a font of
// kind 1023, giving 3.
INSTANTIATE_TEST_SUITE_P(Messages, UnopenedMessage,
                         testing::Values(UnopenedCase{"no font", false, kTrueTypeFontKind, 17},
                                         UnopenedCase{"another font kind", true, 1023, 3}),
                         DescribedCaseName());

// edit changes the fresh record, a copy of the previous one, and doLevel is the level the update
// must then leave in it.
struct MessageEditCase {
    const char* name;
    std::function<void(VexMessage& fresh, PolyFont* otherFont)> edit;
    SInt16 doLevel;
};

void PrintTo(const MessageEditCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageEdit : public EntryFunctions, public testing::WithParamInterface<MessageEditCase> {};

// The update returns 0 for each of these edits, so its finding shows in the do level alone: -1 for
// another text or font, -2 for the same text moved.
TEST_P(MessageEdit, SetsTheFreshDoLevel) {
    const MessageEditCase& c = GetParam();
    VexMessage previous = Message("Box it");
    previous.doLevel = 0;
    // Copied after the level was set to 0, so both records start at 0 and a negative level must
    // come from the update.
    VexMessage fresh = previous;
    // Holds the same bytes as the fixture's font buffer, so the two fonts differ by address alone.
    // It is local, but the update runs before it goes out of scope.
    alignas(8) UInt8 otherFont[16] = {};
    c.edit(fresh, reinterpret_cast<PolyFont*>(otherFont));
    EXPECT_EQ(VextypeUpdateMessage(&fresh, &previous), 0);
    EXPECT_EQ(fresh.doLevel, c.doLevel);
}

// "Box at" is as long as "Box it", so textLength stays 6 and the difference has to be found in the
// characters. The longer text changes both the pointer and the length.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageEdit,
    testing::Values(
        MessageEditCase{"one character differs",
                        [](VexMessage& m, PolyFont*) { m.text = "Box at"; }, -1},
        MessageEditCase{"a longer text",
                        [](VexMessage& m, PolyFont*) {
                            m.text = "Box it!";
                            m.textLength = 7;
                        },
                        -1},
        MessageEditCase{"another font record", [](VexMessage& m, PolyFont* f) { m.font = f; }, -1},
        MessageEditCase{"no characters", [](VexMessage& m, PolyFont*) { m.text = nullptr; }, -1},
        // The same text in the same font: the message engine compares the rest.
        MessageEditCase{"the same text moved",
                        [](VexMessage& m, PolyFont*) {
                            m.text = "Box it"; // equal bytes elsewhere
                            m.placement.pivot.x += 5;
                        },
                        -2}),
    DescribedCaseName());

// The graphics of both vector formats drawn through the entry function come out as their readers
// draw them.
struct GraphicRenderCase {
    // Serves as the test's name and as the name of the reference image, so renaming a case also
    // changes the image it is compared with.
    const char* name;
    // A function rather than the bytes themselves, so the graphic is built when the test runs and
    // not while the cases are being registered.
    std::vector<UInt8> (*bytes)();
    UInt16 format;
    UInt16 colorSpecial;
};

void PrintTo(const GraphicRenderCase& c, std::ostream* os) {
    *os << c.name;
}

class GraphicEntryRender : public EntryFunctions,
                           public testing::WithParamInterface<GraphicRenderCase> {};

// Takes one graphic through drawing, image comparison and bounding with a single record. The draw
// must leave the data handle unlocked, and the bounds are checked against the pixels still on the
// canvas.
TEST_P(GraphicEntryRender, MatchesTheReaderRender) {
    const GraphicRenderCase& c = GetParam();
    OpenCanvas();
    VexGraphic record{};
    record.placement = MakeFrame(150, 90, 80, 50);
    record.graphicData = Keep(c.bytes());
    record.graphicFormat = c.format;
    record.colorSpecial = c.colorSpecial;
    record.alignment = 0x11;
    record.doLevel = -1;
    // Set to a value other than 0 so that the image depends on the entry function resetting this
    // global before it reads the graphic.
    wPresetColorIndex = 5; // each drawing starts at the first preset colour
    ASSERT_EQ(VextypeDrawGraphic(nullptr, 1, &record, nullptr), 0);
    EXPECT_EQ(record.doLevel, 0);
    EXPECT_FALSE(Locked(record.graphicData));
    reference_images::CompareWithReference(*mWorld, c.name);
    Rect bounds;
    EXPECT_EQ(VextypeBoundGraphic(&bounds, &record), 0);
    ExpectDrawingWithin(bounds);
}

INSTANTIATE_TEST_SUITE_P(
    BothVectorFormats, GraphicEntryRender,
    testing::Values(GraphicRenderCase{"coloured_graphic", &reference_graphics::ColouredGraphic, 253,
                                      0},
                    GraphicRenderCase{"psd_graphic", &reference_graphics::PsdShapes, 210, 1}),
    DescribedCaseName());

// What each graphic format is drawn by: readers and drawers answer codes of their own.
struct Call {
    // Filled by the four functions below. The readers leave record and clip null and note the
    // preset index; the drawers fill record and clip, and the test uses this to tell the two
    // groups apart.
    const char* by = nullptr;
    const void* data = nullptr;
    const VexGraphic* record = nullptr;
    RgnHandle clip = nullptr;
    UInt16 presetIndex = 0xFFFF;
};
// Global because the table holds plain function pointers, which carry no state. It must be cleared
// before a draw whose call is to be examined.
Call lastCall;

// Returns a nonzero code of its own, so the test can see that the entry function passes the
// reader's result on unchanged.
UInt16 PsdReader(GraphicData*, GraphicItemData*, Outline*, const void* graphic, UInt32, SInt16,
                 int) {
    lastCall = {"second format", graphic, nullptr, nullptr, wPresetColorIndex};
    return 40;
}
UInt16 VexReader(GraphicData*, GraphicItemData*, Outline*, const void* graphic, UInt32, SInt16,
                 int) {
    lastCall = {"own format", graphic, nullptr, nullptr, wPresetColorIndex};
    return 41;
}
// Notes the data pointer from the opened form but the record and clip as they were handed over, so
// the test can check all three.
UInt16 EPSDrawer(Typegraphic* form, VexGraphic* record, RgnHandle clip) {
    lastCall = {"EPS", form->graphicData, record, clip};
    return 50;
}
UInt16 BitmapDrawer(Typegraphic* form, VexGraphic* record, RgnHandle clip) {
    lastCall = {"bitmap", form->graphicData, record, clip};
    return 51;
}

struct FormatCase {
    const char* name;
    UInt16 format;
    const char* by;
    UInt16 result;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class GraphicFormat : public EntryFunctions, public testing::WithParamInterface<FormatCase> {};

// Replaces the table entries with the recording functions, draws one record and checks who was
// called, with what data and with which result.
TEST_P(GraphicFormat, IsDrawnByItsReaderOrDrawer) {
    const FormatCase& c = GetParam();
    installedTypeObjectFunctions.psdStudio = &PsdReader;
    installedTypeObjectFunctions.vexStudio = &VexReader;
    installedTypeObjectFunctions.epsDrawer = &EPSDrawer;
    installedTypeObjectFunctions.bitmapDrawer = &BitmapDrawer;
    OpenCanvas();
    VexGraphic record{};
    record.placement = MakeFrame(150, 90, 80, 50);
    record.graphicData = Keep({1, 2, 3, 4});
    record.graphicFormat = c.format;
    record.doLevel = -1;
    // Owned by the test and disposed below; the last draw therefore passes no clip.
    RgnHandle clip = NewRgn();
    lastCall = {};
    wPresetColorIndex = 7;
    EXPECT_EQ(VextypeDrawGraphic(nullptr, 1, &record, clip), c.result);
    EXPECT_STREQ(lastCall.by, c.by);
    // Dereferencing the handle after the draw gives the same address as long as the block has not
    // moved.
    EXPECT_EQ(lastCall.data, *record.graphicData); // the locked bytes
    if (lastCall.record != nullptr) {
        EXPECT_EQ(lastCall.record, &record);
        EXPECT_EQ(lastCall.clip, clip);
    } else {
        // The index was set to 7 before the draw, so 0 here shows that it was reset before the
        // reader ran.
        EXPECT_EQ(lastCall.presetIndex, 0);
    }
    EXPECT_FALSE(Locked(record.graphicData));
    DisposeRgn(clip);

    // Without drawers installed the EPS and bitmap formats are not drawn.
    installedTypeObjectFunctions.epsDrawer = nullptr;
    installedTypeObjectFunctions.bitmapDrawer = nullptr;
    // lastCall still describes the first draw. A non-null record means the format went to a
    // drawer, and with both drawers removed such a format gives 7.
    if (lastCall.record != nullptr) {
        EXPECT_EQ(VextypeDrawGraphic(nullptr, 1, &record, nullptr), 7);
    }
}

// The cases sit on both sides of the range limits: 209 goes to the own reader, 210 to 225 to the
// second format, 226 to 252 to the bitmap drawer and 253 to the own reader again.
INSTANTIATE_TEST_SUITE_P(Formats, GraphicFormat,
                         testing::Values(FormatCase{"EPS", 200, "EPS", 50},
                                         FormatCase{"own format below", 209, "own format", 41},
                                         FormatCase{"second format", 210, "second format", 40},
                                         FormatCase{"second format last", 225, "second format", 40},
                                         FormatCase{"first bitmap", 226, "bitmap", 51},
                                         FormatCase{"last bitmap", 252, "bitmap", 51},
                                         FormatCase{"own format", 253, "own format", 41}),
                         DescribedCaseName());

// The value-initialized record has a null graphicData. The draw gives 17 and leaves the level at
// -1, so the graphic still counts as not drawn.
TEST_F(EntryFunctions, AGraphicWithNeitherDataNorImageIsNotDrawn) {
    OpenCanvas();
    VexGraphic record{};
    record.placement = MakeFrame(150, 90, 80, 50);
    record.doLevel = -1;
    EXPECT_EQ(VextypeDrawGraphic(nullptr, 1, &record, nullptr), 17);
    EXPECT_EQ(record.doLevel, -1);
}

// The do level of a graphic after an edit; the previous record shows the own-format graphic
// with the colour set 0 and no transform colours, both drawn already.
struct GraphicEditCase {
    // edit receives both records, because some cases need the previous one changed too, and an
    // empty handle for the cases about other or unlockable data.
    const char* name;
    std::function<void(VexGraphic& fresh, VexGraphic& previous, Handle other)> edit;
    UInt16 result;
    SInt16 doLevel;
};

void PrintTo(const GraphicEditCase& c, std::ostream* os) {
    *os << c.name;
}

class GraphicEdit : public EntryFunctions, public testing::WithParamInterface<GraphicEditCase> {};

// Seventeen nonzero colours. An entry of 0 counts as no colour, which is what sets
// kOneTransformNone apart from kOneTransformChanged.
constexpr UInt32 kTransforms[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

// Both records start with the same data handle, colour table and level 0, then the case edits
// them. The table has no effect at first because colorSpecial is 0.
TEST_P(GraphicEdit, SetsTheFreshDoLevel) {
    const GraphicEditCase& c = GetParam();
    VexGraphic previous{};
    previous.placement = MakeFrame(150, 90, 80, 50);
    previous.graphicData = Keep(reference_graphics::ColouredGraphic());
    previous.graphicFormat = 253;
    previous.colorTable = kTransforms;
    previous.doLevel = 0;
    VexGraphic fresh = previous;
    Handle empty = NewEmptyHandle(); // a handle that holds no block cannot be locked
    mHandles.push_back(empty);
    c.edit(fresh, previous, empty);
    EXPECT_EQ(VextypeUpdateGraphic(&fresh, &previous), c.result);
    EXPECT_EQ(fresh.doLevel, c.doLevel);
    EXPECT_FALSE(Locked(fresh.graphicData));
}

constexpr UInt32 kNoTransforms[17] = {};
// Differs from kTransforms in the fourth entry, 40 instead of 4; the next table has 0 in that
// place.
constexpr UInt32 kOneTransformChanged[17] = {1,  2,  3,  40, 5,  6,  7,  8, 9,
                                             10, 11, 12, 13, 14, 15, 16, 17};
constexpr UInt32 kOneTransformNone[17] = {1,  2,  3,  0,  5,  6,  7,  8, 9,
                                          10, 11, 12, 13, 14, 15, 16, 17};

// As signed 16-bit values 0xFFFC is -4 and 0xFFFE is -2. A change of colours that the drawn
// graphic can take over gives -4, while other data, an absent colour set or a missing transform
// colour gives -2.
INSTANTIATE_TEST_SUITE_P(
    Graphics, GraphicEdit,
    testing::Values(
        GraphicEditCase{"nothing changed", [](VexGraphic&, VexGraphic&, Handle) {}, 0, 0},
        // The fresh data is not even opened: an unlockable handle gives no code.
        GraphicEditCase{"other data",
                        [](VexGraphic& f, VexGraphic&, Handle other) { f.graphicData = other; }, 0,
                        -2},
        GraphicEditCase{"data that cannot be locked",
                        [](VexGraphic& f, VexGraphic& p, Handle other) {
                            // Both records get the empty handle, so the data counts as the same
                            // and the update goes on to open it. That fails with 13.
                            f.graphicData = p.graphicData = other;
                        },
                        13, -2},
        GraphicEditCase{"reversed colours",
                        [](VexGraphic& f, VexGraphic&, Handle) { f.colorSpecial = 0x2000; }, 0,
                        SInt16(0xFFFC)},
        // A colour set the graphic does not have is a new drawing.
        GraphicEditCase{"another colour set",
                        [](VexGraphic& f, VexGraphic&, Handle) { f.colorSpecial = 1; }, 0,
                        SInt16(0xFFFE)},
        GraphicEditCase{"transform colours with one none",
                        [](VexGraphic& f, VexGraphic&, Handle) {
                            f.colorSpecial = 0x8000;
                            f.colorTable = kOneTransformNone;
                        },
                        0, SInt16(0xFFFE)},
        GraphicEditCase{"transform colours on a graphic laid out again",
                        [](VexGraphic& f, VexGraphic&, Handle) {
                            // The fresh level is already -1 here, and the update must not replace
                            // it with the -2 that missing transform colours give otherwise.
                            f.colorSpecial = 0x8000;
                            f.colorTable = kNoTransforms;
                            f.doLevel = -1;
                        },
                        0, -1},
        GraphicEditCase{"transform colours all set",
                        [](VexGraphic& f, VexGraphic&, Handle) { f.colorSpecial = 0x8000; }, 0,
                        SInt16(0xFFFC)},
        GraphicEditCase{"one transform colour changed",
                        [](VexGraphic& f, VexGraphic& p, Handle) {
                            // Both records use transform colours, so the two tables are compared;
                            // 40 against 4 is a change of colour alone.
                            f.colorSpecial = p.colorSpecial = 0x8000;
                            f.colorTable = kOneTransformChanged;
                        },
                        0, SInt16(0xFFFC)},
        GraphicEditCase{"one transform colour now none",
                        [](VexGraphic& f, VexGraphic& p, Handle) {
                            f.colorSpecial = p.colorSpecial = 0x8000;
                            f.colorTable = kOneTransformNone;
                        },
                        0, SInt16(0xFFFE)},
        GraphicEditCase{
            "the same transform colours",
            [](VexGraphic& f, VexGraphic& p, Handle) { f.colorSpecial = p.colorSpecial = 0x8000; },
            0, 0},
        // A record that asks for transform colours without a table has none of them.
        GraphicEditCase{"transform colours without a table",
                        [](VexGraphic& f, VexGraphic&, Handle) {
                            f.colorSpecial = 0x8000;
                            f.colorTable = nullptr;
                        },
                        0, SInt16(0xFFFE)}),
    DescribedCaseName());

class SymbolEntry : public EntryFunctions {
protected:
    // Makes a new data handle on each call, kept by the fixture, with the symbol centred on (80,
    // 50) like the messages.
    VexSymbol House() {
        VexSymbol record{};
        record.placement = MakeFrame(120, 80, 0, 0);
        CenterPlacement(&record.placement, {80, 50});
        record.graphicData = Keep(reference_graphics::House());
        record.outlineDiameter = 400;
        CannedEffectData(&record.effect, kLayerEffects, kSymbolObjectClass);
        record.colorTable = kColours;
        record.alignment = 0x11;
        record.doLevel = -1;
        return record;
    }
};

// A symbol drawn through the entry function comes out as the symbol drawing draws it.
TEST_F(SymbolEntry, IsDrawnAndBoundedAroundWhatItDrew) {
    OpenCanvas();
    VexSymbol record = House();
    ASSERT_EQ(VextypeDrawSymbol(nullptr, 1, &record), 0);
    EXPECT_EQ(record.doLevel, 0);
    EXPECT_FALSE(Locked(record.graphicData));
    reference_images::CompareWithReference(*mWorld, "symbol_layers");
    Rect bounds;
    EXPECT_EQ(VextypeBoundSymbol(&bounds, &record), 0);
    ExpectDrawingWithin(bounds);
}

// Three separate edits, each starting from a copy of the previous record so that they do not add
// up.
TEST_F(SymbolEntry, AnEditSetsTheFreshDoLevel) {
    VexSymbol previous = House();
    previous.doLevel = 0;
    VexSymbol fresh = previous;
    // The same bytes in another handle: the level becomes -2, so the handle decides and not its
    // contents.
    fresh.graphicData = Keep(reference_graphics::House());
    EXPECT_EQ(VextypeUpdateSymbol(&fresh, &previous), 0);
    EXPECT_EQ(fresh.doLevel, -2);
    // The same graphic moved: the message engine's comparison of the two.
    fresh = previous;
    fresh.placement.pivot.x += 5;
    EXPECT_EQ(VextypeUpdateSymbol(&fresh, &previous), 0);
    EXPECT_EQ(fresh.doLevel, -2);
    fresh = previous;
    // Halving the outline diameter from 400 to 200 gives -1, a lower demand on what can be reused
    // than the -2 of a move.
    fresh.outlineDiameter = 200;
    EXPECT_EQ(VextypeUpdateSymbol(&fresh, &previous), 0);
    EXPECT_EQ(fresh.doLevel, -1);
}

} // namespace
