// Fitting a panel into a frame: the largest size of the panel's proportions that fits; and the
// drawing library's output type of a pixel depth.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct FitCase {
    const char* name;
    // Rects list top, left, bottom, right, whereas the expected result below is width, then
    // height.
    Rect frame;
    Rect source;
    SInt32 width;
    SInt32 height;
};

class CalcMaxRect : public ::testing::TestWithParam<FitCase> {};

TEST_P(CalcMaxRect, GivesTheLargestSizeOfTheSourcesProportions) {
    const FitCase& c = GetParam();
    // Starts at -1 because 0 is a valid answer, so an output left unwritten would show.
    SInt32 width = -1;
    SInt32 height = -1;
    SPanelPreviewAttachment::CalcMaxRect(width, height, c.frame, c.source);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
}

// For the centred source, 2176 wide by 2816 high, the frame's height of 200 is the limit: 200 *
// 2176 / 2816 is 154.5, cut to 154. A source without width still has proportions: it keeps the
// full height of 50 with a width of 0, unlike the source of no size, which gives 0 for both.
INSTANTIATE_TEST_SUITE_P(
    Frames, CalcMaxRect,
    ::testing::Values(
        FitCase{"wide source fills the width", {0, 0, 100, 100}, {0, 0, 100, 200}, 100, 50},
        FitCase{"tall source fills the height", {0, 0, 100, 100}, {0, 0, 200, 100}, 50, 100},
        FitCase{"source of no size", {0, 0, 100, 100}, {0, 0, 0, 0}, 0, 0},
        FitCase{"source centred on zero, truncated",
                {0, 0, 200, 300},
                {-1408, -1088, 1408, 1088},
                154,
                200},
        FitCase{"source of no width takes the height", {0, 0, 50, 80}, {0, 0, 30, 0}, 0, 50}),
    DescribedCaseName());

TEST(DepthToVexoutType, KnowsEightSixteenAndThirtyTwoBitsOnly) {
    // A depth outside the three known ones gives 0, even 24 and the negated 32.
    const std::vector<std::pair<SInt16, VexoutType>> cases = {{8, 1}, {16, 2}, {32, 4}, {24, 0},
                                                              {0, 0}, {1, 0},  {-32, 0}};
    for (const auto& [depth, type] : cases)
        EXPECT_EQ(SPanelPreviewAttachment::DepthToVexoutType(depth), type) << depth;
}

} // namespace
