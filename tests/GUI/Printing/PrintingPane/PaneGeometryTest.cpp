// The printing pane's geometry over projects of chosen sizes on letter paper at 300 dots per
// inch with the printer's quarter-inch margins (a printable area of 2400 by 3150 dots): the
// panel's layout rectangle, whether the printout is turned, the sheets it takes with the
// overlap, where each sheet starts, the clip of a panel and the room left for crop marks.

#include "PaneTestSupport.h"

#include "Support/CaseNames.h"

namespace {

using namespace PaneTest;

constexpr UInt16 kFit = 0x0004;
constexpr UInt16 kNever = 0x0010;
constexpr UInt16 kAlways = 0x0020;
constexpr UInt16 kHashMarks = 0x0040;
constexpr UInt16 kCustom = 0x0080;

class PaneGeometry : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetPaper(mSpec, Paper{})); }
    SPrintSpec mSpec;
};

struct SheetCase {
    const char* name;
    UInt16 width, height; // layout units
    UInt16 flags;
    UInt16 overlap; // 1/256 inch
    UInt8 rotated;
    SInt32 layoutWidth, layoutHeight;
    UInt32 across, down;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class PaneSheets : public PaneGeometry, public testing::WithParamInterface<SheetCase> {};

TEST_P(PaneSheets, AreMeasuredTurnedAndCounted) {
    const SheetCase& c = GetParam();
    HORef<SQuilloryModel> model = Project(sSign, c.width, c.height, c.flags);
    DocSettings doc;
    doc.overlap = c.overlap;
    Pane pane(mSpec, model, doc);
    EXPECT_EQ(pane.Rotated(), c.rotated);
    STypeRect layout{};
    pane.GetLayoutRect(layout);
    EXPECT_EQ(layout.Width(), c.layoutWidth);
    EXPECT_EQ(layout.Height(), c.layoutHeight);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    EXPECT_EQ(across, c.across);
    EXPECT_EQ(down, c.down);
}

// A banner 6042 units wide is 7080 dots, three sheets; its overlap of a quarter inch (75 dots)
// three times makes it four. A landscape panel of 10 by 7.5 inches (3000 by 2250 dots) takes
// two sheets as it is and one turned.
INSTANTIATE_TEST_SUITE_P(
    Panels, PaneSheets,
    testing::Values(
        SheetCase{"a 5 by 7 inch card", 1280, 1792, 0, 0, 0, 1500, 2100, 1, 1},
        SheetCase{"a banner three sheets wide", 6042, 1792, 0, 64, 0, 7080, 2100, 4, 1},
        SheetCase{"the banner without overlap", 6042, 1792, 0, 0, 0, 7080, 2100, 3, 1},
        SheetCase{"the banner fitted to the page", 6042, 1792, kFit, 64, 1, 934, 3150, 1, 1},
        SheetCase{"a landscape panel turned to save a sheet", 2560, 1920, 0, 0, 1, 2250, 3000, 1,
                  1},
        SheetCase{"the landscape panel never turned", 2560, 1920, kNever, 0, 0, 3000, 2250, 2, 1},
        SheetCase{"the landscape panel with both rotation bits", 2560, 1920, kNever | kAlways, 0, 0,
                  3000, 2250, 2, 1},
        SheetCase{"a card always turned", 1280, 1792, kAlways, 0, 1, 2100, 1500, 1, 1},
        SheetCase{"a card needing as many sheets either way", 1280, 1792, 0, 0, 0, 1500, 2100, 1,
                  1},
        SheetCase{"a square panel fitted to the page", 1536, 1536, kFit, 0, 0, 2400, 2400, 1, 1},
        SheetCase{"a landscape panel fitted to a portrait page", 2560, 1920, kFit, 0, 1, 2362, 3150,
                  1, 1}),
    DescribedCaseName());

TEST_F(PaneGeometry, ScaleAndOverlapAreInPrinterPixels) {
    HORef<SQuilloryModel> model = Project(sSign, 1280, 1792);
    DocSettings doc;
    doc.overlap = 64;
    Pane pane(mSpec, model, doc);
    EXPECT_FLOAT_EQ(pane.Scale(), 300.0f / 72.0f);
    EXPECT_FLOAT_EQ(pane.OverlapPixels(), 75.0f);
    EXPECT_EQ(pane.GetPrinterHRes(), 300);
}

// Each further sheet lies a printable width less the overlap further into the panel.
TEST_F(PaneGeometry, EachSheetStartsAPrintableWidthLessTheOverlapIn) {
    HORef<SQuilloryModel> model = Project(sSign, 6042, 1792);
    DocSettings doc;
    doc.overlap = 64;
    Pane pane(mSpec, model, doc);
    const struct {
        UInt32 h, v;
        bool has;
        SInt32 offsetH;
    } sheets[] = {{1, 1, true, 0},         {2, 1, true, 2400 - 75}, {4, 1, true, 3 * 2325},
                  {5, 1, false, 3 * 2325}, {1, 2, false, 3 * 2325}, {1, 1, true, 0}};
    for (const auto& s : sheets) {
        EXPECT_EQ(bool(pane.ScrollToPanel({s.h, s.v, s.h})), s.has) << s.h << "," << s.v;
        EXPECT_EQ(pane.PageOffsetH(), s.offsetH) << s.h << "," << s.v;
        EXPECT_EQ(pane.PageOffsetV(), 0);
    }
}

TEST_F(PaneGeometry, AMultiPageProjectPrintsAFaceASheetWithoutMoving) {
    HORef<SQuilloryModel> model = Project(sScrapbook, 6042, 1792);
    Pane pane(mSpec, model);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    EXPECT_EQ(across, 1u);
    EXPECT_EQ(down, model->FaceCount());
    EXPECT_TRUE(pane.ScrollToPanel({3, 9, 9}));
    EXPECT_EQ(pane.PageOffsetH(), 0);
    EXPECT_EQ(pane.PageOffsetV(), 0);
}

// Custom margins wider than the paper leave a printable area of negative width: one sheet,
// which prints what fits, instead of a count divided by it.
TEST_F(PaneGeometry, ANegativePrintableAreaTakesOneSheet) {
    HORef<SQuilloryModel> model = Project(sSign, 6042, 1792, kCustom);
    DocSettings doc;
    doc.margins[0] = 5000; // 5859 dots, more than the paper's 2550
    doc.margins[2] = 64;
    Pane pane(mSpec, model, doc);
    EXPECT_LT(pane.Full().Width(), 0);
    UInt32 across = 0, down = 0;
    pane.CountPanels(across, down);
    EXPECT_EQ(across, 1u);
    EXPECT_EQ(down, 1u);
    STypeRect layout{};
    pane.GetLayoutRect(layout);
    EXPECT_EQ(pane.CountPages(layout), 1);
    EXPECT_TRUE(pane.ScrollToPanel({1, 1, 1}));
    EXPECT_FALSE(pane.ScrollToPanel({2, 1, 2}));
}

TEST_F(PaneGeometry, CropMarksTakeRoomFromThePrintableArea) {
    for (UInt16 flags : {UInt16(0), kHashMarks}) {
        HORef<SQuilloryModel> model = Project(sSign, 1280, 1792, flags);
        Pane pane(mSpec, model);
        // 10 dots at top and bottom, 10 × 3150 ÷ 2400 = 13 at the sides.
        const SInt32 side = flags != 0 ? 13 : 0, end = flags != 0 ? 10 : 0;
        EXPECT_EQ(pane.Full(), STypeRect(75 + end, 75 + side, 3225 - end, 2475 - side));
    }
}

TEST_F(PaneGeometry, ThePaperAndTheLayoutsShape) {
    HORef<SQuilloryModel> model = Project(sSign, 1280, 1792);
    Pane pane(mSpec, model);
    MRect paper;
    pane.GetRawPageSize(paper);
    EXPECT_EQ(paper, MRect(-75, -75, 3225, 2475));
    EXPECT_TRUE(pane.PortraitPage());
    EXPECT_TRUE(pane.RawPortraitPage());
    EXPECT_TRUE(pane.PortraitLayout());
    EXPECT_FALSE(pane.SquareLayout());
    EXPECT_TRUE(pane.WouldFitIdealPage());
    model->Panel()->SetLayoutWidth(3000); // 3515 dots, wider than the paper
    EXPECT_FALSE(pane.WouldFitIdealPage());
    EXPECT_FALSE(pane.ScrollsToPanels());
}

// A panel of odd width: its clip corners are -512 and 512, so the clip covers 1024 units,
// here mapped one to one onto dots.
TEST_F(PaneGeometry, TheClipIsTheMappedLayoutWithinThePrintableArea) {
    HORef<SQuilloryModel> model = Project(sSign, 1025, 1025);
    Pane pane(mSpec, model);
    HORef<SPanel> panel = model->Panel();
    panel->SetRotangleMap(Rect{100, 100, 1125, 1125}, 0, 0, 0);
    MRect clip;
    pane.GetClipRect(clip, panel);
    EXPECT_EQ(clip, MRect(100, 100, 1124, 1124));
    panel->SetRotangleMap(Rect{3000, 2000, 4025, 3025}, 0, 0, 0);
    pane.GetClipRect(clip, panel);
    EXPECT_EQ(clip.left, 2000);
    EXPECT_EQ(clip.right, 2475) << "cut to the printable area";
}

TEST_F(PaneGeometry, TheBestRectangleFitsThePrintableAreaInsideCustomMargins) {
    HORef<SQuilloryModel> model = Project(sSign, 1536, 1536, kFit | kCustom);
    DocSettings doc;
    for (UInt16& m : doc.margins)
        m = 256; // an inch, 300 dots
    Pane pane(mSpec, model, doc);
    STypeRect best{};
    pane.GetBestRect(best);
    // The printable area is the paper less an inch all round: 1950 by 2700 dots; the square
    // fits its width and is centred in its height.
    EXPECT_EQ(best, STypeRect(300 + 375, 300, 300 + 375 + 1950, 300 + 1950));
}

} // namespace
