/*
 * Checks UTextDrawing by comparing pixels: the text is drawn by the operation on one canvas, and
 * line by line with plain Quartz calls on another, and the two pictures must be equal. The
 * expected line breaks and positions are worked out from QuickDraw's measurements of the same
 * font. QuickDraw counts y downward and Quartz upward, so the reference drawing turns each y over
 * within the port's height. Error reporting writes to a temporary home, which lets the tests read
 * the log as well.
 */
#include "Toolbox/UTextDrawing.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Fonts/CGContextText.h"
#include "Platform/Fonts/PortFontSupport.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Text/SystemDirection.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const Rect kPort = {0, 0, 120, 240};

// A port with the DejaVu Sans 12 font, and a Quartz context begun on it.
class Canvas {
public:
    // The world has to exist before the font is chosen and the context begun, since both work on
    // its port.
    Canvas() : world(kPort) {
        PortFontSupport::UseFont("DejaVu Sans", 12);
        QDBeginCGContext(world, &context);
    }
    // The body runs before the members are destroyed, so the context ends while its world still
    // exists.
    ~Canvas() { QDEndCGContext(world, &context); }
    std::string Pixels() const {
        // Quartz may hold drawing back; without the flush the picture could lack the latest text.
        CGContextFlush(context);
        return world.Picture(kPort);
    }
    TestWorld world;
    CGContextRef context = nullptr;
};

class UTextDrawingTest : public ::testing::Test {
protected:
    // The temporary home is a member and so is ready before error reporting starts in the body.
    // The destructor's body likewise ends reporting before the home goes.
    UTextDrawingTest() : mHome("UTextDrawing") { CReportError::InitErrorReporting(); }
    ~UTextDrawingTest() override {
        CReportError::TerminateErrorReporting();
        // The direction is global; a test that changed it would otherwise affect those that
        // follow.
        SetSysDirection(0);
    }
    std::string Log() const { return mHome.ErrorLogText(); }

private:
    TemporaryHome mHome;
};

// One expected line, with x and baseline in QuickDraw's coordinates, where y grows downward.
struct Line {
    std::string text;
    SInt16 x;
    SInt16 baseline;
};

// The lines drawn one by one as the operation should draw them: Geneva at the line height
// less 3, clipped to the box.
std::string Reference(const std::vector<Line>& lines, const Rect& box) {
    Canvas reference;
    // Measured in the new canvas's port, which has the same font as the canvas under test.
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    CGContextRef c = reference.context;
    CGContextSaveGState(c);
    CGContextSetRGBFillColor(c, 0, 0, 0, 1);
    CGContextSelectFont(c, "Geneva", lineHeight - 3, kCGEncodingMacRoman);
    // Quartz places a rectangle by its lower left corner. With the port 120 high, a box from top
    // 10 to bottom 100 starts at y = 20 and is 90 high.
    CGContextClipToRect(c, CGRectMake(box.left, kPort.bottom - box.bottom, box.right - box.left,
                                      box.bottom - box.top));
    for (const Line& line : lines)
        CGContextShowTextAtPoint(c, line.x, kPort.bottom - line.baseline, line.text.data(),
                                 line.text.size());
    CGContextRestoreGState(c);
    return reference.Pixels();
}

struct JustifyCase {
    const char* name;
    // Values as in TextEdit: -2 is flush left, -1 flush right, 1 centred. 0, the default, is
    // tested apart because it depends on the system direction.
    SInt16 justification;
};

void PrintTo(const JustifyCase& c, std::ostream* os) {
    *os << c.name;
}

class UTextDrawingJustified : public UTextDrawingTest,
                              public ::testing::WithParamInterface<JustifyCase> {};

TEST_P(UTextDrawingJustified, LinesArePlacedAndDrawnAsMeasured) {
    std::string text = "Cards for\rall the family and friends";
    // Built before the widths are taken, because TextWidth measures with the current port's font.
    Canvas canvas;
    // A box that "all the family" fits and "all the family and" does not.
    const SInt16 fits = TextWidth("all the family", 0, 14);
    const SInt16 tooWide = TextWidth("all the family and", 0, 18);
    // The right edge lies halfway between the two widths, so the line breaks at the same word even
    // if the font's measurements change a little.
    const Rect box = {10, 20, 100, SInt16(20 + (fits + tooWide) / 2)};
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    UTextDrawing::DrawCGTextWithJustification(text.data(), SInt32(text.size()), box,
                                              GetParam().justification, canvas.context);
    // The second paragraph breaks after "family " (its space hangs past the edge).
    const std::vector<std::string> lines = {"Cards for", "all the family ", "and friends"};
    std::vector<Line> expected;
    // The first baseline lies ascent plus leading below the top of the box; later ones follow at
    // the full line height.
    SInt16 baseline = SInt16(box.top + info.ascent + info.leading);
    for (const std::string& line : lines) {
        std::string visible = line;
        // Trailing spaces are left out of the width but are still part of the drawn line. Counting
        // them would shift right-aligned and centred lines to the left.
        while (!visible.empty() && visible.back() == ' ')
            visible.pop_back();
        const SInt16 width = TextWidth(visible.data(), 0, SInt16(visible.size()));
        SInt16 x = box.left;
        // Flush left keeps box.left. Flush right puts the visible end on the right edge; centring
        // puts half of the spare width before the line, so 25 spare pixels give an offset of 12.
        if (GetParam().justification == -1) x = SInt16(box.right - width);
        if (GetParam().justification == 1)
            x = SInt16(box.left + (box.right - box.left - width) / 2);
        expected.push_back({line, x, baseline});
        baseline = SInt16(baseline + lineHeight);
    }
    EXPECT_EQ(canvas.Pixels(), Reference(expected, box));
    EXPECT_EQ(Log().find("UTextDrawing"), std::string::npos) << Log();
}

INSTANTIATE_TEST_SUITE_P(Justifications, UTextDrawingJustified,
                         ::testing::Values(JustifyCase{"flush_left", -2},
                                           JustifyCase{"flush_right", -1},
                                           JustifyCase{"centred", 1}));

// With direction 0 the default stays 0, and with -1 it becomes -1. The drawing must agree: default
// text then gives the same picture as text asked to be flush right.
TEST_F(UTextDrawingTest, DefaultFollowsTheSystemDirection) {
    EXPECT_EQ(UTextDrawing::GetActualJustification(0), 0);
    EXPECT_EQ(UTextDrawing::GetActualJustification(1), 1);
    SetSysDirection(-1);
    EXPECT_EQ(UTextDrawing::GetActualJustification(0), -1);
    const Rect box = {10, 20, 60, 200};
    std::string text = "Right";
    Canvas byDefault, flushRight;
    UTextDrawing::DrawCGTextWithJustification(text.data(), 5, box, 0, byDefault.context);
    UTextDrawing::DrawCGTextWithJustification(text.data(), 5, box, -1, flushRight.context);
    EXPECT_EQ(byDefault.Pixels(), flushRight.Pixels());
}

// Both calls use one canvas, so a mark left by either shows against the blank one. The first box
// is only 4 pixels high, less than the ascent of the 12-point font.
TEST_F(UTextDrawingTest, NothingIsDrawnWhenNoBaselineFits) {
    Canvas canvas, blank;
    std::string text = "Hidden";
    // The box ends above the first baseline.
    UTextDrawing::DrawCGTextWithJustification(text.data(), 6, {10, 10, 14, 200}, -2,
                                              canvas.context);
    // No text at all.
    UTextDrawing::DrawCGTextWithJustification(text.data(), 0, {10, 10, 100, 200}, -2,
                                              canvas.context);
    EXPECT_EQ(canvas.Pixels(), blank.Pixels());
}

TEST_F(UTextDrawingTest, WithoutAContextTheLogSaysSo) {
    Canvas canvas;
    std::string text = "Text";
    UTextDrawing::DrawCGTextWithJustification(text.data(), 4, {0, 0, 50, 50}, -2, nullptr);
    // The entry is matched by file and line number, so the reported number is part of what the
    // test fixes.
    EXPECT_NE(Log().find("Toolbox/UTextDrawing.cpp, Line 662"), std::string::npos) << Log();
}

} // namespace
