// The rulers of a project window on the virtual display, read back from the window's port:
// their ticks and numbers in inches and centimetres at several zooms, the scale the disc-label
// guide takes from them, and their following the canvas's scrolling and zoom.

#include "GUI/Attachments/Rulers/RulerTestSupport.h"

#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include <cmath>
#include <string>

using namespace RulerTest;

namespace {

constexpr SUnitsRegistry::Units kInches = 0;
constexpr SUnitsRegistry::Units kCentimetres = 1;

class Rulers : public RulerFixture {
protected:
    // The rows of the horizontal ruler's tick at the port column: how many dark pixels stand
    // in a run up from two above its bottom edge.
    int TickAt(SInt16 h) {
        const Rect frame = PortFrame(H()->GetRulerPane());
        int run = 0;
        for (SInt16 v = SInt16(frame.bottom - 2); v > frame.bottom - 8; --v) {
            if (!Dark(Pixel(h, v))) break;
            ++run;
        }
        return run;
    }
    // The port column of the layout coordinate along the horizontal ruler.
    SInt16 ColumnOf(double coordinate) { return PortOf(coordinate, Map().top).h; }
    // The number's pixels above the tick at the column, as a picture.
    std::vector<UInt32> NumberAt(SInt16 h) {
        const Rect frame = PortFrame(H()->GetRulerPane());
        return Pixels(
            Rect{SInt16(frame.top + 1), SInt16(h - 7), SInt16(frame.bottom - 6), SInt16(h + 8)});
    }
    // The layout coordinate of the first whole inch from the panel's corner that the
    // horizontal ruler shows clear of its ends.
    double FirstInchInView() {
        const Rect frame = PortFrame(H()->GetRulerPane());
        for (int inch = 0;; ++inch) {
            const double at = Map().left + inch * Inch();
            if (ColumnOf(at) > frame.left + 8) return at;
        }
    }
    // The columns of the horizontal ruler from one port column to another that hold ink above
    // the ticks, as runs: the numbers drawn.
    std::vector<int> NumberRuns(SInt16 from, SInt16 to) {
        std::vector<int> runs;
        int run = 0;
        for (SInt16 h = from; h <= to; ++h) {
            if (InkAbove(h)) {
                ++run;
            } else if (run != 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run != 0) runs.push_back(run);
        return runs;
    }
    bool InkAbove(SInt16 h) {
        const Rect frame = PortFrame(H()->GetRulerPane());
        for (SInt16 v = SInt16(frame.top + 1); v < frame.bottom - 6; ++v)
            if (Dark(Pixel(h, v))) return true;
        return false;
    }
};

struct TickCase {
    const char* name;
    double zoom;
    // The ticks from one inch to the next, in steps of an eighth: the run of dark pixels (the
    // tick's length and one), 0 where the finest step draws none.
    std::vector<int> eighths;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class Ticks : public Rulers, public testing::WithParamInterface<TickCase> {};

// A 16-pixel ruler: inch ticks of 4, halves of 2, quarters of 1 and eighths of 0 (a single
// pixel), down to the step whose half would be a pixel or less.
TEST_P(Ticks, HalveTheInchDownToTheFinestStep) {
    const TickCase& c = GetParam();
    Show(c.zoom);
    const double first = FirstInchInView();
    for (int inch = 0; inch <= 1; ++inch)
        for (size_t k = 0; k < c.eighths.size(); ++k) {
            const double at = first + (inch + k / 8.0) * Inch();
            SCOPED_TRACE("inch " + std::to_string(inch) + " eighth " + std::to_string(k));
            EXPECT_EQ(TickAt(ColumnOf(at)), c.eighths[k]);
        }
}

INSTANTIATE_TEST_SUITE_P(Zooms, Ticks,
                         testing::Values(TickCase{"ActualSize", 1.0, {5, 1, 2, 1, 3, 1, 2, 1, 5}},
                                         TickCase{"Double", 2.0, {5, 1, 2, 1, 3, 1, 2, 1, 5}},
                                         TickCase{"Half", 0.5, {5, 1, 2, 1, 3, 1, 2, 1, 5}}),
                         [](const testing::TestParamInfo<TickCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Rulers, InCentimetresCountCentimetresOfTheirOwnLength) {
    const StUnitsRegistry metric(kCentimetres);
    Show(1.0);
    const double centimetre = Inch() / 2.54;
    const double left = Map().left;
    for (int cm = 1; cm <= 4; ++cm) {
        SCOPED_TRACE(cm);
        EXPECT_EQ(TickAt(ColumnOf(left + cm * centimetre)), 5);
        // The halves and quarters: 50 and 25 of the unit's 100 coordinates.
        EXPECT_EQ(TickAt(ColumnOf(left + (cm + 0.5) * centimetre)), 3);
        EXPECT_EQ(TickAt(ColumnOf(left + (cm + 0.25) * centimetre)), 2);
    }
    const float perCentimetre = H()->GetPixelsPerInchOrCentimeter();
    EXPECT_TRUE(perCentimetre == 28 || perCentimetre == 29) << perCentimetre;
}

struct ScaleCase {
    const char* name;
    double zoom;
    SUnitsRegistry::Units units;
    float lowest, highest;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class Scale : public Rulers, public testing::WithParamInterface<ScaleCase> {};

TEST_P(Scale, IsThePixelsBetweenTwoWholeUnits) {
    const ScaleCase& c = GetParam();
    const StUnitsRegistry units(c.units);
    Show(c.zoom);
    for (SRulerAttachment* ruler : {H(), V()}) {
        const float scale = ruler->GetPixelsPerInchOrCentimeter();
        EXPECT_GE(scale, c.lowest);
        EXPECT_LE(scale, c.highest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, Scale,
    testing::Values(ScaleCase{"InchesAtActualSize", 1.0, kInches, 72, 72},
                    ScaleCase{"InchesAtDouble", 2.0, kInches, 144, 144},
                    ScaleCase{"CentimetresAtActualSize", 1.0, kCentimetres, 28, 29},
                    // An inch longer than either ruler: fewer than two whole ticks in view.
                    ScaleCase{"InchesLargerThanTheRulers", 12.0, kInches, 0, 0}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(Rulers, LeaveOutNumbersThatWouldOverlap) {
    // Centimetres at the smallest zoom the window allows, about 11 pixels apart: wide enough
    // for every number of one digit, too narrow for two numbers of two digits side by side.
    const StUnitsRegistry metric(kCentimetres);
    Show(0.25);
    const double centimetre = Inch() / 2.54;
    const double left = Map().left;
    ASSERT_LT(ColumnOf(left + centimetre) - ColumnOf(left), 14);
    auto numbered = [&](int cm) {
        const SInt16 h = ColumnOf(left + cm * centimetre);
        for (SInt16 x = SInt16(h - 2); x <= h + 2; ++x)
            if (InkAbove(x)) return true;
        return false;
    };
    for (int cm = 1; cm <= 8; ++cm)
        EXPECT_TRUE(numbered(cm)) << cm;
    int shown = 0;
    for (int cm = 10; cm <= 17; ++cm) {
        shown += numbered(cm) ? 1 : 0;
        EXPECT_FALSE(numbered(cm) && numbered(cm + 1)) << cm;
    }
    EXPECT_GE(shown, 3);
}

TEST_F(Rulers, NumberPositionsBeforeAMovedOriginWithoutASign) {
    Show(1.0);
    Mapping mapping;
    ASSERT_TRUE(H()->CalcMap(mapping));
    const double origin = Map().left + 3 * Inch();
    H()->SetOrigin(SInt16(origin), mapping);
    H()->DrawRule(SInt16(origin), mapping, true, true); // the line SetOrigin leaves goes
    Redraw();
    EXPECT_EQ(H()->GetOriginOffset(), SInt16(3 * Inch()));
    // One inch either side of the new zero reads "1" alike.
    const SInt16 before = ColumnOf(origin - Inch());
    const SInt16 after = ColumnOf(origin + Inch());
    EXPECT_TRUE(InkAbove(before));
    EXPECT_EQ(NumberAt(before), NumberAt(after));
    // The number of two inches before it is not the one of one inch.
    EXPECT_NE(NumberAt(ColumnOf(origin - 2 * Inch())), NumberAt(before));
    EXPECT_EQ(TickAt(ColumnOf(origin)), 5);
}

TEST_F(Rulers, FollowAScrollAtOnceAndAZoomAtTheUpdate) {
    Show(1.0);
    const SInt16 inch = ColumnOf(FirstInchInView());
    ASSERT_EQ(TickAt(inch), 5);
    // A scroll: the ruler is drawn again before any update.
    mPane->ScrollImageBy(9, 0, true);
    EXPECT_EQ(TickAt(SInt16(inch - 9)), 5);
    EXPECT_EQ(TickAt(inch), 1);
    // A zoom: the ruler waits for the update, then shows the new scale.
    mPane->ScrollImageBy(-9, 0, true);
    ZoomTo(2.0);
    EXPECT_EQ(H()->GetPixelsPerInchOrCentimeter(), 144);
    const double shown = FirstInchInView();
    EXPECT_EQ(TickAt(ColumnOf(shown)), 5);
    EXPECT_EQ(TickAt(ColumnOf(shown + Inch() / 2)), 3);
    EXPECT_EQ(TickAt(ColumnOf(shown + Inch() / 8)), 1);
}

} // namespace
