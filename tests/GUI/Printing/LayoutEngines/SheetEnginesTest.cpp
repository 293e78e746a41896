// The sheet engines over projects the tests make, on letter paper with the printer's
// quarter-inch margins at 72 dots per inch: the sign's faces by page, the envelope's corner,
// margins and clip, the tiles of a panel and the cells, labels and merge records of label
// sheets, each place worked out from the sizes in dots and the sheet's specification.

#include "EngineTestSupport.h"

#include "GUI/Printing/LayoutEngines/LabelSheetGrid.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/ModelTypes.h"
#include "Support/CaseNames.h"

#include <cmath>

namespace {

using namespace EngineTest;
using PaneTest::Paper;
using PaneTest::Project;
using PaneTest::SetPaper;

constexpr UInt16 kNever = 0x0010, kAlways = 0x0020, kCustom = 0x0080, kMinimal = 0x0100,
                 kNoMargins = 0x0300, kAllTiles = 0x0400;
const Paper kPortrait{612, 792, 18, 18, 18, 18, 72};
const Paper kLandscape{792, 612, 18, 18, 18, 18, 72};

class SheetEngines : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetPaper(mSpec, kPortrait)); }
    void TearDown() override {
        SPrintRegistry::SetAllTiles(1);
        SPrintRegistry::SetTileRange(0, 0, 0, 0);
    }
    SPrintSpec mSpec;
};

std::vector<UInt32> Faces(const std::vector<Drawn>& drawn) {
    std::vector<UInt32> faces;
    for (const Drawn& d : drawn)
        faces.push_back(d.face);
    return faces;
}

TEST_F(SheetEngines, ASignDrawsFaceZeroWhateverThePage) {
    HORef<SQuilloryModel> model = Project(sSign, 1280, 1792, kNever);
    Recording<SSignPrinter> engine(mSpec, model);
    engine.DrawSheet(3);
    EXPECT_EQ(Faces(engine.drawn), std::vector<UInt32>{0});
}

TEST_F(SheetEngines, AMultiPageProjectDrawsOnePageASheet) {
    HORef<SQuilloryModel> model = Project(sScrapbook, 1280, 1792, kNever);
    model->InsertPanel(1);
    model->InsertPanel(2);
    ASSERT_EQ(model->FaceCount(), 3);
    Recording<SSignPrinter> engine(mSpec, model);
    UInt32 across = 0, down = 0;
    engine.CountPanels(across, down);
    ASSERT_EQ(across * down, 3u);
    for (UInt32 page = 1; page <= 3; ++page) {
        const PanelSpec sheet{1, page, page};
        ASSERT_TRUE(engine.ScrollToPanel(sheet));
        engine.PrintPanelSelf(sheet);
    }
    EXPECT_EQ(Faces(engine.drawn), (std::vector<UInt32>{0, 1, 2}));
}

// A number 10 envelope of 9.5 by 4.125 inches (684 by 297 dots) of a type with a margin of an
// eighth of an inch (9 dots), so that its layout rectangle is 702 by 315 dots.
const SEnvelopeModelType& Envelope() {
    static const SEnvelopeModelType type(FourCC("TSEN"), 0x1000, 32, SPanel::BlankPanelCode(7018),
                                         0x0080);
    return type;
}

struct EnvelopeCase {
    const char* name;
    Paper paper;
    UInt16 flags;
    UInt16 multiple;
    STypeRect best; // top, left, bottom, right
};

void PrintTo(const EnvelopeCase& c, std::ostream* os) {
    *os << c.name;
}

class EnvelopePlacement : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopePlacement, FollowsFaceZerosMargins) {
    const EnvelopeCase& c = GetParam();
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, c.paper));
    HORef<SQuilloryModel> model = Project(Envelope(), 2432, 1056, c.flags);
    DocSettings doc;
    doc.multiple = c.multiple;
    Recording<SEnvelopePrinter> engine(spec, model, doc);
    STypeRect best(0, 0, 0, 0);
    engine.GetBestRect(best);
    EXPECT_EQ(best, c.best) << best.left << ", " << best.top << " to " << best.right << ", "
                            << best.bottom;
    engine.DrawSheet();
    ASSERT_EQ(engine.drawn.size(), 1u);
    EXPECT_EQ(engine.drawn[0].rect,
              STypeRect(c.best.top, c.best.left, c.best.top + 315, c.best.left + 702));
}

INSTANTIATE_TEST_SUITE_P(
    Margins, EnvelopePlacement,
    testing::Values(EnvelopeCase{"custom margins: at the paper's corner", kLandscape,
                                 kCustom | kNever, 1, STypeRect(0, 0, 297, 684)},
                    EnvelopeCase{"custom margins cut to a narrower paper", kPortrait,
                                 kCustom | kNever, 1, STypeRect(0, 0, 297, 612)},
                    EnvelopeCase{"no margins: where its size was set", kLandscape,
                                 kNoMargins | kNever, 1, STypeRect(0, 0, 297, 684)},
                    // Centred in the area of 756 by 576 dots, even for a document printing singly.
                    EnvelopeCase{"symmetrical, never the zero margins", kLandscape, kNever, 0,
                                 STypeRect(157, 54, 454, 738)}),
    DescribedCaseName());

bool Near(const MRect& a, const STypeRect& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

// The clip of a panel drawn into a destination (its layout with the margin on every side)
// reaches the destination's edges, the type's margin beyond the panel, but not past the full
// printing rectangle (18 dots in from the paper's edges).
TEST(EnvelopeClip, ReachesTheMarginBeyondThePanel) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kLandscape));
    HORef<SQuilloryModel> model = Project(Envelope(), 2432, 1056, kNever);
    Recording<SEnvelopePrinter> engine(spec, model);
    struct {
        STypeRect destination, clip;
    } cases[] = {
        {STypeRect(157, 54, 472, 756), STypeRect(157, 54, 472, 756)},
        {STypeRect(0, 0, 315, 702), STypeRect(18, 18, 315, 702)},
    };
    for (const auto& c : cases) {
        HORef<SPanel> copy = new SPanel(*model->Panel(), false);
        Rect destination;
        destination.top = SInt16(c.destination.top);
        destination.left = SInt16(c.destination.left);
        destination.bottom = SInt16(c.destination.bottom);
        destination.right = SInt16(c.destination.right);
        copy->SetDestMap(destination, 0, 0);
        MRect clip;
        engine.GetClipRect(clip, copy);
        EXPECT_TRUE(Near(clip, c.clip))
            << clip.left << ", " << clip.top << " to " << clip.right << ", " << clip.bottom;
        // The printing pane's own clip stops at the panel, 9 dots in.
        MRect panelOnly;
        engine.SPrintingPane::GetClipRect(panelOnly, copy);
        STypeRect inner = c.destination;
        inner.Inset(9, 9);
        inner *= engine.Full();
        EXPECT_TRUE(Near(panelOnly, inner));
    }
}

// Tiles of 2 by 1 inches (144 by 72 dots) in the printable area of 576 by 756 dots: 4 across
// and 10 down from the page's corner at 18, 18.
TEST_F(SheetEngines, TilesLieOneTileApartFromTheFirst) {
    HORef<SQuilloryModel> model = Project(sSign, 512, 256, kAllTiles | kMinimal | kNever);
    SPrintRegistry::SetAllTiles(0);
    SPrintRegistry::SetTileRange(0, 0, 1, 3);
    Recording<STiledPrinter> engine(mSpec, model);
    engine.DrawSheet();
    EXPECT_EQ(engine.TilesAcross(), 4);
    EXPECT_EQ(engine.TilesDown(), 10);
    ASSERT_EQ(engine.drawn.size(), 8u);
    for (SInt32 i = 0; i < 8; ++i)
        EXPECT_EQ(engine.drawn[size_t(i)].rect, STypeRect(18 + 72 * (i / 4), 18 + 144 * (i % 4),
                                                          90 + 72 * (i / 4), 162 + 144 * (i % 4)))
            << i;
}

TEST_F(SheetEngines, ATileRangeEndingBeforeItsStartDrawsNothing) {
    HORef<SQuilloryModel> model = Project(sSign, 512, 256, kAllTiles | kMinimal | kNever);
    SPrintRegistry::SetAllTiles(0);
    SPrintRegistry::SetTileRange(0, 2, 0, 0);
    Recording<STiledPrinter> engine(mSpec, model);
    SInt32 first = 0, last = 0;
    EXPECT_FALSE(engine.CountTiles(first, last));
    engine.DrawSheet();
    EXPECT_TRUE(engine.drawn.empty());
}

// A tile larger than the printable area each way still takes one place in the grid, and the
// rotation decision, which counts the cells of the range, divides by neither count.
TEST_F(SheetEngines, ATileLargerThanThePageTakesOnePlace) {
    HORef<SQuilloryModel> model = Project(sSign, 2560, 3072, kAllTiles | kMinimal);
    SPrintRegistry::SetAllTiles(0);
    SPrintRegistry::SetTileRange(0, 0, 2, 2);
    Recording<STiledPrinter> engine(mSpec, model);
    SInt32 first = -1, last = -1;
    EXPECT_TRUE(engine.CountTiles(first, last));
    EXPECT_EQ(engine.TilesAcross(), 1);
    EXPECT_EQ(engine.TilesDown(), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    engine.DrawSheet();
    EXPECT_EQ(engine.drawn.size(), 1u);
}

TEST(ValidateTileRange, ClampsIntoTheGrid) {
    SInt16 c1 = -2, r1 = 1, c2 = 9, r2 = 9;
    EXPECT_TRUE(STiledPrinter::ValidateTileRange(c1, r1, c2, r2, 3, 4));
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 2);
    EXPECT_EQ(r2, 3);
    SInt16 d1 = 2, s1 = 1, d2 = 1, s2 = 1;
    EXPECT_FALSE(STiledPrinter::ValidateTileRange(d1, s1, d2, s2, 3, 4));
}

// Label sheets of labels 2.625 by 1 inch (672 by 256 units, 189 by 72 dots) with a top margin
// of half an inch, a left one of 3/16 and gaps of an eighth across and none down.
LabelSpecFormat Sheet(UInt16 columns, UInt16 rows) {
    LabelSpecFormat spec{};
    spec.columns = columns;
    spec.rows = rows;
    spec.topMargin = 128;
    spec.leftMargin = 48;
    spec.horizontalGap = 32;
    spec.verticalGap = 0;
    return spec;
}

HORef<SQuilloryModel> Labels(const LabelSpecFormat& sheet, UInt16 flags, UInt16 count) {
    HORef<SQuilloryModel> model = Project(sLabel, 672, 256, flags);
    model->Panel()->SetLabelSpec(sheet);
    model->SetLabelCount(count);
    return model;
}

// Where the cell of the index lies: the specification's margins and gaps converted to dots
// (72 to the inch here), one label's size a step, rounded to the nearest dot; a turned sheet
// steps down the columns.
STypeRect CellAt(const LabelSpecFormat& sheet, UInt16 columns, SInt32 index, bool turned) {
    const double dot = 72.0 / 256.0;
    const double width = turned ? 72 : 189, height = turned ? 189 : 72;
    SInt32 across = index % columns, down = index / columns;
    if (turned) std::swap(across, down);
    const SInt32 top =
        SInt32(std::trunc(sheet.topMargin * dot + (sheet.verticalGap * dot + height) * down + 0.5));
    const SInt32 left = SInt32(
        std::trunc(sheet.leftMargin * dot + (sheet.horizontalGap * dot + width) * across + 0.5));
    return STypeRect(top, left, top + SInt32(height), left + SInt32(width));
}

// Cells firstCell to lastCell of a sheet showing the values from firstValue on: labels (wrapping
// round the label count) or merge records.
struct SheetCells {
    SInt32 firstCell, lastCell, firstValue;
};

struct LabelCase {
    const char* name;
    UInt16 columns, rows;
    UInt16 flags;
    UInt16 labels;
    bool allTiles;
    SInt16 range[4]; // start row, start column, end row, end column
    std::optional<std::pair<SInt32, SInt32>> merge;
    std::vector<SheetCells> sheets;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelSheets : public SheetEngines, public testing::WithParamInterface<LabelCase> {};

TEST_P(LabelSheets, FillTheirCellsSheetBySheet) {
    const LabelCase& c = GetParam();
    const LabelSpecFormat sheet = Sheet(c.columns, c.rows);
    HORef<SQuilloryModel> model = Labels(sheet, c.flags, c.labels);
    SPrintRegistry::SetAllTiles(c.allTiles ? 1 : 0);
    SPrintRegistry::SetTileRange(c.range[0], c.range[1], c.range[2], c.range[3]);
    Recording<SLabelPrinter> engine(mSpec, model);
    if (c.merge) engine.UseRecords(std::make_unique<Records>(c.merge->first, c.merge->second));
    const bool turned = engine.Rotated() == 1;
    EXPECT_EQ(turned, (c.flags & kAlways) != 0);
    // The page's own grid of 3 by 10 labels where the specification leaves it to the page.
    EXPECT_EQ(engine.Columns(), c.columns != 0 ? c.columns : 3);
    EXPECT_EQ(engine.Rows(), c.rows != 0 ? c.rows : 10);
    // At most what 16-bit cell indexes number.
    const SInt32 cells = SInt32(std::min<SInt64>(SInt64(engine.Columns()) * engine.Rows(), 0x7FFF));

    UInt32 across = 0, down = 0;
    engine.CountPanels(across, down);
    ASSERT_EQ(across, c.sheets.size());
    EXPECT_EQ(down, 1u);
    EXPECT_FALSE(engine.ScrollToPanel(PanelSpec{across + 1, 1, across + 1}));
    for (size_t s = 0; s < c.sheets.size(); ++s) {
        SCOPED_TRACE("sheet " + std::to_string(s + 1));
        engine.drawn.clear();
        engine.DrawSheet(UInt32(s + 1), UInt32(s + 1));
        const SheetCells& expected = c.sheets[s];
        ASSERT_EQ(SInt32(engine.drawn.size()), expected.lastCell - expected.firstCell + 1);
        for (SInt32 k = 0; k < SInt32(engine.drawn.size()); ++k) {
            const Drawn& d = engine.drawn[size_t(k)];
            const SInt32 cell = expected.firstCell + k;
            EXPECT_EQ(d.rect, CellAt(sheet, engine.Columns(), cell % cells, turned))
                << "cell " << cell << " at " << d.rect.left << ", " << d.rect.top;
            if (c.merge)
                EXPECT_EQ(d.record, expected.firstValue + k) << "cell " << cell;
            else
                EXPECT_EQ(d.label, c.labels == 0 ? 0 : (expected.firstValue + k) % c.labels)
                    << "cell " << cell;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelSheets,
    testing::Values(LabelCase{"45 labels, all tiles",
                              3,
                              10,
                              kAllTiles | kNever,
                              45,
                              true,
                              {0, 0, 0, 0},
                              std::nullopt,
                              {{0, 29, 0}, {0, 29, 30}}},
                    // Cell 5 is column 2 of row 1.
                    LabelCase{"a range from cell 5",
                              3,
                              10,
                              kAllTiles | kNever,
                              30,
                              false,
                              {1, 2, 9, 2},
                              std::nullopt,
                              {{5, 29, 0}}},
                    LabelCase{"merge records 1 to 40 from cell 5",
                              3,
                              10,
                              kAllTiles | kNever,
                              1,
                              false,
                              {1, 2, 9, 2},
                              std::pair{1, 40},
                              {{5, 29, 1}, {0, 14, 26}}},
                    LabelCase{"merge records 11 to 50 from cell 5",
                              3,
                              10,
                              kAllTiles | kNever,
                              1,
                              false,
                              {1, 2, 9, 2},
                              std::pair{11, 50},
                              {{5, 29, 11}, {0, 14, 36}}},
                    LabelCase{"one label without every tile",
                              3,
                              10,
                              kNever,
                              45,
                              false,
                              {1, 2, 9, 2},
                              std::nullopt,
                              {{0, 0, 0}}},
                    LabelCase{"a turned sheet",
                              3,
                              10,
                              kAllTiles | kAlways,
                              6,
                              false,
                              {0, 0, 1, 2},
                              std::nullopt,
                              {{0, 5, 0}}},
                    LabelCase{"the page's own grid",
                              0,
                              0,
                              kAllTiles | kNever | kMinimal,
                              30,
                              true,
                              {0, 0, 0, 0},
                              std::nullopt,
                              {{0, 29, 0}}},
                    LabelCase{"columns from the page",
                              0,
                              10,
                              kAllTiles | kNever,
                              30,
                              true,
                              {0, 0, 0, 0},
                              std::nullopt,
                              {{0, 29, 0}}},
                    // Counts a file may hold: the cells are capped to what 16-bit indexes number.
                    LabelCase{"a specification of 65535 by 65535",
                              65535,
                              65535,
                              kNever,
                              45,
                              false,
                              {0, 0, 0, 0},
                              std::nullopt,
                              {{0, 0, 0}}},
                    LabelCase{"no labels",
                              3,
                              10,
                              kAllTiles | kNever,
                              0,
                              false,
                              {0, 0, 0, 2},
                              std::nullopt,
                              {{0, 2, 0}}}),
    DescribedCaseName());

// The grid a page holds: the printable area of the margins mode over one label's dots, at
// least one each way; counts the specification gives stay. The custom area is the page's size
// from the paper's corner, an inch in on every side.
TEST(PageLabelGrid, FitsTheLabelsThePrintableAreaHolds) {
    SPrintSpec spec;
    ASSERT_NO_FATAL_FAILURE(SetPaper(spec, kPortrait));
    const UInt16 none[4] = {0, 0, 0, 0};
    const UInt16 inch[4] = {256, 256, 256, 256};
    struct {
        LabelSpecFormat sheet;
        UInt16 mode;
        const UInt16* margins;
        UInt16 width, height;
        bool turned;
        UInt16 columns, rows;
    } cases[] = {
        {Sheet(0, 0), 256, none, 672, 256, false, 3, 10}, // 576 / 189, 756 / 72
        {Sheet(0, 0), 256, none, 672, 256, true, 8, 4},   // 576 / 72, 756 / 189
        {Sheet(0, 0), 128, inch, 672, 256, false, 2, 8},  // 432 / 189, 612 / 72
        {Sheet(2, 0), 256, none, 672, 256, false, 2, 10},
        {Sheet(0, 0), 256, none, 4096, 4096, false, 1, 1}, // larger than the page
        {Sheet(0, 0), 256, none, 0, 0, false, 1, 1},
    };
    for (const auto& c : cases) {
        const LabelGrid grid =
            PageLabelGrid(&spec, c.sheet, 1, c.mode, c.margins, c.width, c.height, c.turned);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
    }
}

} // namespace
