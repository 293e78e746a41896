/*
 * Cuts a string to several pixel widths and checks that each result is the longest beginning that
 * fits with its ellipsis. Everything is measured in the port's proportional font, so counting
 * characters would not pass.
 */
#include "Platform/Fonts/PortTruncation.h"

#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PortTruncationTest : public ::testing::Test {
protected:
    PortTruncationTest() : world({0, 0, 10, 10}) { PortFontSupport::UseFont("DejaVu Sans", 12); }
    TestWorld world;
};

SInt16 WidthOf(const std::string& text) {
    return TextWidth(text.data(), 0, SInt16(text.size()));
}

TEST_F(PortTruncationTest, CutsTheEndToTheWidthInThePortsFont) {
    const std::string whole = "Illinois Wildflowers";
    // Narrow and wide letters measure apart in a proportional font.
    ASSERT_LT(WidthOf("iiii"), WidthOf("WWWW"));
    // One pixel too few is the tightest cut; 60 and 30 force deeper ones.
    for (SInt16 width : {SInt16(WidthOf(whole) - 1), SInt16(60), SInt16(30)}) {
        SCOPED_TRACE(width);
        std::string text = whole;
        SInt16 length = SInt16(text.size());
        EXPECT_EQ(TruncText(width, text.data(), &length, truncEnd), truncated);
        text.resize(std::size_t(length));
        // Calling back() on an empty string is undefined, so the test stops here first.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(UInt8(text.back()), kEllipsisChar);
        EXPECT_LE(WidthOf(text), width);
        // One character more would not have fitted.
        std::string longer = whole.substr(0, text.size()) + char(kEllipsisChar);
        // If the result were "Ill" and the ellipsis, this would measure "Illi" and the ellipsis.
        EXPECT_GT(WidthOf(longer), width);
        EXPECT_EQ(whole.compare(0, text.size() - 1, text, 0, text.size() - 1), 0);
    }
    std::string text = whole;
    SInt16 length = SInt16(text.size());
    // An exact fit counts as fitting.
    EXPECT_EQ(TruncText(WidthOf(whole), text.data(), &length, truncEnd), notTruncated);
    EXPECT_EQ(length, SInt16(whole.size()));
}

} // namespace
