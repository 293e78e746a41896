// The drawing structure of symbols and shapes: the library record filled from the site, the
// graphic borrowed and given back, the do-level written back, and the sites drawn through the
// offscreen device, cropped without cutting the sites drawn after them.

#include "GUI/Sites/SVexSymbol.h"

#include "GUI/Sites/SSite.h"

#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/v_canned_entry.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_graphic_color.h"

#include "Support/CaseNames.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace placed_drawings;

// A registry of one graphic, given to every named site, that counts what it lends.
struct OneGraphic {
    // The lookup entries are plain functions with no context argument, so everything they lend or
    // count has to be static. The fixture creates and disposes the handle; the lookup only lends
    // it.
    static inline Handle sData = nullptr;
    static inline int sFound = 0;
    static inline int sReleased = 0;
    static inline const Site* sReleasedSite = nullptr;

    static Handle Find(Site*) {
        ++sFound;
        return sData;
    }
    static CGImageAutoRef FindImage(Site*) { return CGImageAutoRef(); }
    // Giving back disposes nothing: the handle must outlive the structure so that a test can still
    // read its flags, and TearDown frees it. The check on data catches a structure that returns a
    // handle other than the one it was lent.
    static bool Release(Handle data, const Site* site) {
        EXPECT_EQ(data, sData);
        ++sReleased;
        sReleasedSite = site;
        return true;
    }
    static constexpr SVexStruct::GraphicLookup kLookup = {&Find, &FindImage, &Release, nullptr,
                                                          nullptr};
};

class SymbolStructures : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallGraphicFunctions();
        const std::vector<UInt8> house = reference_graphics::House();
        OneGraphic::sData = NewHandle(Size(house.size()));
        std::memcpy(*OneGraphic::sData, house.data(), house.size());
        // The counters are static and carry over from one test to the next, so each test has to
        // start them at zero for its exact counts to hold.
        OneGraphic::sFound = OneGraphic::sReleased = 0;
        OneGraphic::sReleasedSite = nullptr;
        SVexStruct::InstallGraphicLookup(&OneGraphic::kLookup);
    }
    void TearDown() override {
        // The lookup goes first, so that no site can be lent the handle once it is disposed.
        SVexStruct::InstallGraphicLookup(nullptr);
        DisposeHandle(OneGraphic::sData);
        OneGraphic::sData = nullptr;
        ScreenDeviceTest::TearDown();
    }

    DeviceWorld& OpenCanvas(DeviceWorld::Mode mode = DeviceWorld::kQuickDraw) {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        return Open(kOffscreenDevice, kCanvas, mode, &flags);
    }

    // A site of the kind framed length by breadth, centred on the point of the canvas.
    static HORef<SSite> Placed(UInt16 kind, UInt16 length, UInt16 breadth, APoint centre) {
        // The site is built at the origin and its placement is then replaced by a frame moved onto
        // the centre. A house of 120 by 80 centred on (80, 50) therefore covers 20 to 140 across
        // and 10 to 90 down.
        HORef<SSite> site = new SSite(kind, 0, APoint{0, 0}, length, breadth, 1, nullptr);
        site->GetSite().placement = MakeFrame(length, breadth, 0, 0);
        CenterPlacement(&site->GetSite().placement, centre);
        return site;
    }
    static HORef<SSite> House(APoint centre = {80, 50}) {
        return Placed(kSymbolSite, 120, 80, centre);
    }
    static HORef<SSite> Shape(UInt8 shape, UInt16 length, UInt16 breadth, APoint centre) {
        HORef<SSite> site = Placed(kShapeSite, length, breadth, centre);
        site->GetSite().foreShape = shape;
        return site;
    }

    // The structure keeps using the site after this returns, and even its destructor writes the
    // do-level there, so the site must outlive it. The tests declare the site first for that
    // reason.
    static HORef<SVexStruct> Build(SSite& site, UInt16 options = 0, VexoutType output = 1) {
        return SVexStruct::BuildVexStructure(&site.GetSite(), nullptr, options, output,
                                             CGImageAutoRef(), nullptr);
    }
    // The cast is to a reference, so a structure of another class throws instead of giving null.
    // The record belongs to the structure and may be read only while that lives.
    static const VexSymbol& Record(const HORef<SVexStruct>& structure) {
        return dynamic_cast<SVexSymbol&>(*structure).Record();
    }
    // The map that leaves the canvas as it is.
    static Mapping Unmapped() {
        // Source and destination are the same rectangle and the other fields are zero, so nothing
        // is scaled, moved or turned.
        Mapping mapping{};
        mapping.source = kCanvas;
        mapping.rotangle.rect = kCanvas;
        return mapping;
    }
    // A failed ASSERT here leaves only this helper, not the test that called it, so the caller
    // goes on to its own checks with nothing drawn.
    void Draw(SSite& site) {
        HORef<SVexStruct> structure = Build(site);
        ASSERT_NE(structure, nullptr);
        ASSERT_FALSE(structure->DontDraw());
        structure->Draw(nullptr, Unmapped());
    }
};

struct LevelCase {
    const char* name;
    UInt16 options;
    SInt16 doLevel;
    UInt16 outlineDiameter;
};

// The fixture already derives from a gtest test class, so the parameter comes in through the
// interface alone rather than through TestWithParam.
class RecordLevels : public SymbolStructures, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RecordLevels, FollowTheDrawOptions) {
    const LevelCase& c = GetParam();
    HORef<SSite> site = House();
    site->GetSite().doLevel = 7;
    HORef<SVexStruct> structure = Build(*site, c.options);
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(Record(structure).doLevel, c.doLevel);
    EXPECT_EQ(Record(structure).outlineDiameter, c.outlineDiameter);
}

// The site starts at level 7. Either level bit alone replaces it, 0x2000 with -1 and 0x4000 with
// -4, but the two together leave 7 standing. The last case is 0x2000 plus 0x0004, and the 0x0004
// takes the outline diameter from 256 to 0.
INSTANTIATE_TEST_SUITE_P(Options, RecordLevels,
                         ::testing::Values(LevelCase{"none", 0, 7, 256},
                                           LevelCase{"a new drawing", 0x2000, -1, 256},
                                           LevelCase{"the passes again", 0x4000, -4, 256},
                                           LevelCase{"both level bits", 0x6000, 7, 256},
                                           LevelCase{"no outline", 0x2004, -1, 0}),
                         DescribedCaseName());

TEST_F(SymbolStructures, RecordTakesTheSitesPlacementEffectAndColours) {
    HORef<SSite> site = Shape(3, 100, 60, {80, 50});
    Site& s = site->GetSite();
    s.modifier = 0x0410;
    // The bit is raised beforehand so that the check below can show that building the structure
    // clears it in the site itself.
    s.internalStatus |= 0x8000;
    HORef<SVexStruct> structure = Build(*site);
    const VexSymbol& record = Record(structure);
    EXPECT_EQ(std::memcmp(&record.placement, &s.placement, sizeof(Placement)), 0);
    EXPECT_EQ(record.graphicData, nullptr);
    EXPECT_EQ(record.modifiers, 0x0410);
    EXPECT_EQ(s.internalStatus & 0x8000, 0);
    // The comparisons below go over whole structures byte by byte, so the expected shape starts
    // zeroed rather than with whatever was on the stack.
    ShapeData shape{};
    ASSERT_EQ(VextypeCannedShapeData(&shape, 3), 0);
    EXPECT_EQ(std::memcmp(&record.shape, &shape, sizeof shape), 0);
    EXPECT_EQ(std::memcmp(&record.backgroundShape, &shape, sizeof shape), 0);
    ASSERT_NE(record.colorTable, nullptr);
    for (int i = 0; i < kSiteColorCount; ++i)
        EXPECT_EQ(record.colorTable[i], VextypeCOLORREF(s.colorSetColors[i], 1)) << i;
    EXPECT_EQ(record.abortFunction, &SVexStruct::CheckAbortDrawing);
    EXPECT_EQ(OneGraphic::sFound, 0); // an unnamed shape asks for no graphic
}

// A nibble of F in the site's own alignment means "use the canned one". With 0x3F the high nibble
// becomes 3 and the low nibble comes from the canned alignment; 0x00 is a real choice and replaces
// both.
struct AlignmentCase {
    const char* name;
    UInt8 own;
    UInt8 highKept; // 1: the canned high nibble stays
    UInt8 lowKept;
};

class Alignments : public SymbolStructures, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(Alignments, TakeEachNibbleThatIsNotF) {
    const AlignmentCase& c = GetParam();
    HORef<SSite> site = House();
    // With both nibbles F the call yields the canned alignment unchanged. Asking for it this way
    // keeps the expected values right whatever the canned alignment is.
    site->GetSite().alignment = 0xFF;
    UInt8 canned = 0;
    SVexStruct::GetDefaultAlignment(canned, &site->GetSite());
    site->GetSite().alignment = c.own;
    UInt8 alignment = 0;
    SVexStruct::GetDefaultAlignment(alignment, &site->GetSite());
    EXPECT_EQ(alignment >> 4, c.highKept ? canned >> 4 : c.own >> 4);
    EXPECT_EQ(alignment & 0xF, c.lowKept ? canned & 0xF : c.own & 0xF);
}

INSTANTIATE_TEST_SUITE_P(Nibbles, Alignments,
                         ::testing::Values(AlignmentCase{"both canned", 0xFF, 1, 1},
                                           AlignmentCase{"own high", 0x3F, 0, 1},
                                           AlignmentCase{"own low", 0xF2, 1, 0},
                                           AlignmentCase{"both own", 0x00, 0, 0}),
                         DescribedCaseName());

// The graphic is held unpurgeable while the structure lives, then has its flags back and is
// returned once for its site.
TEST_F(SymbolStructures, BorrowedGraphicIsGivenBackAsItCame) {
    // The handle starts purgeable so that both changes show: the flag must be off while the
    // structure holds the graphic and on again afterwards.
    HPurge(OneGraphic::sData);
    HORef<SSite> site = House();
    {
        // The inner block ends the structure's life before the release count and the restored
        // flags are checked.
        HORef<SVexStruct> structure = Build(*site);
        EXPECT_EQ(Record(structure).graphicData, OneGraphic::sData);
        EXPECT_EQ(Record(structure).graphicFormat, site->GetSite().miscGraphicCategory);
        EXPECT_FALSE(structure->DontDraw());
        EXPECT_EQ(HGetState(OneGraphic::sData) & kHandlePurgeableMask, 0);
        EXPECT_EQ(OneGraphic::sReleased, 0);
    }
    EXPECT_EQ(OneGraphic::sFound, 1);
    EXPECT_EQ(OneGraphic::sReleased, 1);
    EXPECT_EQ(OneGraphic::sReleasedSite, &site->GetSite());
    EXPECT_NE(HGetState(OneGraphic::sData) & kHandlePurgeableMask, 0);
}

TEST_F(SymbolStructures, ANamedSymbolWithoutItsGraphicIsNotDrawn) {
    // With no lookup installed the build still succeeds, but the record's graphic stays null, and
    // DontDraw is how a caller learns that there is nothing to draw.
    SVexStruct::InstallGraphicLookup(nullptr);
    HORef<SSite> site = House();
    HORef<SVexStruct> structure = Build(*site);
    EXPECT_EQ(Record(structure).graphicData, nullptr);
    EXPECT_TRUE(structure->DontDraw());
}

TEST_F(SymbolStructures, AMappedPlacementKeepsFourUnitsASide) {
    HORef<SSite> site = Shape(3, 100, 60, {80, 50});
    HORef<SVexStruct> structure = Build(*site, 0, -1);
    Mapping shrink{};
    // The map shrinks a thousandfold: 100 by 60 would become 0.1 by 0.06, so both sides are raised
    // to the minimum of 4. Mapping the bounds changes the placement in the record too, which is
    // where the result is read.
    shrink.source = {0, 0, 10000, 10000};
    shrink.rotangle.rect = {0, 0, 10, 10};
    Rect bounds;
    structure->MapBoundingRect(bounds, shrink);
    EXPECT_EQ(Record(structure).placement.length, 4);
    EXPECT_EQ(Record(structure).placement.breadth, 4);
}

TEST_F(SymbolStructures, DrawingAndTheDestructorWriteTheLevelIntoTheSite) {
    OpenCanvas();
    HORef<SSite> site = House();
    site->GetSite().doLevel = 0xFFFF;
    {
        HORef<SVexStruct> structure = Build(*site);
        structure->Draw(nullptr, Unmapped());
        EXPECT_EQ(site->DoLevel(), 0);
        // A level that the drawing did not produce is put in, so the 0 found after the block can
        // only have been written by the destructor.
        site->GetSite().doLevel = 9;
    }
    EXPECT_EQ(site->DoLevel(), 0);
}

TEST_F(SymbolStructures, AnUpdateStoresTheLibrarysComparison) {
    HORef<SSite> site = House();
    site->GetSite().doLevel = 0;
    HORef<SVexStruct> before = Build(*site, 0x1000);
    // The site moves after the structure was built, so the record still holds the old placement
    // and Update has a difference to report. Only a level other than 0 is expected, not a
    // particular one.
    site->GetSite().placement.pivot.x += 5;
    before->Update(nullptr);
    const UInt16 moved = site->DoLevel();
    EXPECT_NE(moved, 0);
    before = nullptr; // the old structure's destructor writes the same level again
    EXPECT_EQ(site->DoLevel(), moved);
}

TEST_F(SymbolStructures, SymbolIsDrawnThroughItsStructure) {
    OpenCanvas();
    HORef<SSite> site = House();
    Draw(*site);
    reference_images::CompareWithReference(*mWorld, "site_symbol");
}

TEST_F(SymbolStructures, ShapeIsDrawnThroughItsStructure) {
    OpenCanvas();
    HORef<SSite> site = Shape(3, 120, 70, {80, 50});
    Draw(*site);
    reference_images::CompareWithReference(*mWorld, "site_shape");
}

// An abort asked for while drawing stops the drawing with code 1; the flag stays up for the
// canvas to read, and the port's clip and the fill style are as they were.
TEST_F(SymbolStructures, AnAbortStopsTheDrawingAndRestoresTheSettings) {
    OpenCanvas();
    HORef<SSite> site = Shape(3, 120, 70, {80, 50});
    // The crop and the gradient give the drawing reason to change the clip and the fill style, so
    // that restoring them after the abort is really put to the test. The crop's fields run left,
    // top, right, bottom in parts of 0x10000, so 0x4000 takes a quarter off the left.
    site->GetSite().crop = {0x4000, 0, 0, 0};
    site->GetSite().gradient.style = 1;
    RgnHandle before = NewRgn();
    GetClip(before);
    const FillStyle fill = TSDraw_FillStyle();
    {
        // The abort function is declared before the structure and so outlives it, since locals are
        // destroyed in reverse order.
        SVexStruct::StAbortProc abort([]() -> UInt8 { return 1; });
        HORef<SVexStruct> structure = Build(*site);
        // This matches the thrown type exactly: an int would fail the test. The value thrown is
        // not checked here.
        EXPECT_THROW(structure->Draw(nullptr, Unmapped()), long);
        EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 1);
    }
    RgnHandle after = NewRgn();
    GetClip(after);
    EXPECT_TRUE(EqualRgn(before, after));
    EXPECT_EQ(TSDraw_FillStyle(), fill);
    DisposeRgn(before);
    DisposeRgn(after);
}

class CroppedSites : public SymbolStructures,
                     public ::testing::WithParamInterface<DeviceWorld::Mode> {};

// A site with its right half cropped, then a site to its right: the crop cuts the first site
// only.
TEST_P(CroppedSites, TheSecondIsNotCutByTheFirstsCrop) {
    OpenCanvas(GetParam());
    HORef<SSite> first = Shape(3, 60, 60, {40, 50});
    // The first site covers 10 to 70 across, and 0x8000 is half its length, so the part from 40 on
    // is cut and the point at 60 stays blank. The second covers 20 to 80 down and loses a quarter,
    // 15, from its top, so the point at 24 falls in the cut.
    first->GetSite().crop = {0, 0, 0x8000, 0};
    HORef<SSite> second = Shape(3, 60, 60, {120, 50});
    second->GetSite().crop = {0, 0x4000, 0, 0};
    Draw(*first);
    Draw(*second);
    EXPECT_GT(Darkness(mWorld->At(25, 50)), 0.1) << "the first's kept half";
    EXPECT_LT(Darkness(mWorld->At(60, 50)), 0.02) << "the first's cropped half";
    // This point lies far outside the 10 to 40 that the first site's crop leaves, so a clip left
    // over from the first drawing would make it blank.
    EXPECT_GT(Darkness(mWorld->At(120, 60)), 0.1) << "the second";
    EXPECT_LT(Darkness(mWorld->At(120, 24)), 0.02) << "the second's cropped top";
}

INSTANTIATE_TEST_SUITE_P(Devices, CroppedSites,
                         ::testing::Values(DeviceWorld::kQuickDraw, DeviceWorld::kQuartz),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the mode is spelled out as a single word.
                             return info.param == DeviceWorld::kQuartz ? "Quartz" : "QuickDraw";
                         });

} // namespace
