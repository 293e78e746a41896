/*
 * Lays out cells in a grid inside a scrolling parent, draws those that need it, and handles
 * selection, clicks and keys. The zoom and the parent's size give the cell size, from which
 * columns, rows and the frame height follow; hit testing, drawing and scrolling all use that same
 * geometry. A change of zoom, size or data therefore sets the frame first, then scrolls, since
 * scroll positions are limited by the frame's height. Cell contents come from the delegate and the
 * item count from the data source, neither of which is owned.
 */
#include "BMCocoa/ChooseProject/cp_ZoomListView.h"

#include "BMCocoa/ChooseProject/cp_Easing.h"

#include <algorithm>
#include <cmath>

namespace {

// Room around each cell in its slot, in each direction.
constexpr double kCellSpacing = 20;
// The zoom above which one cell fills the visible area.
constexpr double kFullPageZoom = 99.0;
// The frame of the selection, drawn over the outline rectangle.
constexpr double kSelectionFrameWidth = 2.0;
// Added on each side of the cell. With half the line width the frame reaches 5 pixels out, within
// the 10 that the spacing leaves above and below.
constexpr double kOutlineGrowth = 4;

} // namespace

// The area must already be inside its parent, which is looked up here once. Without a parent there
// is no scrolling and the clip size is not updated.
cp_ZoomListView::cp_ZoomListView(GtkWidget* area)
    : mArea(GTK_WIDGET(g_object_ref(area))), mClip(gtk_widget_get_parent(area)) {
    if (mClip != nullptr) g_object_ref(mClip);
    // Key presses reach the area only if it can hold the focus; OnButtonPress takes it.
    gtk_widget_set_can_focus(mArea, TRUE);
    gtk_widget_add_events(mArea,
                          GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_KEY_PRESS_MASK);
    g_signal_connect(mArea, "draw", G_CALLBACK(OnDraw), this);
    g_signal_connect(mArea, "button-press-event", G_CALLBACK(OnButtonPress), this);
    g_signal_connect(mArea, "button-release-event", G_CALLBACK(OnButtonRelease), this);
    g_signal_connect(mArea, "key-press-event", G_CALLBACK(OnKeyPress), this);
    if (mClip != nullptr) {
        g_signal_connect(mClip, "size-allocate", G_CALLBACK(OnClipAllocate), this);
        mClipSize = {double(gtk_widget_get_allocated_width(mClip)),
                     double(gtk_widget_get_allocated_height(mClip))};
    }
    // Needs mClipSize, so it comes after the parent's size was read.
    mFrame = calcDataFrameSize();
}

cp_ZoomListView::~cp_ZoomListView() {
    // The widgets may outlive this object through other references, so its handlers must not stay
    // connected.
    g_signal_handlers_disconnect_by_data(mArea, this);
    g_object_unref(mArea);
    if (mClip != nullptr) {
        g_signal_handlers_disconnect_by_data(mClip, this);
        g_object_unref(mClip);
    }
}

void cp_ZoomListView::setDatasource(cp_ZoomListDataSource* source) {
    mDatasource = source;
    reloadData();
}

// Geometry.

unsigned int cp_ZoomListView::numberOfItems() const {
    return mDatasource != nullptr ? mDatasource->numberOfItems() : 0;
}

cp_Size cp_ZoomListView::cellSize() const {
    // Less the spacing, so that one slot is exactly as large as the visible area: one column, and
    // one row per page.
    if (mZoom > kFullPageZoom)
        return {clipBounds().width - kCellSpacing, clipBounds().height - kCellSpacing};
    const double side = cp_ZoomCellSide(mZoom);
    return {side, side};
}

// With cells of 100 and spacing of 20, a width of 500 holds floor(500 / 120) = 4 columns. A width
// too small for one cell still gives 1, which keeps the divisions by the column count valid.
unsigned int cp_ZoomListView::ColumnsForWidth(double width) const {
    const double columns = std::floor(width / (cellSize().width + kCellSpacing));
    return columns >= 1 ? static_cast<unsigned int>(columns) : 1;
}

unsigned int cp_ZoomListView::numberOfColumns() const {
    return ColumnsForWidth(mFrame.width);
}

unsigned int cp_ZoomListView::numberOfRows() const {
    const unsigned int columns = numberOfColumns();
    // Rounds up: 10 items in 4 columns make (10 + 3) / 4 = 3 rows. An empty grid counts as one
    // row.
    const unsigned int rows = (numberOfItems() + columns - 1) / columns;
    return std::max(rows, 1u);
}

double cp_ZoomListView::actualColumnWidth() const {
    // Spreads the frame's width over the columns in whole pixels: 400 over 3 columns gives 134.
    // Narrowing to float first drops tiny excesses, so 125.0000000001 does not become 126.
    return std::ceil(float(mFrame.width / numberOfColumns()));
}

double cp_ZoomListView::actualRowHeight() const {
    return cellSize().height + kCellSpacing;
}

// Centres the cell in its slot: a slot 125 wide and a cell of 100 put column 0 at 12.5 and column
// 1 at 137.5.
cp_Rect cp_ZoomListView::rectAtColumn(unsigned int column, unsigned int row) const {
    const cp_Size cell = cellSize();
    const double columnWidth = actualColumnWidth(), rowHeight = actualRowHeight();
    return {(columnWidth - cell.width) * 0.5 + column * columnWidth,
            (rowHeight - cell.height) * 0.5 + row * rowHeight, cell.width, cell.height};
}

cp_Rect cp_ZoomListView::rectAtIndex(unsigned int index) const {
    const unsigned int columns = numberOfColumns();
    return rectAtColumn(index % columns, index / columns);
}

cp_Rect cp_ZoomListView::outlineRect(const cp_Rect& rect) {
    return {rect.x - kOutlineGrowth, rect.y - kOutlineGrowth, rect.width + 2 * kOutlineGrowth,
            rect.height + 2 * kOutlineGrowth};
}

unsigned int cp_ZoomListView::indexFromColumn(unsigned int column, unsigned int row) const {
    // Computed in 64 bits so that a large row cannot wrap round to a valid index.
    const unsigned long long index = 1ull * numberOfColumns() * row + column;
    return index < numberOfItems() ? static_cast<unsigned int>(index) : kNoSelection;
}

// The whole slot counts as the cell, spacing included. Since column widths are rounded up, the
// columns cover the frame's width and a point inside it cannot fall past the last column.
unsigned int cp_ZoomListView::indexFromPoint(cp_Point point) const {
    if (point.x < 0 || point.y < 0) return kNoSelection;
    const double index = std::floor(point.x / actualColumnWidth()) +
                         numberOfColumns() * std::floor(point.y / actualRowHeight());
    return index < numberOfItems() ? static_cast<unsigned int>(index) : kNoSelection;
}

namespace {

// Limits the value before the cast, as converting a negative or too large double to unsigned is
// undefined.
unsigned int Whole(double value) {
    return value > 0 ? static_cast<unsigned int>(std::min(value, 2147483647.0)) : 0;
}

} // namespace

unsigned int cp_ZoomListView::startColumnFromViewPos(cp_Point point) const {
    return Whole(std::floor(point.x / actualColumnWidth()));
}

unsigned int cp_ZoomListView::startRowFromViewPos(cp_Point point) const {
    return Whole(std::floor(point.y / actualRowHeight()));
}

// The end is exclusive. For rows 120 high, a span from y 130 to 250 starts at floor(1.08) = 1 and
// ends at ceil(2.08) = 3, so rows 1 and 2 are covered.
unsigned int cp_ZoomListView::endColumnFromViewPos(cp_Point point) const {
    return Whole(std::ceil(point.x / actualColumnWidth()));
}

unsigned int cp_ZoomListView::endRowFromViewPos(cp_Point point) const {
    return Whole(std::ceil(point.y / actualRowHeight()));
}

cp_Size cp_ZoomListView::calcDataFrameSize() const {
    // The frame takes the clip view's width, so its rows are counted at that width.
    cp_Size size = mClipSize;
    const unsigned int n = numberOfItems();
    if (n > 0) {
        const unsigned int columns = ColumnsForWidth(size.width);
        const double height = actualRowHeight() * ((n + columns - 1) / columns);
        // At least as tall as the clip view, so a grid with few rows still fills the visible area.
        size.height = std::max(size.height, height);
    }
    return size;
}

// Meaningful during drawRect only; at other times the list is empty and the answer is false.
bool cp_ZoomListView::needsToDrawRect(const cp_Rect& rect) const {
    return std::any_of(mRectsBeingDrawn.begin(), mRectsBeingDrawn.end(),
                       [&](const cp_Rect& drawn) { return drawn.Intersects(rect); });
}

// Zoom, size and data.

void cp_ZoomListView::setZoom(double zoom) {
    // Steps of 0.1 or less are ignored, which spares a new layout for changes too small to matter.
    if (std::fabs(zoom - mZoom) <= 0.1) return;
    mZoom = zoom;
    // The new frame height must be in place first, because centring is limited by it.
    SetFrameSize(calcDataFrameSize());
    centerSelectionInVisibleArea();
    SetNeedsDisplay();
}

void cp_ZoomListView::resizeWithOldSuperviewSize() {
    SetFrameSize(calcDataFrameSize());
    // Above the full page zoom the cells grow with the clip view, so the old scroll position would
    // no longer line up with the selected one.
    if (mZoom > kFullPageZoom) centerSelectionInVisibleArea();
    SetNeedsDisplay();
}

// The selection index is kept, so a caller that changes the items has to reset it.
void cp_ZoomListView::reloadData() {
    SetFrameSize(calcDataFrameSize());
    SetNeedsDisplay();
    resetScrollPos();
}

void cp_ZoomListView::SetFrameSize(cp_Size size) {
    mFrame = size;
    // The width follows the viewport by itself; the height is what the rows need.
    gtk_widget_set_size_request(mArea, -1, int(std::ceil(size.height)));
}

void cp_ZoomListView::SetNeedsDisplayInRect(const cp_Rect& rect) {
    // Rounds outwards to whole pixels: x 12.5 with width 100 becomes 12 to 113, so partly covered
    // pixels are repainted too.
    const double left = std::floor(rect.x), top = std::floor(rect.y);
    gtk_widget_queue_draw_area(mArea, int(left), int(top), int(std::ceil(rect.MaxX()) - left),
                               int(std::ceil(rect.MaxY()) - top));
}

void cp_ZoomListView::SetNeedsDisplay() {
    gtk_widget_queue_draw(mArea);
}

// Scrolling: vertical only.

GtkAdjustment* cp_ZoomListView::VerticalAdjustment() const {
    return mClip != nullptr && GTK_IS_SCROLLABLE(mClip)
               ? gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(mClip))
               : nullptr;
}

cp_Rect cp_ZoomListView::clipBounds() const {
    GtkAdjustment* vertical = VerticalAdjustment();
    return {0, vertical != nullptr ? gtk_adjustment_get_value(vertical) : 0, mClipSize.width,
            mClipSize.height};
}

void cp_ZoomListView::SetClipY(double y) {
    GtkAdjustment* vertical = VerticalAdjustment();
    if (vertical == nullptr) return;
    // The range is the frame's as the viewport will set it once laid out, so the position
    // holds even before that.
    const double page = mClipSize.height;
    gtk_adjustment_configure(vertical, y, 0, std::max(mFrame.height, page), page * 0.1, page * 0.9,
                             page);
}

void cp_ZoomListView::resetScrollPos() {
    SetClipY(0);
}

void cp_ZoomListView::setScrollPos(cp_Point position) {
    // With a frame of 360 and a clip height of 300 the furthest position is 60. A frame shorter
    // than the clip view gives a negative limit, which ends up as 0.
    const double maxY = mFrame.height - clipBounds().height;
    double y = std::floor(std::min(position.y, maxY));
    if (y < 0) y = 0;
    SetClipY(y);
}

void cp_ZoomListView::centerSelectionInVisibleArea() {
    if (mSelectionIndex == kNoSelection) return;
    const cp_Rect cell = rectAtIndex(mSelectionIndex);
    setScrollPos({0, cell.y + cell.height / 2 - clipBounds().height / 2});
}

void cp_ZoomListView::scrollItemIntoView(unsigned int index) {
    if (index >= numberOfItems()) return;
    const cp_Rect cell = rectAtIndex(index), visible = clipBounds();
    const double rowHeight = actualRowHeight();
    // The row at the top of the visible area; both branches scroll by whole rows counted from it.
    const double start = std::floor(visible.y / rowHeight);
    if (visible.y > cell.y) {
        // Rows 120 high, cells of 100, scrolled to 240: row 1's cell starts at 130, ceil(110 /
        // 120) = 1 row back from row 2, so the position becomes 120.
        const double rows = std::ceil((visible.y - cell.y) / rowHeight);
        setScrollPos({0, rows <= start ? (start - rows) * rowHeight : 0});
    } else if (cell.MaxY() > visible.MaxY()) {
        // Scrolled to 0 with 300 visible, row 3's cell ends at 470: ceil(170 / 120) = 2 rows on,
        // position 240, or less if the frame ends sooner.
        const double rows = std::ceil((cell.MaxY() - visible.MaxY()) / rowHeight);
        setScrollPos({0, (start + rows) * rowHeight});
    }
}

// Selection.

void cp_ZoomListView::setSelection(unsigned int index) {
    if (index == mSelectionIndex) return;
    const unsigned int n = numberOfItems();
    if (mSelectionIndex != kNoSelection)
        SetNeedsDisplayInRect(outlineRect(rectAtIndex(mSelectionIndex)));
    mSelectionIndex = index < n ? index : kNoSelection;
    if (mSelectionIndex != kNoSelection)
        SetNeedsDisplayInRect(outlineRect(rectAtIndex(mSelectionIndex)));
}

void cp_ZoomListView::setSelection(unsigned int index, bool scrollIntoView) {
    setSelection(index);
    // Scrolls even when the index was selected already, so pressing Home brings the first cell
    // back into view.
    if (scrollIntoView) scrollItemIntoView(mSelectionIndex);
}

void cp_ZoomListView::SelectAndScroll(unsigned int index) {
    setSelection(index, true);
}

void cp_ZoomListView::MoveSelection(long long step) {
    if (mSelectionIndex == kNoSelection) return;
    // A step before the first item wraps to a huge number and fails the test below: 1 - 4 becomes
    // 4294967293. With 10 items in 4 columns, moving down from 7 gives 11, so the selection stays.
    const unsigned int target = static_cast<unsigned int>(mSelectionIndex + step);
    if (target < numberOfItems()) SelectAndScroll(target);
}

// Steps by index, so from the first column it goes to the end of the row above.
void cp_ZoomListView::moveLeft() {
    MoveSelection(-1);
}

void cp_ZoomListView::moveRight() {
    MoveSelection(1);
}

void cp_ZoomListView::moveUp() {
    MoveSelection(-static_cast<long long>(numberOfColumns()));
}

void cp_ZoomListView::moveDown() {
    MoveSelection(numberOfColumns());
}

void cp_ZoomListView::moveToBeginningOfDocument() {
    if (numberOfItems() > 0) SelectAndScroll(0);
}

void cp_ZoomListView::moveToEndOfDocument() {
    if (const unsigned int n = numberOfItems(); n > 0) SelectAndScroll(n - 1);
}

// Drawing.

void cp_ZoomListView::drawRect(cairo_t* cr) {
    mRectsBeingDrawn.clear();
    // The clip can be several separate rectangles, for instance the old and new selection
    // outlines. Keeping them apart lets the loop skip cells that lie merely between them.
    if (cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr)) {
        if (list->status == CAIRO_STATUS_SUCCESS)
            for (int i = 0; i < list->num_rectangles; ++i) {
                const cairo_rectangle_t& r = list->rectangles[i];
                mRectsBeingDrawn.push_back({r.x, r.y, r.width, r.height});
            }
        cairo_rectangle_list_destroy(list);
    }
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // When cairo cannot give the clip as rectangles, its bounding box stands in, so that cells are
    // still drawn.
    if (mRectsBeingDrawn.empty()) mRectsBeingDrawn.push_back({x1, y1, x2 - x1, y2 - y1});

    const unsigned int c0 = startColumnFromViewPos({x1, y1}), r0 = startRowFromViewPos({x1, y1});
    const unsigned int columns = numberOfColumns(), n = numberOfItems();
    // Columns past the last hold no cells (their indexes would belong to the next row).
    const unsigned int c1 = std::min(endColumnFromViewPos({x2, y2}), columns);
    const unsigned int r1 = endRowFromViewPos({x2, y2});

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(cr);
    for (unsigned int r = r0; r < r1; ++r) {
        unsigned long long index = 1ull * r * columns + c0;
        // Indexes grow with the row, so no later row can hold an item either.
        if (index >= n) break;
        for (unsigned int c = c0; c < c1 && index < n; ++c, ++index) {
            const cp_Rect cell = rectAtColumn(c, r), outline = outlineRect(cell);
            if (!needsToDrawRect(outline)) continue;
            // Saved and restored so that nothing the delegate changes in the context carries over
            // to the frame or the next cell.
            cairo_save(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            if (mDelegate != nullptr) mDelegate->drawItem(unsigned(index), cr, cell);
            cairo_restore(cr);
            // Drawn after the cell, so the frame lies on top of whatever the delegate painted.
            if (index == mSelectionIndex) {
                cairo_save(cr);
                cairo_set_source_rgb(cr, 0, 0, 1);
                cairo_set_line_width(cr, kSelectionFrameWidth);
                cairo_rectangle(cr, outline.x, outline.y, outline.width, outline.height);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        }
    }
    mRectsBeingDrawn.clear();
}

// Mouse and keys.

void cp_ZoomListView::mouseUp(cp_Point point, int clickCount) {
    // Selected before the delegate hears of the double click, so it can read the clicked item from
    // the selection. A point past the items clears the selection.
    setSelection(indexFromPoint(point));
    if (clickCount == 2 && mDelegate != nullptr) mDelegate->itemDoubleClicked();
}

bool cp_ZoomListView::keyDown(guint keyval, GdkModifierType state) {
    // Keeps only Shift, Control, Alt and Super, so Caps Lock or Num Lock does not disable the
    // arrow keys. Home and End work with any modifier.
    const GdkModifierType modifiers = GdkModifierType(
        state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK));
    switch (keyval) {
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
        moveToBeginningOfDocument();
        return true;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
        moveToEndOfDocument();
        return true;
    default:
        break;
    }
    // The standard bindings of the plain arrow keys.
    if (modifiers != 0) return false;
    switch (keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        // True is returned even if the selection cannot move; otherwise GTK would go on to use the
        // arrow key for moving the focus.
        moveLeft();
        return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        moveRight();
        return true;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        moveUp();
        return true;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        moveDown();
        return true;
    default:
        return false;
    }
}

gboolean cp_ZoomListView::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
    static_cast<cp_ZoomListView*>(self)->drawRect(cr);
    return TRUE;
}

// Only stores the click count; the release acts on it. A double click thus selects on the first
// release with count 1 and reports on the second with count 2, while a third click counts 3 and
// reports nothing more.
gboolean cp_ZoomListView::OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self) {
    if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
    auto* view = static_cast<cp_ZoomListView*>(self);
    // GTK reports a double click as one more press after the second one.
    if (event->type == GDK_BUTTON_PRESS)
        view->mClickCount = 1;
    else if (event->type == GDK_2BUTTON_PRESS)
        view->mClickCount = 2;
    else if (event->type == GDK_3BUTTON_PRESS)
        view->mClickCount = 3;
    gtk_widget_grab_focus(widget);
    return TRUE;
}

gboolean cp_ZoomListView::OnButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
    if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
    auto* view = static_cast<cp_ZoomListView*>(self);
    view->mouseUp({event->x, event->y}, view->mClickCount);
    return TRUE;
}

gboolean cp_ZoomListView::OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
    return static_cast<cp_ZoomListView*>(self)->keyDown(event->keyval,
                                                        GdkModifierType(event->state));
}

void cp_ZoomListView::OnClipAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self) {
    auto* view = static_cast<cp_ZoomListView*>(self);
    const cp_Size size{double(allocation->width), double(allocation->height)};
    // Resizing sets a new size request, which can bring another allocation; stopping at an
    // unchanged size keeps that from repeating the work.
    if (size.width == view->mClipSize.width && size.height == view->mClipSize.height) return;
    view->mClipSize = size;
    view->resizeWithOldSuperviewSize();
}
