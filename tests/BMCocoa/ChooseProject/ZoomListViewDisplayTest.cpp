/*
 * Tests the zooming grid inside a real GTK window, with a stub source that supplies the number of
 * cells and a delegate that records what it is asked to draw. Show sets that number, resizes the
 * window and runs the main loop until the clip view has the wanted size; the expected numbers are
 * worked out from that size, so each test calls it before touching the view. The tests then set
 * zoom, selection or scroll position, or send keys and clicks to the drawing area, and read the
 * outcome back from the view. The drawing test hands the view a cairo surface in memory instead.
 */
#include "BMCocoa/ChooseProject/cp_ZoomListView.h"

#include "BMCocoa/ChooseProject/DisplayHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace display_test;

// Only the count matters here: itemAtIndex hands out null, and cells are still drawn because
// drawing goes through the delegate by index.
class CountingSource : public cp_ZoomListDataSource {
public:
    unsigned int numberOfItems() override { return count; }
    std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int) override { return nullptr; }
    unsigned int count = 0;
};

class RecordingDelegate : public cp_ZoomListDelegate {
public:
    // Fills the cell with half grey, which an 8-bit channel stores as 0x80, so a drawn cell can be
    // found by its pixels as well as by its recorded index.
    void drawItem(unsigned int index, cairo_t* cr, const cp_Rect& rect) override {
        drawn.push_back(index);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_fill(cr);
    }
    void itemDoubleClicked() override { ++doubleClicks; }
    std::vector<unsigned int> drawn;
    int doubleClicks = 0;
};

// The grid in the viewport of a scrolled window that fills a window of the given size, so the
// clip view has that size.
class ZoomListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                       GTK_POLICY_AUTOMATIC);
        // Overlay scrollbars lie on top of the content. Ordinary ones would take width from the
        // viewport once the grid is higher than the window, and the width Show waits for would not
        // be reached.
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroller), TRUE);
        clip = gtk_viewport_new(nullptr, nullptr);
        gtk_viewport_set_shadow_type(GTK_VIEWPORT(clip), GTK_SHADOW_NONE);
        area = gtk_drawing_area_new();
        gtk_container_add(GTK_CONTAINER(clip), area);
        gtk_container_add(GTK_CONTAINER(scroller), clip);
        gtk_container_add(GTK_CONTAINER(window), scroller);
        view = std::make_unique<cp_ZoomListView>(area);
        view->setDelegate(&delegate);
    }
    void TearDown() override {
        // The view goes first, while the drawing area it was built on still exists; destroying the
        // window then destroys the widgets inside it.
        view.reset();
        gtk_widget_destroy(window);
        Pump();
    }
    // Shows the window with a clip view of that size and the given number of cells.
    void Show(int width, int height, unsigned int cells) {
        source.count = cells;
        view->setDatasource(&source);
        gtk_window_resize(GTK_WINDOW(window), width, height);
        gtk_widget_show_all(window);
        // A resize is only a request and the new allocation arrives through the main loop, so the
        // clip view is polled until both sides match.
        ASSERT_TRUE(PumpUntil([&] {
            return view->clipBounds().width == width && view->clipBounds().height == height;
        })) << view->clipBounds().width
            << " x " << view->clipBounds().height;
        Pump();
    }
    void ExpectRect(const cp_Rect& rect, const cp_Rect& expected) {
        EXPECT_DOUBLE_EQ(rect.x, expected.x);
        EXPECT_DOUBLE_EQ(rect.y, expected.y);
        EXPECT_DOUBLE_EQ(rect.width, expected.width);
        EXPECT_DOUBLE_EQ(rect.height, expected.height);
    }

    GtkWidget* window = nullptr;
    GtkWidget* clip = nullptr;
    GtkWidget* area = nullptr;
    // The view uses the source and the delegate through their addresses. Members are destroyed in
    // reverse order, so view, declared last, goes before them.
    CountingSource source;
    RecordingDelegate delegate;
    std::unique_ptr<cp_ZoomListView> view;
};

// A square cell takes its side plus 20. At zoom 25 that is 102, so 600 holds 5 columns of 120;
// cell 7 is in column 2 of row 1, at x = 240 + (120 - 82) / 2 = 259 and y = 102 + 10 = 112.
TEST_F(ZoomListViewTest, GeometryFollowsTheZoomAndTheClipWidth) {
    const struct {
        double zoom;
        unsigned int side, columns;
        double columnWidth;
        unsigned int index;
        cp_Rect cell;
    } cases[] = {
        // 600 wide: 3 columns of 200 at zoom 50, cell 4 in column 1 of row 1.
        {50, 133, 3, 200, 4, {233.5, 163, 133, 133}},
        {0, 64, 7, 86, 8, {97, 94, 64, 64}},
        {99, 333, 1, 600, 1, {133.5, 363, 333, 333}},
        {25, 82, 5, 120, 7, {259, 112, 82, 82}},
    };
    Show(600, 400, 20);
    for (const auto& c : cases) {
        view->setZoom(c.zoom);
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(view->cellSize().width, c.side);
        EXPECT_EQ(view->numberOfColumns(), c.columns);
        EXPECT_EQ(view->actualColumnWidth(), c.columnWidth);
        EXPECT_EQ(view->actualRowHeight(), c.side + 20);
        // Rounds up to whole rows: 20 cells in 3 columns give (20 + 2) / 3 = 7.
        EXPECT_EQ(view->numberOfRows(), (20 + c.columns - 1) / c.columns);
        ExpectRect(view->rectAtIndex(c.index), c.cell);
        EXPECT_EQ(view->frameSize().width, 600);
        // The frame is at least as high as the clip view: at zoom 0, 3 rows of 84 make only 252,
        // so it is 400.
        EXPECT_EQ(view->frameSize().height,
                  std::max(400.0, (c.side + 20.0) * view->numberOfRows()));
    }
    view->setZoom(50);
    // The first point is near the middle of cell 4. The second lies outside the square of cell 5,
    // which ends at x 566.5, but inside its column and row, and that is enough.
    EXPECT_EQ(view->indexFromPoint({233.5 + 66, 163 + 66}), 4u);
    EXPECT_EQ(view->indexFromPoint({599, 300}), 5u);
    // Past the last cell is no cell.
    EXPECT_EQ(view->indexFromPoint({250, 153 * 7 + 10}), cp_ZoomListView::kNoSelection);
    // The outline lies 4 outside the cell on each side, so both lengths grow by 8.
    ExpectRect(cp_ZoomListView::outlineRect({10, 20, 30, 40}), {6, 16, 38, 48});
}

TEST_F(ZoomListViewTest, FullPageZoomFillsTheVisibleAreaAndKeepsTheSelectionCentred) {
    Show(500, 400, 6);
    view->setSelection(3);
    // At 100 the cell is no longer square but the clip view less 20 each way. Cell 3 starts at 3 *
    // 400 + 10 = 1210, and centring it puts the clip view at 1210 + 190 - 200 = 1200.
    view->setZoom(100);
    EXPECT_EQ(view->cellSize().width, 480);
    EXPECT_EQ(view->cellSize().height, 380);
    EXPECT_EQ(view->numberOfColumns(), 1u);
    EXPECT_EQ(view->actualRowHeight(), 400);
    ExpectRect(view->rectAtIndex(3), {10, 1210, 480, 380});
    EXPECT_EQ(view->clipBounds().y, 1200);
    // A resize keeps the selected cell in the middle.
    gtk_window_resize(GTK_WINDOW(window), 500, 600);
    ASSERT_TRUE(PumpUntil([&] { return view->clipBounds().height == 600; }));
    EXPECT_EQ(view->cellSize().height, 580);
    // Rows are now 600 high, so cell 3 starts at 1810 and the clip view belongs at 1810 + 290 -
    // 300 = 1800.
    EXPECT_EQ(view->clipBounds().y, view->rectAtIndex(3).y + 290 - 300);
}

// Rounding up alone would give (0 + 2) / 3 = 0 rows, so the single row is a case of its own.
// Without cells no index is valid, and selecting 0 or the end leaves no selection.
TEST_F(ZoomListViewTest, AnEmptyGridHasOneRowAsHighAsTheClipView) {
    Show(600, 400, 0);
    EXPECT_EQ(view->numberOfRows(), 1u);
    EXPECT_EQ(view->frameSize().height, 400);
    view->setSelection(0);
    EXPECT_EQ(view->selection(), cp_ZoomListView::kNoSelection);
    view->moveToEndOfDocument();
    EXPECT_EQ(view->selection(), cp_ZoomListView::kNoSelection);
}

// The grid starts at 50. A step of 0.05 leaves the old value in place, while 0.2 is taken exactly
// as given.
TEST_F(ZoomListViewTest, ZoomChangesOfATenthOrLessAreIgnored) {
    Show(600, 400, 20);
    view->setZoom(50.05);
    EXPECT_EQ(view->zoom(), 50);
    view->setZoom(50.2);
    EXPECT_EQ(view->zoom(), 50.2);
}

TEST_F(ZoomListViewTest, KeysMoveTheSelectionWithinTheCells) {
    Show(600, 400, 8);
    gtk_widget_grab_focus(area);
    // Without a selection the arrows do nothing; Home and End select the ends.
    for (guint key : {GDK_KEY_Left, GDK_KEY_Right, GDK_KEY_Up, GDK_KEY_Down}) {
        EXPECT_TRUE(PressKey(area, key));
        EXPECT_EQ(view->selection(), cp_ZoomListView::kNoSelection);
    }
    // The 8 cells lie in rows 0-2, 3-5 and 6-7. Up and Down move by 3, and a move out of the cells
    // is ignored: Down from 6 would be 9, so 6 stays. Each step starts from the selection the
    // previous one left.
    const struct {
        guint key;
        unsigned int selection;
    } steps[] = {
        {GDK_KEY_End, 7},  {GDK_KEY_Right, 7}, {GDK_KEY_Home, 0},  {GDK_KEY_Up, 0},
        {GDK_KEY_Left, 0}, {GDK_KEY_Down, 3},  {GDK_KEY_Right, 4}, {GDK_KEY_Down, 7},
        {GDK_KEY_Up, 4},   {GDK_KEY_Down, 7},  {GDK_KEY_Left, 6},  {GDK_KEY_Down, 6},
    };
    for (const auto& step : steps) {
        PressKey(area, step.key);
        EXPECT_EQ(view->selection(), step.selection) << gdk_keyval_name(step.key);
    }
    // Other keys go on to the window.
    EXPECT_FALSE(PressKey(area, GDK_KEY_a));
    // Down alone belongs to the grid, but with Shift held it is passed on like a letter.
    EXPECT_FALSE(PressKey(area, GDK_KEY_Down, GDK_SHIFT_MASK));
}

TEST_F(ZoomListViewTest, ClicksSelectAndADoubleClickOnEmptySpaceStillReachesTheDelegate) {
    Show(600, 400, 5);
    Click(area, 300, 60);
    EXPECT_EQ(view->selection(), 1u);
    EXPECT_EQ(delegate.doubleClicks, 0);
    DoubleClick(area, 300, 200);
    EXPECT_EQ(view->selection(), 4u);
    EXPECT_EQ(delegate.doubleClicks, 1);
    // This point is in column 2 of row 1, where cell 5 would be; with 5 cells the last is 4, so
    // the selection is cleared.
    DoubleClick(area, 500, 200);
    EXPECT_EQ(view->selection(), cp_ZoomListView::kNoSelection);
    EXPECT_EQ(delegate.doubleClicks, 2);
}

TEST_F(ZoomListViewTest, ScrollingIntoViewMovesByWholeRows) {
    Show(600, 400, 30);
    view->scrollItemIntoView(4);
    EXPECT_EQ(view->clipBounds().y, 0);
    // Cell 9 (row 3) ends at 153 * 3 + 143 = 602: two rows down.
    view->setSelection(9, true);
    // The cell's end is 202 below the visible 400, more than one row of 153, so the offset becomes
    // 2 * 153 = 306.
    EXPECT_EQ(view->clipBounds().y, 306);
    view->scrollItemIntoView(0);
    EXPECT_EQ(view->clipBounds().y, 0);
    view->moveToEndOfDocument();
    EXPECT_EQ(view->selection(), 29u);
    // The furthest offset is 10 * 153 - 400 = 1130, no multiple of 153, so here the cell need only
    // lie wholly in view.
    EXPECT_GE(view->rectAtIndex(29).y, view->clipBounds().y);
    EXPECT_LE(view->rectAtIndex(29).MaxY(), view->clipBounds().MaxY());
    // A new collection starts at the top.
    view->reloadData();
    EXPECT_EQ(view->clipBounds().y, 0);
}

TEST_F(ZoomListViewTest, DrawsOnlyTheCellsOfTheDirtyAreaAndFramesTheSelection) {
    Show(600, 400, 8);
    view->setSelection(4);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 400);
    cairo_t* cr = cairo_create(surface);
    // The dirty area of cell 4's outline alone.
    const cp_Rect outline = cp_ZoomListView::outlineRect(view->rectAtIndex(4));
    // With its margin the area spans x 228.5 to 371.5 and y 158 to 301. The neighbours stay clear
    // of it: cell 1 ends at y 143, cell 3 at x 166.5, and cell 5 starts at x 433.5, cell 7 at y
    // 316.
    cairo_rectangle(cr, outline.x - 1, outline.y - 1, outline.width + 2, outline.height + 2);
    cairo_clip(cr);
    delegate.drawn.clear();
    view->drawRect(cr);
    EXPECT_EQ(delegate.drawn, std::vector<unsigned int>{4});
    // A new clip only narrows the current one, so it must be reset before the whole surface can be
    // drawn. Row 2 then shows from y 316 to 400, which is enough for cells 6 and 7 to be drawn.
    cairo_reset_clip(cr);
    delegate.drawn.clear();
    view->drawRect(cr);
    EXPECT_EQ(delegate.drawn, (std::vector<unsigned int>{0, 1, 2, 3, 4, 5, 6, 7}));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto pixel = [&](int x, int y) {
        const auto* data = cairo_image_surface_get_data(surface);
        // The top byte of an RGB24 pixel is unused and may hold anything, so it is masked off
        // before comparing.
        return *reinterpret_cast<const uint32_t*>(
                   data + y * cairo_image_surface_get_stride(surface) + x * 4) &
               0xFFFFFF;
    };
    EXPECT_EQ(pixel(int(outline.x), int(outline.y + 50)), 0x0000FFu); // the selection's frame
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);                                // the white ground
    EXPECT_EQ(pixel(100, 80), 0x808080u);                             // cell 0
    cairo_surface_destroy(surface);
}

} // namespace
