// The appearance table on the display: the theme's list colours, the tree view's lines between
// rows and its expander as the rows' triangles, pointing one way closed and another open.

#include "AppearanceTableSupport.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Controls/ListTheme.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Windows/DesktopAppearance.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtk/gtk.h>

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

// The appearance events the desktop's changes become, as the application hands them to every
// listener, counted.
class Journal : public SAppearanceListener {
public:
    void OnAppearanceChanged(const AEDesc&) override { ++themes; }
    void OnViewsFontChanged(const AEDesc&) override { ++fonts; }
    int themes = 0;
    int fonts = 0;
};

void Broadcast(DesktopAppearanceChange change) {
    AEDesc event{};
    SAppearanceListener::BroadcastAppearanceEvent(
        event, change == DesktopAppearanceChange::Theme ? SAppearanceListener::kAppearanceChanged
                                                        : SAppearanceListener::kViewsFontChanged);
}

void SetDesktop(const char* property, const char* value) {
    g_object_set(gtk_settings_get_default(), property, value, nullptr);
    DisplayTestSupport::PumpUntil([] { return false; }, 100);
}

TEST_F(AppearanceTableOnDisplay, ALargerInterfaceFontGrowsTheRowsOfTheViewsFont) {
    SetDesktop("gtk-font-name", "Sans 10");
    // The second table's rows are in the system text traits, the desktop's views font.
    half->AddLastChildRow(0, "Leaf", 4, false, false);
    const TableIndexT parent = half->AddLastChildRow(0, "Parent", 6, true, false);
    half->AddLastChildRow(parent, "Child", 5, false, false);
    // A table that is gone by the change is not told of it.
    {
        LCommander other{nullptr};
        std::unique_ptr<LWindow> gone(LWindow::CreateWindow(7600, &other));
        ASSERT_NE(gone, nullptr);
    }
    Journal journal;
    WindowsSetDesktopAppearanceHook(Broadcast);
    SetDesktop("gtk-font-name", "Sans 40");
    EXPECT_EQ(journal.fonts, 1);
    EXPECT_EQ(journal.themes, 0);

    ASSERT_TRUE(half->FocusDraw());
    StPortTextState saved;
    TextFont(systemFont);
    TextSize(40);
    FontInfo big{};
    GetFontInfo(&big);
    const SInt16 height = SInt16(big.ascent + big.descent + big.leading);
    EXPECT_GT(height, 30);
    half->ExpandRow(parent);
    for (TableIndexT row = 1; row <= 3; ++row)
        EXPECT_GE(half->GetRowHeight(row), height + 4) << row;
    EXPECT_GE(half->GetColWidth(1), half->MeasureCellWidth({2, 1}) + 4) << half->GetColWidth();

    // A theme change is the appearance event; the rows keep their size.
    const SInt32 rowHeight = half->GetRowHeight(1);
    SetDesktop("gtk-theme-name", "HighContrast");
    EXPECT_EQ(journal.themes, 1);
    EXPECT_EQ(journal.fonts, 1);
    EXPECT_EQ(half->GetRowHeight(1), rowHeight);
    WindowsSetDesktopAppearanceHook(nullptr);
    SetDesktop("gtk-theme-name", "Adwaita");
    SetDesktop("gtk-font-name", "Sans 10");
}

} // namespace
