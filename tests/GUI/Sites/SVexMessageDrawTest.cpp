// The drawing structure of text sites: the library record filled from the site and its
// current text with the fields expanded, the font found in the registry, and texts drawn
// through the offscreen device.

#include "GUI/Sites/SVexMessage.h"

#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SSite.h"

#include "TrueTypeGlue/TableGlyphCache.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_placement_edit.h"
#include "Drawlib/v_typefunctions.h"

#include "Platform/Text/DateTimeUtils.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace placed_drawings;

// Above the largest SInt32, so the cast made for TimeString turns it negative with the same 32
// bits; as hexadecimal it fills exactly eight digits.
constexpr UInt32 kNewYear2025 = 3818448000u + 14 * 3600; // 1 January 2025, 14:00

// The bytes of the literal with its NUL.
template <size_t N> std::string Message(const char (&text)[N]) {
    // N counts the terminator: Message("Hi") is three bytes and Message("") is one. Passing the
    // length keeps the NUL, which building from the pointer alone would drop.
    return std::string(text, N);
}

// Builds text sites by hand, turns them into drawing structures and looks at the record, the site
// or the canvas afterwards. Build fills a record without needing a canvas; the tests that draw
// call OpenCanvas first. The glyph cache and the type functions are installed globally, so
// TearDown has to take them out again.
class TextStructures : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallFoundryGlyphCache(&mCache);
        InstallTrueTypeFoundry();
        InstallMessageFunction();
        mSans = SFontRegistry::SetFontFM(TrueTypeTest::FontRef(TrueTypeTest::kDejaVuSans), nullptr);
        mSans->fPolyFont.fontType = FourCC("sfnt");
        std::strcpy(mSans->fPolyFont.fontName, TrueTypeTest::kDejaVuSans);
        // The table lists this one font, which is also the default, so a test can tell a lookup by
        // name from the fallback by changing either.
        mRegistry.GetFontTable() = {mSans};
        mRegistry.SetDefaultFont(mSans);
    }
    // The installed cache is a member of the fixture and dies with it after this method; left
    // installed, the pointer would dangle into the next test.
    void TearDown() override {
        InstallFoundryGlyphCache(nullptr);
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }

    DeviceWorld& OpenCanvas(DeviceWorld::Mode mode = DeviceWorld::kQuickDraw) {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        return Open(kOffscreenDevice, kCanvas, mode, &flags);
    }

    // A text site of the message block (copied), framed length by breadth about the point.
    static HORef<SSite> Text(const std::string& message, UInt16 length = 140, UInt16 breadth = 60,
                             APoint centre = {80, 50}) {
        HORef<SSite> site =
            new SSite(kTextSite, 0, APoint{0, 0}, length, breadth, 1, TrueTypeTest::kDejaVuSans);
        Site& s = site->GetSite();
        // The frame is made about the origin and then moved, replacing the placement the
        // constructor was given. With the defaults, a length of 140 and a breadth of 60 about (80,
        // 50) cover 10 to 150 across and 20 to 80 down.
        s.placement = MakeFrame(length, breadth, 0, 0);
        CenterPlacement(&s.placement, centre);
        // With the flag off only the current record, one of the parts between tabs, is the text.
        site->SetAllLabels(0);
        // The block is handed over to the site and not disposed of here.
        Handle block = NewHandle(Size(message.size()));
        std::memcpy(*block, message.data(), message.size());
        site->AdoptMiscMessage(block);
        // In the site's units, where 45 stand for 8 of the layout's: 1440 * 8 / 45 = 256.
        site->SetMiscPointSize(1440);
        return site;
    }

    // Gives a bare pointer that the caller must put in an HORef, or null if the structure built is
    // not a message. Without values the merge fields have nothing to expand to.
    static SVexMessage* Build(SSite& site, UInt16 options = 0, VexoutType output = 1,
                              const MergeFieldList* values = nullptr) {
        return dynamic_cast<SVexMessage*>(SVexStruct::BuildVexStructure(
            &site.GetSite(), values, options, output, CGImageAutoRef(), nullptr));
    }
    // Source and destination are the same rectangle, so sizes and positions come through at scale
    // one. A test that wants scaling changes the destination only.
    static Mapping Unmapped() {
        Mapping mapping{};
        mapping.source = kCanvas;
        mapping.rotangle.rect = kCanvas;
        return mapping;
    }
    // The structure is released on return, so what a test checks afterwards is what drawing left
    // in the site or on the canvas. A failed ASSERT leaves this helper only; the calling test goes
    // on.
    void Draw(SSite& site, const MergeFieldList* values = nullptr) {
        HORef<SVexStruct> structure = Build(site, 0x0030, 1, values);
        ASSERT_NE(structure, nullptr);
        ASSERT_FALSE(structure->DontDraw());
        structure->Draw(nullptr, Unmapped());
    }

    TrueTypeTest::TableGlyphCache mCache;
    SFontRegistry mRegistry{144, SFontRegistry::kEmptyTable};
    HORef<SPolyFont> mSans = nullptr;
};

TEST_F(TextStructures, RecordTakesTheCurrentRecordExpandedAndTheSitesFont) {
    HORef<SSite> site = Text(Message("first\tDear \x01M01\nfriend"));
    // Records count from 0, so 1 picks the part after the tab.
    site->SetCurrentRecord(1);
    const MergeFieldList values = {new std::string("Ann")};
    HORef<SVexStruct> built = Build(*site, 0x0010, 1, &values);
    const VexMessage& record = dynamic_cast<SVexMessage&>(*built).Record();
    EXPECT_STREQ(record.text, "Dear Ann\rfriend");
    // "Dear Ann" is 8 characters, the return that replaces the newline 1 and "friend" 6; the NUL
    // is not counted.
    EXPECT_EQ(record.textLength, 15);
    EXPECT_EQ(record.font, &mSans->fPolyFont);
    EXPECT_EQ(record.fontKind, 1024);
    EXPECT_EQ(record.pointSize, 1440); // the site's, asked for by the options
    EXPECT_EQ(record.rowScale, 1126);
    EXPECT_EQ(record.spaceScale, 1024);
    EXPECT_EQ(record.fontStretch, 1024);
    EXPECT_EQ(record.outlineDiameter, 256);
    EXPECT_EQ(record.abortFunction, &SVexStruct::CheckAbortDrawing);
    EXPECT_FALSE(built->DontDraw());

    // With the all-labels flag the whole block is the text.
    site->SetAllLabels(1);
    // This releases the first structure, and with it what the earlier reference named, hence a new
    // one below. No values are passed, so the merge field vanishes, while the tab stays as part of
    // the text.
    built = Build(*site, 0x2004);
    const VexMessage& all = dynamic_cast<SVexMessage&>(*built).Record();
    EXPECT_STREQ(all.text, "first\tDear \rfriend");
    EXPECT_EQ(all.pointSize, 1440);
    EXPECT_EQ(all.outlineDiameter, 0);
    EXPECT_EQ(all.doLevel, -1);
}

TEST_F(TextStructures, NothingToDrawWithoutTextOrFont) {
    HORef<SSite> empty = Text(Message(""));
    empty->AdoptMiscMessage(nullptr);
    EXPECT_TRUE(HORef<SVexStruct>(Build(*empty))->DontDraw());

    // A name that is not listed takes the default font.
    HORef<SSite> site = Text(Message("Hi"));
    site->SetMiscFontName("Nowhere Gothic");
    // A known level, so that the checks below can tell a build that leaves it alone from one that
    // resets it to 0xFFFF.
    site->SetDoLevel(0);
    EXPECT_FALSE(HORef<SVexStruct>(Build(*site))->DontDraw());
    EXPECT_EQ(site->DoLevel(), 0);

    // Without any font the site is redone from scratch at point size 0.
    mRegistry.GetFontTable().clear();
    // Emptying the table is not enough: the default would still be found, as it was for the
    // unlisted name above.
    mRegistry.SetDefaultFont(nullptr);
    EXPECT_TRUE(HORef<SVexStruct>(Build(*site))->DontDraw());
    EXPECT_EQ(site->DoLevel(), 0xFFFF);
    EXPECT_EQ(site->MiscPointSize(), 0);
}

TEST_F(TextStructures, LayoutPointsAndTheMappedPointSize) {
    HORef<SSite> site = Text(Message("Hi"));
    HORef<SVexStruct> built = Build(*site, 0, -1);
    SVexMessage& message = dynamic_cast<SVexMessage&>(*built);
    EXPECT_EQ(message.CalcLayoutPoints(), 256);
    Mapping half = Unmapped();
    // Half the canvas each way, so the layout size goes from 256 to 128 and the frame's length
    // from 140 to 70.
    half.rotangle.rect = {0, 0, 50, 80};
    EXPECT_EQ(message.MapTextForDrawing(half), 0);
    EXPECT_EQ(message.Record().pointSize, 128);
    EXPECT_EQ(message.Record().placement.length, 70);
}

TEST_F(TextStructures, FittedPointSizeComesBackInTheSitesUnits) {
    OpenCanvas();
    HORef<SSite> site = Text(Message("Hello"));
    HORef<SVexStruct> built = Build(*site);
    SVexMessage& message = dynamic_cast<SVexMessage&>(*built);
    const UInt16 fitted = message.CalcPrechartPointSize();
    EXPECT_GT(fitted, 0);
    // Back from layout units to the site's: 256 * 45 / 8 gives 1440, and the shift drops any
    // fraction.
    EXPECT_EQ(fitted, UInt16((UInt32(message.Record().pointSize) * 45) >> 3));
    // The chart the library made for it is the site's now, and goes with the site.
    EXPECT_NE(message.Record().chart, nullptr);
    EXPECT_EQ(site->GetSite().kind.text.chart, message.Record().chart);
}

// Fitting lays the text out afresh, which disposes of the chart the site held: the site must
// hold the new one (a dangling chart would be freed twice with the site).
TEST_F(TextStructures, FittingTheFrameGivesTheSiteTheNewChart) {
    OpenCanvas();
    HORef<SSite> site = Text(Message("Hello"));
    // Drawing first gives the site a chart, so the first fit already has an old one to replace;
    // the second fit replaces the one left by the first.
    Draw(*site);
    ASSERT_NE(site->GetSite().kind.text.chart, nullptr);
    for (int fit = 0; fit < 2; ++fit) {
        HORef<SVexStruct> built = Build(*site, 0x2010);
        SVexMessage& message = dynamic_cast<SVexMessage&>(*built);
        if (fit == 0)
            message.FitFrame();
        else
            message.PrechartPointSize();
        EXPECT_EQ(site->GetSite().kind.text.chart, message.Record().chart) << fit;
        EXPECT_NE(message.Record().chart, nullptr) << fit;
    }
    EXPECT_GT(site->GetSite().placement.length, 0);
}

// A text that cannot be laid out (no foundry serves its letters) is remembered once; the
// second failure in a row puts the site in a small frame at its pivot in the default font.
TEST_F(TextStructures, SecondFailedLayoutResetsTheFrameAndTheFont) {
    // A listed font other than the default, so that the change of the site's font can be seen.
    HORef<SPolyFont> other = SFontRegistry::SetFontFM(1, nullptr);
    std::strcpy(other->fPolyFont.fontName, "Other Sans");
    mRegistry.GetFontTable().push_back(other);
    HORef<SSite> site = Text(Message("Hello"));
    site->SetMiscFontName("Other Sans");
    // With no type functions no letter can be made, so each layout from here on fails.
    installedTypeObjectFunctions = {};
    // Read beforehand, because the second failure replaces the placement.
    const APoint pivot = site->GetSite().placement.pivot;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        HORef<SVexStruct> built = Build(*site, 0x2030, -1);
        SVexMessage& message = dynamic_cast<SVexMessage&>(*built);
        EXPECT_GT(message.MapTextForDrawing(Unmapped()), 1) << attempt;
        EXPECT_EQ(site->DoLevel(), 0xFFFF) << attempt;
        EXPECT_EQ(site->GetSite().kind.text.chart, nullptr) << attempt;
        if (attempt == 1) {
            // This bit remembers the first failure. The second attempt finds it set, resets the
            // frame and font, and clears it again, so a later failure counts as a first one.
            EXPECT_NE(site->GetSite().internalStatus & 0x0002, 0);
            EXPECT_STREQ(site->MiscFontName(), "Other Sans");
        }
    }
    EXPECT_EQ(site->GetSite().internalStatus & 0x0002, 0);
    EXPECT_EQ(site->MiscPointSize(), 0);

    // Sizing the frame to a text that cannot be laid out fails, and the site holds no chart.
    {
        HORef<SVexStruct> built = Build(*site, 0x0010, -1);
        EXPECT_ANY_THROW(dynamic_cast<SVexMessage&>(*built).PrechartPointSize());
        EXPECT_EQ(site->GetSite().kind.text.chart, nullptr);
        EXPECT_EQ(site->DoLevel(), 0xFFFF);
    }
    // Checked after the failed sizing too, so the reset font and frame must also have survived
    // that. The old pivot is now the top left corner of a frame ten by ten.
    EXPECT_STREQ(site->MiscFontName(), TrueTypeTest::kDejaVuSans);
    Rect frame;
    VextypeBoundPlacement(&frame, &site->GetSite().placement);
    EXPECT_EQ(frame.left, pivot.x);
    EXPECT_EQ(frame.top, pivot.y);
    EXPECT_EQ(frame.right - frame.left, 10);
    EXPECT_EQ(frame.bottom - frame.top, 10);
}

TEST_F(TextStructures, DrawingHandsTheChartAndTheLevelToTheSite) {
    OpenCanvas();
    HORef<SSite> site = Text(Message("Hello"));
    // Starts from the level that asks for a fresh layout, so the 0 below can only come from
    // drawing.
    site->SetDoLevel(0xFFFF);
    Draw(*site);
    EXPECT_EQ(site->DoLevel(), 0);
    EXPECT_NE(site->GetSite().kind.text.chart, nullptr);
    // Either point may fall in a gap between letters, so ink at one of them is enough.
    EXPECT_GT(Darkness(mWorld->At(80, 50)) + Darkness(mWorld->At(60, 50)), 0.0);
}

TEST_F(TextStructures, TextWithAnEffectIsDrawnThroughItsStructure) {
    OpenCanvas();
    HORef<SSite> site = Text(Message("Hello"));
    // Faces red, outlines blue, then the rest of the effect's colours.
    const UInt8 colours[kSiteColorCount] = {0,   0, kRed, kBlue, kGreen, 53, kBlack, 107,
                                            185, 5, kRed, kBlue, kGreen, 53, kBlack, 107,
                                            185, 5, kRed, kBlue, kGreen, 53, kBlack};
    // Colours and effect must be in the site before Draw, which fills the record from it.
    std::memcpy(site->GetSite().colorSetColors, colours, sizeof colours);
    site->GetSite().effectCode = 0x7002;
    Draw(*site);
    reference_images::CompareWithReference(*mWorld, "site_text_effect");
}

TEST_F(TextStructures, TextWithDateAndMergeFieldsIsDrawnExpanded) {
    OpenCanvas();
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", kNewYear2025);
    // The literal is split after \x01 because a hexadecimal escape takes as many digits as follow,
    // and the D of DT would be read as one. M is no hexadecimal digit, so the first field needs no
    // split.
    const std::string message = std::string("Hi \x01M02\r\x01"
                                            "DT") +
                                digits + std::string(1, 0);
    HORef<SSite> site = Text(message);
    const MergeFieldList values = {new std::string("Ann"), new std::string("Bob")};
    HORef<SVexStruct> built = Build(*site, 0x0030, 1, &values);
    Str255 time;
    // The expected time comes from the same system call, without seconds, as its form depends on
    // the system's settings. The result is a Pascal string: its length is in time[0] and the text
    // starts at time + 1.
    TimeString(SInt32(kNewYear2025), false, time, nullptr);
    EXPECT_EQ(std::string(dynamic_cast<SVexMessage&>(*built).Record().text),
              "Hi Bob\r" + std::string(reinterpret_cast<char*>(time + 1), time[0]));
    built = nullptr;
    Draw(*site, &values);
    reference_images::CompareWithReference(*mWorld, "site_text_fields");
}

class CroppedTexts : public TextStructures,
                     public ::testing::WithParamInterface<DeviceWorld::Mode> {};

// A text with its right half cropped, then a text to its right: the crop cuts the first only.
TEST_P(CroppedTexts, TheSecondIsNotCutByTheFirstsCrop) {
    OpenCanvas(GetParam());
    HORef<SSite> first = Text(Message("MM"), 70, 60, {40, 50});
    // Crops are fractions of 0x10000, so 0x8000 takes half off the right: the frame runs from 5 to
    // 75 and keeps 5 to 40.
    first->GetSite().crop = {0, 0, 0x8000, 0};
    HORef<SSite> second = Text(Message("MM"), 70, 60, {120, 50});
    Draw(*first);
    Draw(*second);
    double firstLeft = 0, firstRight = 0, secondInk = 0;
    for (SInt16 v = 20; v < 80; ++v) {
        for (SInt16 h = 5; h < 40; ++h)
            firstLeft += Darkness(mWorld->At(h, v));
        // Starts two pixels past the cut at 40, leaving room for a softened edge.
        for (SInt16 h = 42; h < 75; ++h)
            firstRight += Darkness(mWorld->At(h, v));
        for (SInt16 h = 85; h < 155; ++h)
            secondInk += Darkness(mWorld->At(h, v));
    }
    // Also guards the last check, which a blank first text would let pass with hardly any ink.
    EXPECT_GT(firstLeft, 20.0) << "the first's kept half";
    EXPECT_LT(firstRight, 1.0) << "the first's cropped half";
    // Both sites have the same letters, so the whole text should have about twice the ink of the
    // kept half, less a fifth for tolerance: a half with 100 asks for more than 160. A second text
    // cut in half would fall short.
    EXPECT_GT(secondInk, 2 * firstLeft * 0.8) << "the second, whole";
}

INSTANTIATE_TEST_SUITE_P(Devices, CroppedTexts,
                         ::testing::Values(DeviceWorld::kQuickDraw, DeviceWorld::kQuartz),
                         [](const auto& info) {
                             return info.param == DeviceWorld::kQuartz ? "Quartz" : "QuickDraw";
                         });

} // namespace
