// The margins modes: where the printable area and a panel lie on the sheet for each mode, over
// printers with margins of their own, and the printable areas the print dialog shows.

#include "PaneTestSupport.h"

#include "Support/CaseNames.h"

namespace {

using namespace PaneTest;

constexpr UInt16 kFit = 0x0004;
constexpr UInt16 kCustom = 0x0080;
constexpr UInt16 kMinimal = 0x0100;
constexpr UInt16 kEqual = 0x0200;
constexpr UInt16 kNone = 0x0300;

// The printer's margins at 72 dots per inch: 18 at the top and sides, 36 at the bottom, on
// paper of 612 by 792.
const Paper kUnevenPrinter{612, 792, 18, 18, 36, 18, 72};

struct AreaCase {
    const char* name;
    Paper paper;
    const SModelType* type;
    UInt16 flags;
    DocSettings doc;
    STypeRect area; // top, left, bottom, right, paper coordinates
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintableAreas : public testing::TestWithParam<AreaCase> {};

TEST_P(PrintableAreas, LieWhereTheModePutsThem) {
    const AreaCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = Project(*c.type, 1280, 1792, c.flags);
    Pane pane(spec, model, c.doc);
    EXPECT_EQ(pane.Full(), c.area);
}

DocSettings Custom(UInt16 margin, UInt16 multiple = 1) {
    DocSettings doc;
    for (UInt16& m : doc.margins)
        m = margin;
    doc.multiple = multiple;
    return doc;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PrintableAreas,
    testing::Values(AreaCase{"symmetrical: the larger of opposite margins",
                             kUnevenPrinter,
                             &sSign,
                             0,
                             {},
                             STypeRect(36, 18, 792 - 36, 612 - 18)},
                    AreaCase{"equal: the largest margin all round",
                             kUnevenPrinter,
                             &sSign,
                             kEqual,
                             {},
                             STypeRect(36, 36, 792 - 36, 612 - 36)},
                    AreaCase{"minimal: the printer's own",
                             kUnevenPrinter,
                             &sSign,
                             kMinimal,
                             {},
                             STypeRect(18, 18, 792 - 36, 612 - 18)},
                    AreaCase{"no mode: the paper as the specification gives it",
                             kUnevenPrinter,
                             &sSign,
                             kNone,
                             {},
                             STypeRect(-18, -18, 792 - 18, 612 - 18)},
                    AreaCase{"custom margins of a quarter inch at 300 dots per inch", Paper{},
                             &sSign, kCustom, Custom(64), STypeRect(75, 75, 3300 - 75, 2550 - 75)},
                    AreaCase{"custom margins of a type without print margins", Paper{},
                             &sGreetingCard, kCustom, Custom(64), STypeRect(0, 0, 3300, 2550)},
                    AreaCase{"a fitting layout of a document printing singly", Paper{}, &sSign,
                             kMinimal, Custom(64, 0), STypeRect(0, 0, 3300, 2550)},
                    AreaCase{"custom margins over the single setting", Paper{}, &sSign, kCustom,
                             Custom(64, 0), STypeRect(75, 75, 3300 - 75, 2550 - 75)}),
    DescribedCaseName());

// A fitted panel's size depends on the printable area, which for a document printing singly
// depends on whether the layout fits the paper: the fitted panel fits by its making.
TEST(PrintableAreas, AFittedPanelOfADocumentPrintingSinglyHasNoMargins) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, Paper{}));
    HORef<SQuilloryModel> model = Project(sSign, 6042, 1792, kFit);
    DocSettings doc;
    doc.multiple = 0;
    Pane pane(spec, model, doc);
    EXPECT_EQ(pane.Full(), STypeRect(0, 0, 3300, 2550));
    EXPECT_TRUE(pane.WouldFitIdealPage());
}

struct PlaceCase {
    const char* name;
    SInt32 width, height;
    SInt32 left, top; // where minimal margins put it, paper coordinates
    SInt32 placedWidth;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class MinimalPlacement : public testing::TestWithParam<PlaceCase> {};

// An imageable area of 2400 by 3100 dots: margins of 75 at the top and sides, 125 below.
TEST_P(MinimalPlacement, CentresTheRectangleInTheImageableArea) {
    const PlaceCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, Paper{612, 792, 18, 18, 30, 18, 300}));
    STypeRect rect(0, 0, c.height, c.width);
    SPrintingPane::DoMinimalMargins(rect, spec.PaperRect(), &spec);
    EXPECT_EQ(rect.left, c.left);
    EXPECT_EQ(rect.top, c.top);
    EXPECT_EQ(rect.Width(), c.placedWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, MinimalPlacement,
    testing::Values(PlaceCase{"smaller", 2000, 3000, 75 + 200, 75 + 50, 2000},
                    PlaceCase{"an odd difference", 2395, 3000, 75 + 2, 75 + 50, 2395},
                    PlaceCase{"wider than the area", 2600, 3000, 75, 75 + 50, 2400}),
    DescribedCaseName());

struct ModeCase {
    const char* name;
    UInt16 mode;
    STypeRect area;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogAreas : public testing::TestWithParam<ModeCase> {};

// The dialog's margins come top, left, bottom, right: 64, 128, 192, 256 are 18, 36, 54 and 72
// dots at 72 dots per inch.
TEST_P(DialogAreas, AreThoseOfTheMode) {
    const ModeCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kUnevenPrinter));
    STypeRect area{};
    SPrintingPane::CalculatePrintableArea(area, &spec, 1, c.mode, 64, 128, 192, 256);
    EXPECT_EQ(area, c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DialogAreas,
    testing::Values(ModeCase{"symmetrical", 0, STypeRect(36, 18, 792 - 36, 612 - 18)},
                    ModeCase{"custom", 128, STypeRect(18, 36, 738 - 54, 576 - 72)},
                    ModeCase{"minimal", 256, STypeRect(18, 18, 792 - 36, 612 - 18)},
                    ModeCase{"equal", 512, STypeRect(36, 36, 792 - 36, 612 - 36)},
                    ModeCase{"another", 1, STypeRect(0, 0, 792 - 54, 612 - 36)}),
    DescribedCaseName());

} // namespace
