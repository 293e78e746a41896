/*
 * Checks how text wider than a limit is cut and marked with an ellipsis, 0xC9 in Mac Roman. The
 * table drives TruncString with the default measurer, the next test with an installed one, and the
 * last hands a measurer straight to TruncTextWith. The installed measurer is shared state, so a
 * test that replaces it has to put the old one back.
 */
#include "Platform/Text/TextTruncation.h"

#include "PascalText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Truncation {
    const char* text;
    SInt16 width;
    TruncCode where;
    SInt16 result;
    const char* expected;
};

// The widths assume 7 for each character, the ellipsis included. 76 holds ten: nine letters and
// the ellipsis, split 5 and 4 when cut in the middle. The last row's 5 is refused as a place to
// cut, and the text stays whole.
const Truncation kTruncations[] = {
    {"Hello World", 77, truncEnd, notTruncated, "Hello World"},
    {"Hello World", 76, truncEnd, truncated, "Hello Wor\xC9"},
    {"Hello World", 76, truncMiddle, truncated, "Hello\xC9orld"},
    {"Hello World", 50, truncMiddle, truncated, "Hel\xC9rld"},
    {"Hello World", 14, truncEnd, truncated, "H\xC9"},
    {"Hello World", 7, truncMiddle, truncated, "\xC9"},
    {"Hello World", 6, truncEnd, truncated, ""}, // not even the ellipsis fits
    {"Hello World", -5, truncEnd, truncated, ""},
    {"", 0, truncEnd, notTruncated, ""},
    {"Hello World", 10, 5, truncErr, "Hello World"},
};

TEST(TruncString, CutsAtTheEndOrInTheMiddle) {
    for (const auto& c : kTruncations) {
        PText s(c.text);
        EXPECT_EQ(TruncString(c.width, s.s, c.where), c.result) << c.width;
        EXPECT_EQ(s.Text(), c.expected) << c.width;
    }
}

// Wide capitals, narrow everything else.
SInt32 Proportional(const unsigned char* text, SInt32 count) {
    // The ellipsis lies above 'Z' and so counts 5.
    SInt32 width = 0;
    for (SInt32 i = 0; i < count; ++i)
        width += text[i] >= 'A' && text[i] <= 'Z' ? 20 : 5;
    return width;
}

TEST(TruncString, MeasuresWithTheInstalledMeasurer) {
    TextWidthMeasurer previous = SetTextWidthMeasurer(Proportional);
    PText s("WWWabc");
    // The whole text is 75 wide. Two capitals and the ellipsis take 45; a third capital would make
    // it 65.
    EXPECT_EQ(TruncString(50, s.s, truncEnd), truncated);
    EXPECT_EQ(s.Text(), "WW\xC9");
    PText fits("abcdefghij");
    EXPECT_EQ(TruncString(50, fits.s, truncEnd), notTruncated);

    // Setting returns the measurer being replaced, and nullptr brings back the default width.
    EXPECT_EQ(SetTextWidthMeasurer(nullptr), Proportional);
    EXPECT_EQ(MeasureTextWidth(fits.s + 1, 10), 10 * kDefaultCharWidth);
    SetTextWidthMeasurer(previous);
}

TEST(TruncTextWith, ShortensTextOfAnyLengthInItsBuffer) {
    std::string text(400, 'a');
    text += "WWW";
    SInt16 length = SInt16(text.size());
    // Five letters and the ellipsis fill 30 exactly, so length goes in as 403 and comes out as 6.
    EXPECT_EQ(TruncTextWith(Proportional, 30, text.data(), &length, truncEnd), truncated);
    EXPECT_EQ(text.substr(0, std::size_t(length)), "aaaaa\xC9");
    EXPECT_EQ(text.size(), 403u) << "the buffer beyond the new length is left";
    length = 3;
    EXPECT_EQ(TruncTextWith(Proportional, 15, text.data(), &length, truncEnd), notTruncated);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(TruncTextWith(nullptr, 15, text.data(), &length, truncEnd), truncErr);
}

} // namespace
