// The appearance table on the display: the theme's list colours, the tree view's lines between
// rows and its expander as the rows' triangles, pointing one way closed and another open.

#include "AppearanceTableSupport.h"

#include "Platform/Framework/Controls/ListTheme.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <set>

namespace {

class AppearanceTableOnDisplay : public AppearanceTableWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        AppearanceTableWindow::SetUp();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    // The pixels of the first row's triangle, row by row.
    std::vector<UInt32> Triangle() {
        window->UpdatePort();
        std::vector<UInt32> pixels;
        for (SInt16 v = 0; v < 15; ++v)
            for (SInt16 h = 0; h < 16; ++h)
                pixels.push_back(PixelAt(h, v));
        return pixels;
    }
};

TEST_F(AppearanceTableOnDisplay, RowsHaveTheThemesColoursLinesAndExpanders) {
    const ListTheme::Colors colors = ListTheme::Get(table->IsActive());
    window->UpdatePort();
    const UInt32 background = PixelOf(colors.background);
    EXPECT_EQ(PixelAt(190, 8), background);                 // right of row 1's text
    EXPECT_EQ(PixelAt(190, 150), background);               // below the rows
    EXPECT_EQ(PixelAt(190, 15), PixelOf(colors.separator)); // row 1's last line

    const std::vector<UInt32> closed = Triangle();
    const std::set<UInt32> closedColours(closed.begin(), closed.end());
    EXPECT_GT(closedColours.size(), 1u); // something is drawn on the background
    table->ExpandRow(1);
    EXPECT_NE(Triangle(), closed);
    // A leaf without text has none: its row is the background.
    const TableIndexT blank = table->AddLastChildRow(0, "", 0, false, true);
    Rect leaf;
    ASSERT_TRUE(table->GetLocalCellRect({table->GetExposedIndex(blank), 1}, leaf));
    window->UpdatePort();
    std::set<UInt32> leafColours;
    for (SInt16 v = leaf.top; v < leaf.bottom - 1; ++v)
        for (SInt16 h = 0; h < 16; ++h)
            leafColours.insert(PixelAt(h, v));
    EXPECT_EQ(leafColours, std::set<UInt32>{background});
}

TEST_F(AppearanceTableOnDisplay, TheSortColumnHasItsOwnBackgroundDownTheFrame) {
    const ListTheme::Colors colors = ListTheme::Get(table->IsActive());
    table->SetHighlightedColumn(1);
    window->UpdatePort();
    EXPECT_EQ(PixelAt(190, 8), PixelOf(colors.sortColumn));
    EXPECT_EQ(PixelAt(190, 150), PixelOf(colors.sortColumn));
}

} // namespace
