// The printer resolutions of the print registry and the resolution guard, over printers the
// tests give the printing layer: the best square resolution above the current one, printers
// without resolutions, and the guard putting the resolution back.

#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/StPrintResolution.h"

#include "Platform/Printing/PMPrinters.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ResolutionCase {
    const char* name;
    std::vector<PMResolution> offered;
    short start; // the specification's resolution, square
    short best;  // what the walk and SetBest give; 0 for SetBest without resolutions
};

void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << c.name;
}

class Resolutions : public testing::TestWithParam<ResolutionCase> {
protected:
    void SetUp() override {
        PMPrinters::InjectDefault("Test Printer", GetParam().offered);
        ASSERT_EQ(SPrintRegistry::SetResolution(&mSpec, GetParam().start, GetParam().start), 0);
    }
    void TearDown() override { PMPrinters::ClearDefault(); }
    SPrintSpec mSpec;
};

TEST_P(Resolutions, GiveTheBestSquareOneAboveTheCurrent) {
    const ResolutionCase& c = GetParam();
    const bool variable = !c.offered.empty();
    EXPECT_EQ(SPrintRegistry::HasVariableResolution(&mSpec), variable);

    short unusedH = -1, unusedV = -2, bestH = c.start, bestV = c.start;
    SPrintRegistry::WalkResolutions(&mSpec, unusedH, unusedV, bestH, bestV);
    EXPECT_EQ(unusedH, -1);
    EXPECT_EQ(unusedV, -2);
    EXPECT_EQ(bestH, variable ? c.best : c.start);
    EXPECT_EQ(bestV, bestH);

    {
        StPrintResolution guard(&mSpec);
        short h = -1, v = -1;
        EXPECT_EQ(guard.SetBest(h, v), 0);
        EXPECT_EQ(h, c.best);
        EXPECT_EQ(v, c.best);
        EXPECT_EQ(mSpec.VRes(), variable ? c.best : c.start);
        EXPECT_EQ(mSpec.HRes(), mSpec.VRes());
    }
    EXPECT_EQ(mSpec.VRes(), c.start) << "the guard puts the resolution back";
    EXPECT_EQ(mSpec.HRes(), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Printers, Resolutions,
    testing::Values(
        ResolutionCase{"without resolutions", {}, 300, 0},
        ResolutionCase{"with square ones above", {{300, 300}, {600, 300}, {600, 600}}, 300, 600},
        ResolutionCase{"with only lower ones", {{300, 300}, {600, 600}}, 720, 720},
        ResolutionCase{"with none square", {{600, 300}, {1200, 600}}, 150, 150},
        ResolutionCase{"offering them from the best down", {{1200, 1200}, {600, 600}}, 72, 1200}),
    DescribedCaseName());

TEST(ResolutionsWithoutPrinter, AreNotVariable) {
    PMPrinters::InjectNone();
    SPrintSpec spec;
    EXPECT_FALSE(SPrintRegistry::HasVariableResolution(&spec));
    short h = 1, v = 1;
    {
        StPrintResolution guard(&spec);
        EXPECT_EQ(guard.SetBest(h, v), 0);
    }
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 0);
    PMPrinters::ClearDefault();
}

// An open session is used as it is, and left open.
TEST(ResolutionsInASession, UseTheSpecificationsSession) {
    PMPrinters::InjectDefault("Test Printer", {{300, 300}});
    SPrintSpec spec;
    spec.BeginSession();
    EXPECT_TRUE(SPrintRegistry::HasVariableResolution(&spec));
    EXPECT_EQ(SPrintRegistry::SetResolution(&spec, 300, 300), 0);
    EXPECT_TRUE(spec.IsInSession());
    spec.EndSession();
    PMPrinters::ClearDefault();
}

} // namespace
