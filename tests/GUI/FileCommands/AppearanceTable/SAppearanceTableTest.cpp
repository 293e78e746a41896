// The appearance table without a display: its layout, clicks on triangles and rows, the
// framework's colours and white lines, rows growing with the font, and where the highlight
// of a nested row starts.

#include "AppearanceTableSupport.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/LTableMultiSelector.h"
#include "Platform/Framework/Controls/LTableSingleSelector.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <algorithm>

namespace {

using AppearanceTable = AppearanceTableWindow;

TEST_F(AppearanceTable, TheLayoutGivesTheColumnWidthSelectorAndIndents) {
    // Width 0: the frame's 200 with one size for all; below 0: half of the frame's 150 with
    // rows and columns of their own sizes.
    EXPECT_EQ(table->GetColWidth(), 200);
    EXPECT_FALSE(table->HasOwnSizes());
    EXPECT_TRUE(half->HasOwnSizes());
    EXPECT_EQ(half->GetColWidth(1), 75);
    EXPECT_EQ(table->GetRowHeight(), 16);
    EXPECT_EQ(half->GetColWidth(), 75);
    EXPECT_EQ(half->GetRowHeight(), 18);
    EXPECT_NE(dynamic_cast<LTableSingleSelector*>(table->GetTableSelector()), nullptr);
    EXPECT_NE(dynamic_cast<LTableMultiSelector*>(half->GetTableSelector()), nullptr);
    EXPECT_FALSE(table->GetDragSelect());
    EXPECT_TRUE(half->GetDragSelect());
    // The triangle sits after the nesting level's indent, in the first indent's room.
    table->DeepExpandRow(1);
    Rect flag;
    table->CalcCellFlagRect({3, 1}, flag); // A1a, two levels down
    EXPECT_EQ(flag.left, 24);
    EXPECT_EQ(flag.right, 40);
}

TEST_F(AppearanceTable, ClicksOpenRowsByTheirTrianglesAndOtherwiseSelect) {
    const Point triangle = InRow(1, 8), text = InRow(1, 100), outside = {150, 100};
    struct Case {
        const char* what;
        bool openFirst;
        Point down, up;
        EventModifiers modifiers;
        const char* shown;
        const char* selected;
        size_t selectionMessages;
    };
    const Case cases[] = {
        {"the triangle", false, triangle, triangle, 0, "A .A1 .A2 B C", "", 0},
        {"the triangle with Option", false, triangle, triangle, optionKey, "A .A1 ..A1a .A2 B C",
         "", 0},
        {"the open triangle with Option closes all", true, triangle, triangle, optionKey, "A B C",
         "", 0},
        {"the row beside the triangle", false, text, text, 0, "A B C", "A", 1},
        {"let go outside the triangle", false, triangle, text, 0, "A B C", "", 0},
        {"a leaf where a triangle would be", false, InRow(3, 8), InRow(3, 8), 0, "A B C", "C", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->DeepCollapseRow(1);
        table->UnselectAllCells();
        if (c.openFirst) table->DeepExpandRow(1);
        messages.heard.clear();
        Click(c.down, c.up, c.modifiers);
        if (c.openFirst) table->ExpandRow(1); // shows what the click left open below
        EXPECT_EQ(table->Shown(), c.openFirst ? "A .A1 .A2 B C" : c.shown);
        EXPECT_EQ(table->Selected(), c.selected);
        EXPECT_EQ(messages.heard.size(), c.selectionMessages);
    }
    // Below the rows nothing is selected.
    Click(text, text);
    Click(outside, outside);
    EXPECT_EQ(table->Selected(), "");
}

TEST_F(AppearanceTable, ASecondClickBroadcastsTheDoubleClickMessage) {
    const Point text = InRow(2, 100);
    Click(text, text);
    Click(text, text);
    const std::vector<MessageT> expected = {FourCC("selc"), FourCC("dblc")};
    EXPECT_EQ(messages.heard, expected);
}

TEST_F(AppearanceTable, WithoutTheThemeCellsHaveTheFrameworksColoursAndWhiteLines) {
    ASSERT_TRUE(table->FocusDraw());
    const RGBColor grey{0x8000, 0x8000, 0x8000}, black{0, 0, 0};
    Rect cell;
    ASSERT_TRUE(table->GetLocalCellRect({3, 1}, cell)); // C, a leaf
    RGBForeColor(&black);
    PaintRect(&cell);
    RGBBackColor(&grey);
    table->DrawCell({3, 1}, cell);
    const UInt32 white = 0xFFFFFF, background = PixelAt(190, cell.top + 2);
    EXPECT_NE(background, 0u);
    EXPECT_NE(background, white);
    for (SInt16 h : {0, 100, 199})
        EXPECT_EQ(PixelAt(h, SInt16(cell.bottom - 1)), white) << h;
}

TEST_F(AppearanceTable, RowsAndTheColumnGrowToTheViewsFont) {
    AEDesc event{};
    table->OnViewsFontChanged(event);
    // Parent rows are in the 24-point traits.
    table->FocusDraw();
    StPortTextState saved;
    UTextTraits::SetPortTextTraits(7602);
    FontInfo big{};
    GetFontInfo(&big);
    EXPECT_GE(table->GetRowHeight(), big.ascent + big.descent + big.leading + 4);
    EXPECT_GT(big.ascent + big.descent + big.leading + 4, 16);
    TableIndexT rows = 0, cols = 0;
    table->GetWideOpenTableSize(rows, cols);
    SInt16 widest = 0;
    for (TableIndexT row = 1; row <= rows; ++row)
        widest = std::max(widest, table->MeasureCellWidth({row, 1}));
    EXPECT_GE(table->GetColWidth(), widest + 4);
    // With rows of their own sizes every row grows, not only the first.
    half->AddLastChildRow(0, "Leaf", 4, false, false);
    half->AddLastChildRow(0, "Parent", 6, true, false);
    half->SetRowHeight(10, 1, 1);
    half->OnViewsFontChanged(event);
    EXPECT_GE(half->GetRowHeight(1), 18); // the kept height, in the system font
    EXPECT_EQ(half->GetRowHeight(1), half->GetRowHeight(2));
}

TEST_F(AppearanceTable, AViewsFontChangeNeverShrinksTheRowsOrTheColumn) {
    // Rows taller and a column wider than any cell needs keep their sizes.
    table->SetRowHeight(60);
    table->SetColWidth(300);
    AEDesc event{};
    table->OnViewsFontChanged(event);
    EXPECT_EQ(table->GetRowHeight(), 60);
    EXPECT_EQ(table->GetColWidth(), 300);
    // A column narrower than a cell grows to the cell measured in the rows as they end up.
    table->SetRowHeight(16);
    table->SetColWidth(10);
    table->OnViewsFontChanged(event);
    EXPECT_GT(table->GetRowHeight(), 16);
    TableIndexT rows = 0, cols = 0;
    table->GetWideOpenTableSize(rows, cols);
    for (TableIndexT row = 1; row <= rows; ++row)
        EXPECT_GE(table->GetColWidth(), table->MeasureCellWidth({row, 1}) + 4) << row;
}

TEST_F(AppearanceTable, ANestedRowsHighlightStartsAfterItsIndentAndTriangle) {
    table->DeepExpandRow(1);
    Rect cell;
    ASSERT_TRUE(table->GetLocalCellRect({2, 1}, cell)); // A1, one level down
    // 12 per level + 16 first + 16 for the triangle + 4, widened by 4.
    EXPECT_EQ(table->CellTextHiliteRect({2, 1}, cell).left, 12 + 16 + 16 + 4 - 4);
    EXPECT_EQ(table->CellTextHiliteRect({2, 1}, cell).right, table->MeasureCellWidth({2, 1}) + 4);
    table->SelectCell({2, 1});
    ASSERT_TRUE(table->FocusDraw());
    table->DrawCell({2, 1}, cell);
    const UInt32 before = PixelAt(20, SInt16(cell.top + 1));
    table->HiliteCellActively({2, 1}, true);
    EXPECT_EQ(PixelAt(20, SInt16(cell.top + 1)), before); // the indent stays
    EXPECT_NE(PixelAt(46, SInt16(cell.top + 1)), before); // the text is highlighted
}

} // namespace
