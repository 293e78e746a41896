/*
 * Checks how JustifiedText breaks a text into lines inside a rectangle, places them by
 * justification and draws them. Layout answers an offset, a length, a left position and a baseline
 * for each line, and the tests work out the same numbers from the font's own measures. The drawing
 * test paints those lines by hand in one port and compares the picture with that of
 * DrawWithJustification in another. Measuring uses the current port's font, so a port and font are
 * set before any width is taken.
 */
#include "Platform/Framework/Controls/JustifiedText.h"

#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Text/SystemDirection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Rect kPort = {0, 0, 120, 240};

struct Expected {
    std::string text;
    SInt16 h;
};

// Measures in the current port's font, so it only agrees with Layout while the same port and font
// are set.
SInt16 Width(const std::string& text) {
    return TextWidth(text.data(), 0, SInt16(text.size()));
}

struct JustifyCase {
    const char* name;
    SInt16 justification;
    SInt16 sysDirection;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const JustifyCase& c, std::ostream* os) {
    *os << c.name;
}

class JustifiedLayout : public ::testing::TestWithParam<JustifyCase> {
protected:
    // The direction is global, so it is put back even when a check ends the test early.
    ~JustifiedLayout() override { SetSysDirection(0); }
};

TEST_P(JustifiedLayout, WrapsWordsAndPlacesEachLine) {
    TestWorld world(kPort);
    PortFontSupport::UseFont("DejaVu Sans", 12);
    SetSysDirection(GetParam().sysDirection);
    const std::string text = "Cards for\rall the family and friends";
    // A rectangle that "all the family" fits and "all the family and" does not.
    const SInt16 right = SInt16(20 + (Width("all the family") + Width("all the family and")) / 2);
    const Rect rect = {10, 20, 100, right};
    const auto lines =
        JustifiedText::Layout(text.data(), SInt32(text.size()), rect, GetParam().justification);
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    const std::vector<std::string> expected = {"Cards for", "all the family", "and friends"};
    ASSERT_EQ(lines.size(), expected.size());
    // The leading goes above the first line: with top 10, ascent 12 and leading 1 the first
    // baseline is 23.
    SInt16 baseline = SInt16(rect.top + info.ascent + info.leading);
    // The default justification follows the system direction, where -1 is right to left; the
    // explicit ones ignore it.
    const bool right_ = GetParam().justification == teFlushRight ||
                        (GetParam().justification == teFlushDefault && GetParam().sysDirection);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The return or space at a break belongs to no line, so it does not count in the width
        // that places the line.
        const std::string drawn = text.substr(size_t(lines[i].offset), size_t(lines[i].length));
        EXPECT_EQ(drawn, expected[i]);
        SInt16 h = rect.left;
        if (right_) h = SInt16(rect.right - Width(drawn));
        // Centring halves the space left over: a 60 wide text in an 83 wide line starts 11 from
        // the left.
        if (GetParam().justification == teCenter)
            h = SInt16(rect.left + (rect.right - rect.left - Width(drawn)) / 2);
        EXPECT_EQ(lines[i].h, h) << drawn;
        EXPECT_EQ(lines[i].baseline, baseline) << drawn;
        baseline = SInt16(baseline + lineHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Justifications, JustifiedLayout,
                         ::testing::Values(JustifyCase{"flush_left", teFlushLeft, 0},
                                           JustifyCase{"flush_right", teFlushRight, 0},
                                           JustifyCase{"centred", teCenter, 0},
                                           JustifyCase{"default_left_to_right", teFlushDefault, 0},
                                           JustifyCase{"default_right_to_left", teFlushDefault,
                                                       -1}));

TEST(JustifiedText, LinesBelowTheRectangleAndEmptyTextsAreLeftOut) {
    TestWorld world(kPort);
    PortFontSupport::UseFont("DejaVu Sans", 12);
    FontInfo info;
    GetFontInfo(&info);
    const std::string text = "one\rtwo\rthree";
    // Room for the first baseline only.
    const SInt16 bottom = SInt16(10 + info.ascent + info.leading + 2);
    // The bottom is 2 pixels below the first baseline. The line counts although its descenders may
    // reach further down; the second baseline is outside.
    EXPECT_EQ(JustifiedText::Layout(text.data(), 13, {10, 0, bottom, 200}, teFlushLeft).size(), 1u);
    // The rectangle ends above the first baseline.
    EXPECT_TRUE(JustifiedText::Layout(text.data(), 13, {10, 0, 12, 200}, teFlushLeft).empty());
    EXPECT_TRUE(JustifiedText::Layout(text.data(), 0, {10, 0, 100, 200}, teFlushLeft).empty());
    EXPECT_TRUE(JustifiedText::Layout(nullptr, 5, {10, 0, 100, 200}, teFlushLeft).empty());
    // Left and right are both 50, so there is no width to set text in.
    EXPECT_TRUE(JustifiedText::Layout(text.data(), 13, {10, 50, 100, 50}, teFlushLeft).empty());
    // A word wider than the line is broken inside, each piece at least one byte.
    const std::string word(40, 'W');
    // Forty letters without a space give no place to break between words. Every piece must still
    // fit the 30 pixels.
    const auto pieces = JustifiedText::Layout(word.data(), 40, {0, 0, 120, 30}, teFlushLeft);
    ASSERT_GT(pieces.size(), 1u);
    for (const auto& line : pieces)
        EXPECT_LE(Width(word.substr(size_t(line.offset), size_t(line.length))), 30);
}

TEST(JustifiedText, DrawsTheLinesClippedAndKeepsThePenAndClip) {
    const std::string text = "Cards for all the family and friends";
    const Rect rect = {10, 30, 50, 110};
    // Both ports are the same size and get the same font, so the pictures can only differ by how
    // the text was drawn.
    TestWorld world(kPort), reference(kPort);
    SetPort(reference);
    PortFontSupport::UseFont("DejaVu Sans", 12);
    const auto lines = JustifiedText::Layout(text.data(), SInt32(text.size()), rect, teCenter);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& line : lines) {
        MoveTo(line.h, line.baseline);
        DrawText(text.data() + line.offset, 0, SInt16(line.length));
    }
    SetPort(world);
    PortFontSupport::UseFont("DejaVu Sans", 12);
    // Puts the pen at a known place, h 7 and v 9, to see that drawing brings it back; Point lists
    // v first.
    MoveTo(7, 9);
    JustifiedText::DrawWithJustification(text.data(), SInt32(text.size()), rect, teCenter);
    EXPECT_EQ(world.Picture(kPort), reference.Picture(kPort));
    PenState pen;
    GetPenState(&pen);
    EXPECT_EQ(pen.pnLoc, (Point{9, 7}));
    RgnHandle clip = NewRgn();
    // GetClip copies the clip into a region the caller has made and must dispose of.
    GetClip(clip);
    Rect clipBox;
    GetRegionBounds(clip, &clipBox);
    // A clip left at the text's rectangle would start at its top, 10; a smaller top shows the
    // wider clip is back.
    EXPECT_LT(clipBox.top, rect.top);
    DisposeRgn(clip);
    // A word too long for a narrow rectangle leaves no pixel outside it.
    TestWorld narrow(kPort);
    PortFontSupport::UseFont("DejaVu Sans", 24);
    const std::string word = "Wwwwwwwwwwwwwwwwwww";
    const Rect slim = {20, 20, 40, 40};
    JustifiedText::DrawWithJustification(word.data(), SInt32(word.size()), slim, teFlushLeft);
    // Walks the whole port and looks only at pixels outside the rectangle, stopping at the first
    // that is not white.
    for (SInt16 v = 0; v < kPort.bottom; ++v)
        for (SInt16 h = 0; h < kPort.right; ++h)
            if (v < slim.top || v >= slim.bottom || h < slim.left || h >= slim.right) {
                ASSERT_EQ(narrow.At(h, v), kWhitePixel) << h << "," << v;
            }
}

} // namespace
