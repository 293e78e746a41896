// The drawing structures' shared operations: crop rectangles and their inverse, the crop turned
// with the map, the abort procedure and its latch, and the kinds that build no structure.

#include "GUI/Sites/SVexStruct.h"

#include "SitesTestSupport.h"
#include "Support/CaseNames.h"
#include "Support/TemporaryHome.h"

#include "GUI/Application/ReportError/CReportError.h"

#include <gtest/gtest.h>

namespace {

using namespace SitesTest;

struct ExpandCase {
    const char* name;
    Rect frame;
    Unrectangle crop; // left, top, right, bottom
    Rect expected;    // top, left, bottom, right
};

class CropExpansion : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(CropExpansion, CutsEachSideByItsFraction) {
    const ExpandCase& c = GetParam();
    Rect result;
    SVexStruct::ExpandCropRect(result, c.frame, c.crop);
    EXPECT_EQ(result.top, c.expected.top);
    EXPECT_EQ(result.left, c.expected.left);
    EXPECT_EQ(result.bottom, c.expected.bottom);
    EXPECT_EQ(result.right, c.expected.right);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CropExpansion,
    ::testing::Values(
        ExpandCase{"no crop", {10, 20, 110, 220}, {0, 0, 0, 0}, {10, 20, 110, 220}},
        ExpandCase{
            "half the left of 100 wide", {0, 0, 40, 100}, {0x8000, 0, 0, 0}, {0, 50, 40, 100}},
        ExpandCase{"a quarter from every side",
                   {0, 0, 100, 200},
                   {0x4000, 0x4000, 0x4000, 0x4000},
                   {25, 50, 75, 150}},
        // 100 x 0x0180 / 65536 = 0.59, rounded up to 1; 0x0100 gives 0.39, rounded down.
        ExpandCase{"rounded to the nearest unit",
                   {0, 0, 100, 100},
                   {0x0180, 0x0100, 0, 0},
                   {0, 1, 100, 100}},
        ExpandCase{"each side of a moved frame",
                   {-50, -30, 50, 70},
                   {0, 0x8000, 0x2000, 0},
                   {0, -30, 50, 57}}),
    DescribedCaseName());

struct MakeCase {
    const char* name;
    Rect frame;
    Rect visible;
    Unrectangle expected; // left, top, right, bottom
};

class CropMaking : public ::testing::TestWithParam<MakeCase> {};

TEST_P(CropMaking, GivesTheFractionsCutAway) {
    const MakeCase& c = GetParam();
    Unrectangle crop{1, 1, 1, 1};
    SVexStruct::MakeCropRect(crop, c.frame, c.visible);
    EXPECT_EQ(crop.left, c.expected.left);
    EXPECT_EQ(crop.top, c.expected.top);
    EXPECT_EQ(crop.right, c.expected.right);
    EXPECT_EQ(crop.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, CropMaking,
    ::testing::Values(
        MakeCase{"visible covers the frame", {0, 0, 100, 200}, {-10, -10, 300, 300}, {0, 0, 0, 0}},
        MakeCase{
            "quarters cut", {0, 0, 100, 200}, {25, 50, 75, 150}, {0x4000, 0x4000, 0x4000, 0x4000}},
        // 1/3 of 0x10000 is 21845.33: rounded.
        MakeCase{"a third from the top", {0, 0, 30, 10}, {10, 0, 30, 10}, {0, 0x5555, 0, 0}},
        // Without a height or width there is nothing to divide by: nothing is cut there.
        MakeCase{"a frame without height", {5, 0, 5, 100}, {5, 50, 5, 100}, {0x8000, 0, 0, 0}},
        // Cutting a whole side is the most a crop can say, not a wrap round to nothing.
        MakeCase{"visible apart from the frame",
                 {0, 0, 100, 100},
                 {200, 0, 300, 100},
                 {0, 0xFFFF, 0, 0}}),
    DescribedCaseName());

// The crop made from a visible part and expanded again gives that part back.
TEST(CropRoundTrip, GivesTheVisiblePartBack) {
    const Rect frame = {-20, 10, 180, 310};
    for (const Rect visible :
         {Rect{0, 40, 100, 300}, Rect{-20, 10, 17, 211}, Rect{90, 100, 91, 101}}) {
        Unrectangle crop;
        SVexStruct::MakeCropRect(crop, frame, visible);
        Rect back;
        SVexStruct::ExpandCropRect(back, frame, crop);
        EXPECT_EQ(back.top, visible.top);
        EXPECT_EQ(back.left, visible.left);
        EXPECT_EQ(back.bottom, visible.bottom);
        EXPECT_EQ(back.right, visible.right);
    }
}

struct TurnCase {
    const char* name;
    UInt8 rotation;
    Rect expected; // the bounds 0, 0, 100, 200 less half of the side cut from the site's bottom
};

class TurnedCrop : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedCrop, CutsTheSideTheSiteSideTurnedTo) {
    const TurnCase& c = GetParam();
    WithRecordingStructures structures;
    RecordingStructure::sBounds = {0, 0, 100, 200};
    HORef<SSite> site = NewSite(kShapeSite);
    site->GetSite().crop = {0, 0, 0, 0x8000};
    HORef<SVexStruct> structure =
        SVexStruct::BuildVexStructure(&site->GetSite(), nullptr, 0, 0, CGImageAutoRef(), nullptr);
    ASSERT_NE(structure, nullptr);
    Mapping mapping{};
    mapping.rotangle.rotation = c.rotation;
    Rect crop;
    structure->GetCropRect(crop, mapping);
    EXPECT_EQ(crop.top, c.expected.top);
    EXPECT_EQ(crop.left, c.expected.left);
    EXPECT_EQ(crop.bottom, c.expected.bottom);
    EXPECT_EQ(crop.right, c.expected.right);
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, TurnedCrop,
                         ::testing::Values(TurnCase{"none", 0, {0, 0, 50, 200}},
                                           TurnCase{"one", 1, {0, 100, 100, 200}},
                                           TurnCase{"two", 2, {50, 0, 100, 200}},
                                           TurnCase{"three", 3, {0, 0, 100, 100}}),
                         DescribedCaseName());

UInt8 sAnswer = 0;
int sAsked = 0;
UInt8 Answer() {
    ++sAsked;
    return sAnswer;
}
UInt8 Never() {
    return 0;
}

// The abort function of the records asks the installed procedure and keeps a true answer until
// the next structure is built.
TEST(AbortDrawing, LatchesTheProceduresTrueAnswer) {
    WithRecordingStructures structures;
    HORef<SSite> site = NewSite(kShapeSite);
    EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 0);
    {
        SVexStruct::StAbortProc installed(&Answer);
        sAnswer = 0;
        sAsked = 0;
        EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 0);
        EXPECT_EQ(sAsked, 1);
        sAnswer = 1;
        EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 1);
        sAnswer = 0;
        EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 1);
        EXPECT_EQ(sAsked, 2); // a latched answer is not asked again
        HORef<SVexStruct> next = SVexStruct::BuildVexStructure(&site->GetSite(), nullptr, 0, 0,
                                                               CGImageAutoRef(), nullptr);
        EXPECT_EQ(SVexStruct::CheckAbortDrawing(), 0);
    }
    EXPECT_EQ(SVexStruct::GetAbortProc(), nullptr);
}

TEST(AbortProcGuard, PutsBackTheProcedureBeforeIt) {
    SVexStruct::StAbortProc outer(&Never);
    {
        SVexStruct::StAbortProc inner(&Answer);
        EXPECT_EQ(SVexStruct::GetAbortProc(), &Answer);
    }
    EXPECT_EQ(SVexStruct::GetAbortProc(), &Never);
}

// A kind that no structure serves builds none and leaves one line in the error log.
TEST(StructureKinds, OthersBuildNoneAndAreLogged) {
    TemporaryHome home("SitesTests");
    CReportError::InitErrorReporting();
    for (UInt16 status : {UInt16(0), UInt16(0x0C00), UInt16(0x0040), UInt16(0x0180)}) {
        Site site{};
        site.status = status;
        EXPECT_EQ(SVexStruct::BuildVexStructure(&site, nullptr, 0, 0, CGImageAutoRef(), nullptr),
                  nullptr)
            << status;
    }
    CReportError::TerminateErrorReporting();
    const std::string log = home.ErrorLogText();
    size_t lines = 0;
    for (size_t at = log.find("GUI/Sites/SVexStruct, Line 371"); at != std::string::npos;
         at = log.find("GUI/Sites/SVexStruct, Line 371", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4u) << log;
}

TEST(StructureKinds, AGroupIsAskedForWithTheOptionsOfANewDrawing) {
    WithRecordingStructures structures;
    HORef<SSite> group = NewSite(kGroupSite);
    HORef<SVexStruct> structure = SVexStruct::BuildVexStructure(&group->GetSite(), nullptr, 0x4004,
                                                                0, CGImageAutoRef(), nullptr);
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(RecordingStructure::sLastOptions, 0x2000);
}

} // namespace
