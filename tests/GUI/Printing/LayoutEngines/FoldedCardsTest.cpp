// The folded cards' engines over projects the tests make, on letter paper with the printer's
// quarter-inch margins at 72 dots per inch (a printable area of 576 by 756 dots, 756 by 576
// turned): where each face is drawn and with which quarter turns, worked out from the faces'
// sizes in dots and the margins modes.

#include "EngineTestSupport.h"

#include "GUI/Sites/ModelTypes.h"
#include "Support/CaseNames.h"

namespace {

using namespace EngineTest;
using PaneTest::Paper;
using PaneTest::SetPaper;

constexpr UInt16 kNever = 0x0010, kAlways = 0x0020, kMinimal = 0x0100, kNoMargins = 0x0300;
const Paper kPortrait{612, 792, 18, 18, 18, 18, 72};
const Paper kLandscape{792, 612, 18, 18, 18, 18, 72};

// A greeting card of the card type whose four faces are the size given in layout units.
HORef<SQuilloryModel> Card(UInt32 cardType, UInt16 width, UInt16 height, UInt16 flags) {
    HORef<SQuilloryModel> model = new SQuilloryModel(sGreetingCard.GetPanelType(0, cardType),
                                                     "Times", &sGreetingCard, cardType);
    for (UInt32 face = 0; face < 4; ++face) {
        HORef<SPanel> panel = model->GetPanel(face);
        EXPECT_NE(panel, nullptr) << face;
        if (panel == nullptr) continue;
        panel->SetLayoutWidth(width);
        panel->SetLayoutHeight(height);
        panel->SetSourceMap(0);
        panel->SetPrintingFlags(flags);
    }
    return model;
}

// A face drawn at its top-left corner.
struct Placed {
    UInt32 face;
    SInt32 left, top;
    UInt16 turns;
};

void ExpectDrawn(const std::vector<Drawn>& drawn, const std::vector<Placed>& expected, SInt32 width,
                 SInt32 height) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].face, expected[i].face);
        EXPECT_EQ(drawn[i].rect.left, expected[i].left);
        EXPECT_EQ(drawn[i].rect.top, expected[i].top);
        EXPECT_EQ(drawn[i].rect.Width(), width);
        EXPECT_EQ(drawn[i].rect.Height(), height);
        EXPECT_EQ(drawn[i].turns, expected[i].turns);
    }
}

struct HalfFoldCase {
    const char* name;
    Paper paper;
    UInt16 width, height; // of one face, layout units (256 to the inch)
    UInt16 flags;
    unsigned startFace;
    UInt8 rotated;
    std::vector<Placed> faces;
};

void PrintTo(const HalfFoldCase& c, std::ostream* os) {
    *os << c.name;
}

class HalfFold : public testing::TestWithParam<HalfFoldCase> {};

// A 5 by 7 inch face is 360 by 504 dots; two side by side (720 by 504) centred in the
// landscape area start at 18 + (756 - 720) / 2 = 36 across and 18 + (576 - 504) / 2 = 54
// down, and the second face lies one face width (360) further. A 7 by 5 face's two stacked
// faces (504 by 720) start at 54, 36 in the portrait area, the second one face height lower;
// the fold line is the boundary at the spread's middle.
TEST_P(HalfFold, PlacesAndTurnsBothFacesOfTheSide) {
    const HalfFoldCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = Card(4, c.width, c.height, c.flags);
    Recording<SHalfFoldPrinter> engine(spec, model, {}, false, c.startFace);
    EXPECT_EQ(engine.Rotated(), c.rotated);
    engine.DrawSheet();
    const SInt32 w = SInt32(c.width) * 72 / 256, h = SInt32(c.height) * 72 / 256;
    ExpectDrawn(engine.drawn, c.faces, c.rotated != 0 ? h : w, c.rotated != 0 ? w : h);
    if (engine.drawn.size() == 2) {
        const STypeRect& a = engine.drawn[0].rect;
        const STypeRect& b = engine.drawn[1].rect;
        EXPECT_TRUE((a.right == b.left && a.top == b.top) ||
                    (a.bottom == b.top && a.left == b.left))
            << "the faces meet at the fold";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, HalfFold,
    testing::Values(
        HalfFoldCase{"a tall card, outside",
                     kLandscape,
                     1280,
                     1792,
                     0,
                     0,
                     0,
                     {{0, 36, 54, 2}, {3, 396, 54, 2}}},
        HalfFoldCase{"a tall card, inside",
                     kLandscape,
                     1280,
                     1792,
                     0,
                     2,
                     0,
                     {{2, 36, 54, 2}, {1, 396, 54, 2}}},
        HalfFoldCase{"a wide card, outside",
                     kPortrait,
                     1792,
                     1280,
                     0,
                     0,
                     0,
                     {{0, 54, 36, 2}, {3, 54, 396, 0}}},
        HalfFoldCase{"a wide card, inside",
                     kPortrait,
                     1792,
                     1280,
                     0,
                     2,
                     0,
                     {{2, 54, 36, 2}, {1, 54, 396, 2}}},
        // Too wide for the portrait area: cut to it, 18 across and (756 - 504) / 2 + 18 down.
        HalfFoldCase{"a tall card never turned on a portrait page",
                     kPortrait,
                     1280,
                     1792,
                     kNever,
                     0,
                     0,
                     {{0, 18, 144, 2}, {3, 378, 144, 2}}},
        // Turned, the spread is 504 by 720 and its faces lie one above the other.
        HalfFoldCase{"a tall card turned on a portrait page",
                     kPortrait,
                     1280,
                     1792,
                     0,
                     0,
                     1,
                     {{0, 54, 36, 2}, {3, 54, 396, 2}}},
        HalfFoldCase{"a wide card turned on a landscape page",
                     kLandscape,
                     1792,
                     1280,
                     0,
                     0,
                     1,
                     {{0, 36, 54, 0}, {3, 396, 54, 2}}},
        HalfFoldCase{"a wide card turned, inside",
                     kLandscape,
                     1792,
                     1280,
                     0,
                     2,
                     1,
                     {{2, 36, 54, 0}, {1, 396, 54, 0}}},
        // Turned, 504 by 720 dots cut to the landscape area's height.
        HalfFoldCase{"always turned",
                     kLandscape,
                     1280,
                     1792,
                     kAlways,
                     0,
                     1,
                     {{0, 144, 18, 2}, {3, 144, 378, 2}}},
        // A square face counts as wider than tall: the faces lie one above the other.
        HalfFoldCase{
            "a square card", kPortrait, 1280, 1280, 0, 0, 0, {{0, 126, 36, 2}, {3, 126, 396, 0}}}),
    DescribedCaseName());

TEST(HalfFoldStartFace, ChoosesTheSideTheNextSheetPrints) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kLandscape));
    HORef<SQuilloryModel> model = Card(4, 1280, 1792, 0);
    Recording<SHalfFoldPrinter> engine(spec, model, {}, false, 0u);
    engine.SetStartFace(2);
    engine.DrawSheet();
    ASSERT_EQ(engine.drawn.size(), 2u);
    EXPECT_EQ(engine.drawn[0].face, 2u);
    EXPECT_EQ(engine.drawn[1].face, 1u);
}

TEST(Postcard, PrintsTheFrontAndTheBack) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kLandscape));
    HORef<SQuilloryModel> model = Card(4, 1280, 1792, 0);
    Recording<SPostcardPrinter> engine(spec, model);
    engine.DrawSheet();
    ExpectDrawn(engine.drawn, {{0, 36, 54, 0}, {3, 396, 54, 2}}, 360, 504);
}

// The quarters of the card types, as (face, column, row, turns) with the faces in drawing order.
struct Quarter {
    UInt32 face;
    SInt32 column, row;
    UInt16 turns;
};

struct QuadCase {
    const char* name;
    UInt32 cardType;
    std::vector<Quarter> quarters;
};

void PrintTo(const QuadCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadFold : public testing::TestWithParam<QuadCase> {};

// Faces of 4.25 by 5.5 inches at the quarter folds' layout scale of 2 (2176 by 2816 units) are
// 306 by 396 dots, a quarter of the paper each. At 72 dots per inch the margins vanish, so each
// face starts at its quarter's corner.
TEST_P(QuadFold, PutsEachFaceInItsQuarter) {
    const QuadCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    HORef<SQuilloryModel> model = Card(c.cardType, 2176, 2816, kNever | kMinimal);
    Recording<SQuadFoldPrinter> engine(spec, model);
    ASSERT_EQ(engine.Rotated(), 0);
    engine.DrawSheet();
    std::vector<Placed> expected;
    for (const Quarter& q : c.quarters)
        expected.push_back({q.face, q.column * 306, q.row * 396, q.turns});
    ExpectDrawn(engine.drawn, expected, 306, 396);
}

INSTANTIATE_TEST_SUITE_P(
    CardTypes, QuadFold,
    testing::Values(
        QuadCase{"card type 0", 0, {{0, 0, 0, 2}, {1, 0, 1, 0}, {2, 1, 1, 0}, {3, 1, 0, 2}}},
        QuadCase{"card type 1", 1, {{0, 1, 1, 0}, {1, 0, 1, 2}, {2, 0, 0, 2}, {3, 1, 0, 2}}},
        QuadCase{"card type 2", 2, {{0, 1, 1, 0}, {1, 1, 0, 2}, {2, 0, 0, 2}, {3, 0, 1, 0}}},
        QuadCase{"card type 3", 3, {{0, 1, 1, 0}, {1, 0, 1, 2}, {2, 0, 0, 2}, {3, 1, 0, 2}}}),
    DescribedCaseName());

// On a landscape page the portrait faces turn the printout, and every face moves one quarter
// clockwise (quarters of 396 by 306 dots), its turns unchanged; the pane adds its own.
TEST(QuadFoldTurned, MovesEveryFaceOneQuarterClockwise) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kLandscape));
    HORef<SQuilloryModel> model = Card(0, 2176, 2816, kNoMargins);
    Recording<SQuadFoldPrinter> engine(spec, model);
    ASSERT_EQ(engine.Rotated(), 1);
    engine.DrawSheet();
    ExpectDrawn(engine.drawn, {{0, 396, 0, 2}, {1, 0, 0, 0}, {2, 0, 306, 0}, {3, 396, 306, 2}}, 396,
                306);
}

struct QuadMarginCase {
    const char* name;
    double dpi;
    PLACEPANEL place;
    SInt32 left, right; // of the face's rectangle within its quarter
};

void PrintTo(const QuadMarginCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadFoldMargins : public testing::TestWithParam<QuadMarginCase> {};

// Margins of 10 on the left and 30 on the right, in 1/256 inch, are whole dots at 300 dots
// per inch (one a unit) and nothing at 72; an upside-down face takes each from the other side.
TEST_P(QuadFoldMargins, AreWholeDotsTakenFromTheTurnedSides) {
    const QuadMarginCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, Paper{612, 792, 18, 18, 18, 18, c.dpi}));
    HORef<SQuilloryModel> model = Card(0, 2176, 2816, kNever);
    Recording<SQuadFoldPrinter> engine(spec, model);
    const STypeRect paper = spec.PaperRect();
    STypeRect quarter = paper;
    PLACEPANEL place = c.place;
    engine.PageToQuad(quarter, &place);
    STypeRect rect(0, 0, paper.Height(), paper.Width());
    engine.DoCustomMargins(rect, paper, &spec, 1, 10, 0, 30, 0, &place);
    // The rectangle comes back in the paper's coordinates.
    EXPECT_EQ(rect.left - (quarter.left - paper.left), c.left);
    EXPECT_EQ(paper.Width() - rect.right, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, QuadFoldMargins,
    testing::Values(QuadMarginCase{"upside down at 300 dpi", 300, {0, 0, 2}, 30, 10},
                    QuadMarginCase{"upright at 300 dpi", 300, {1, 1, 0}, 10, 30},
                    QuadMarginCase{"at 72 dpi", 72, {0, 0, 2}, 0, 0}),
    DescribedCaseName());

// At 256 dots per inch a dot is one margin unit: printer margins of 20 at the top and 50 at
// the bottom both become 50 (and 18 points, 64 dots, at the sides stay 64).
TEST(QuadFoldSymmetrical, WidensTheSmallerMarginOfEachPair) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, Paper{612, 792, 5.625, 18, 14.0625, 18, 256}));
    HORef<SQuilloryModel> model = Card(0, 2176, 2816, kNever);
    Recording<SQuadFoldPrinter> engine(spec, model);
    engine.DrawSheet();
    ASSERT_EQ(engine.drawn.size(), 4u);
    EXPECT_EQ(engine.drawn[0].rect.top, 50);        // upside down: the bottom margin on top
    EXPECT_EQ(engine.drawn[1].rect.top, 1408 + 50); // the bottom-left quarter
    EXPECT_EQ(engine.drawn[0].rect.left, 64);
    EXPECT_EQ(engine.drawn[2].rect.left, 1088 + 64); // the right half starts at 4.25 inches
}

// A face whose drawing fails ends the sheet: the faces after it are not drawn, and the code is
// the one recorded.
TEST(QuadFoldFailure, EndsTheSheetAtTheFailedFace) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    HORef<SQuilloryModel> model = Card(0, 2176, 2816, kNever);
    Recording<SQuadFoldPrinter> engine(spec, model);
    engine.FailOnDraw(3, -4321);
    engine.DrawSheet();
    ASSERT_EQ(engine.drawn.size(), 2u);
    EXPECT_EQ(engine.drawn[1].face, 1u);
    EXPECT_EQ(SPrintingPane::CheckException(), -4321);
    engine.RecordException(0);
}

// Only the quarter folds' card types turn the printout.
TEST(QuadFoldTurned, LeavesOtherCardTypesUnturned) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    HORef<SQuilloryModel> model = Card(4, 1280, 1792, kAlways);
    Recording<SQuadFoldPrinter> engine(spec, model);
    EXPECT_EQ(engine.Rotated(), 0);
    engine.DrawSheet();
    EXPECT_TRUE(engine.drawn.empty());
}

} // namespace
