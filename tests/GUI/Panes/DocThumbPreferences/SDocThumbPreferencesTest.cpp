// The thumbnail settings' stepping: the edge moves one power of two towards a request within 64
// to 1024, the number of levels follows so that the smallest level stays at least 64 pixels,
// and a number of levels too many for the edge steps the edge up once.

#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"

#include "GUI/Panes/DocThumbPreferences/DocThumbSettingsReset.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    bool dimensions; // a request of the edge, else of the number of levels
    UInt32 request;
    UInt32 edge, levels;
};

struct SteppingCase {
    const char* name;
    std::vector<Step> steps; // from the initial settings: 512 pixels, 3 levels
};

class Stepping : public testing::TestWithParam<SteppingCase> {
protected:
    void SetUp() override { DocThumbSettingsReset(); }
    void TearDown() override { DocThumbSettingsReset(); }
};

TEST_P(Stepping, FollowsTheRequests) {
    SDocThumbPreferences& settings = SDocThumbPreferences::GetInstance();
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << (step.dimensions ? "edge " : "levels ") << step.request);
        if (step.dimensions)
            settings.SetDimensions(step.request);
        else
            settings.SetNumberOfMipLevels(step.request);
        EXPECT_EQ(settings.GetDimensions(), step.edge);
        EXPECT_EQ(settings.GetNumberOfMipLevels(), step.levels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, Stepping,
    testing::Values(
        SteppingCase{"any_edge_above_gives_1024", {{true, 513, 1024, 3}, {true, 5000, 1024, 3}}},
        SteppingCase{"an_equal_edge_steps_up", {{true, 512, 1024, 3}}},
        SteppingCase{"any_edge_below_gives_256", {{true, 511, 256, 3}}},
        SteppingCase{"down_to_64_with_one_level_and_no_further",
                     {{true, 0, 256, 3}, {true, 0, 128, 2}, {true, 0, 64, 1}, {true, 0, 64, 1}}},
        SteppingCase{"nine_levels_give_five_and_raise_the_edge", {{false, 9, 1024, 5}}},
        SteppingCase{"no_levels_give_one", {{false, 0, 512, 1}}},
        SteppingCase{"five_levels_from_64_step_the_edge_up_once",
                     {{true, 0, 256, 3}, {true, 0, 128, 2}, {true, 0, 64, 1}, {false, 5, 128, 2}}}),
    DescribedCaseName());

TEST(DocThumbSettings, StoreFormatQualityAndColourAsTheyCome) {
    DocThumbSettingsReset();
    SDocThumbPreferences& settings = SDocThumbPreferences::GetInstance();
    EXPECT_EQ(settings.GetFormat(), FourCC("JPEG"));
    EXPECT_EQ(settings.GetQuality(), 512u);
    EXPECT_EQ(settings.GetBlankColor(), (RGBColor{0xFAFA, 0xFAFA, 0xEBEB}));
    settings.SetFormat(FourCC("PNGf"));
    settings.SetQuality(300);
    settings.SetBlankColor({1, 2, 3});
    EXPECT_EQ(settings.GetFormat(), FourCC("PNGf"));
    EXPECT_EQ(settings.GetQuality(), 300u);
    EXPECT_EQ(settings.GetBlankColor(), (RGBColor{1, 2, 3}));
    DocThumbSettingsReset();
}

} // namespace
