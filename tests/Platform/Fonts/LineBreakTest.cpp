/*
 * Runs the line breaker over a table of texts and checks where each line ends and which code it
 * gives. Widths are stated in multiples of "W" and measured in the port's own font, so the cases
 * do not depend on pixel sizes. A separate test covers trimming trailing white space.
 */
#include "Platform/Fonts/LineBreak.h"

#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BreakCase {
    const char* name;
    std::string text;
    SInt16 widthInWs; // the width left, in widths of "W"
    SInt32 end;
    StyledLineBreakCode code;
};

// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {
protected:
    LineBreakTest() : world({0, 0, 10, 10}) { PortFontSupport::UseFont("DejaVu Sans", 12); }
    TestWorld world;
};

TEST_P(LineBreakTest, EndsTheLine) {
    const BreakCase& c = GetParam();
    std::string text = c.text;
    // Fixed keeps whole pixels in the upper 16 bits, hence the shift.
    Fixed width = Fixed(c.widthInWs * CharWidth('W')) << 16;
    const Fixed before = width;
    SInt32 offset = SInt32(text.size());
    EXPECT_EQ(StyledLineBreak(text.data(), SInt32(text.size()), 0, SInt32(text.size()), 0, &width,
                              &offset),
              c.code);
    EXPECT_EQ(offset, c.end);
    if (c.code == smBreakOverflow) {
        // Text that fits uses up its own width, within one pixel (0x10000).
        EXPECT_NEAR(before - width, Fixed(TextWidth(text.data(), 0, SInt16(text.size()))) << 16,
                    0x10000);
    }
}

// In the second case two words need 2 + 4 Ws and only 5 fit, so the line ends at 4, past both
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(BreakCase{"fits", "WW WW", 10, 5, smBreakOverflow},
                      BreakCase{"after_a_word_and_its_spaces", "WW  WWWW", 5, 4, smBreakWord},
                      BreakCase{"spaces_hang_past_the_edge", "WWW    W", 3, 7, smBreakWord},
                      BreakCase{"a_return_ends_the_line", "AB\rCD", 20, 3, smBreakWord},
                      BreakCase{"a_long_word_breaks_inside", "WWWWWWWW", 3, 3, smBreakChar},
                      BreakCase{"at_least_one_byte", "WWW", 0, 1, smBreakChar},
                      BreakCase{"nothing", "", 3, 0, smBreakOverflow}));

TEST(VisibleLengthTest, LeavesOutTrailingWhiteSpace) {
    std::string text = "ab c \t\r";
    EXPECT_EQ(VisibleLength(text.data(), SInt32(text.size())), 4);
    text = "   ";
    EXPECT_EQ(VisibleLength(text.data(), 3), 0);
    EXPECT_EQ(VisibleLength(text.data(), 0), 0);
}

} // namespace
