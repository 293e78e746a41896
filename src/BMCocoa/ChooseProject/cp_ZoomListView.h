#pragma once
// The zoomable grid of thumbnails: a drawing area in the viewport of a scrolled window (the
// viewport is the clip view). Its cells are squares whose side follows the zoom (one cell
// fills the visible area above 99), laid out in as many columns as fit, each centred in its
// slot; the view is flipped, row 0 at the top, and as high as its rows or the clip view. It
// keeps one selected cell, moved by clicks and the arrow, Home and End keys; its delegate
// draws the cells and hears double clicks.

#include "BMCocoa/ChooseProject/cp_Geometry.h"
#include "BMCocoa/ChooseProject/cp_ZoomListProtocols.h"

#include <gtk/gtk.h>

#include <vector>

class cp_ZoomListView {
public:
    static constexpr unsigned int kNoSelection = 2147483647;

    // Takes the drawing area over (it must stay in its viewport while the view lives).
    explicit cp_ZoomListView(GtkWidget* area);
    ~cp_ZoomListView();
    cp_ZoomListView(const cp_ZoomListView&) = delete;
    cp_ZoomListView& operator=(const cp_ZoomListView&) = delete;

    GtkWidget* Widget() const { return mArea; }

    // Stores the data source (not owned) and reloads.
    void setDatasource(cp_ZoomListDataSource* source);
    cp_ZoomListDataSource* dataSource() const { return mDatasource; }
    void setDelegate(cp_ZoomListDelegate* delegate) { mDelegate = delegate; }
    cp_ZoomListDelegate* delegate() const { return mDelegate; }
    unsigned int selection() const { return mSelectionIndex; }
    double zoom() const { return mZoom; }

    void setZoom(double zoom);
    void reloadData();
    void setSelection(unsigned int index);
    void setSelection(unsigned int index, bool scrollIntoView);
    void scrollItemIntoView(unsigned int index);
    void centerSelectionInVisibleArea();
    void resetScrollPos();
    void setScrollPos(cp_Point position);

    // Geometry.
    unsigned int numberOfItems() const;
    unsigned int numberOfColumns() const;
    unsigned int numberOfRows() const;
    cp_Size cellSize() const;
    double actualColumnWidth() const;
    double actualRowHeight() const;
    cp_Rect rectAtColumn(unsigned int column, unsigned int row) const;
    cp_Rect rectAtIndex(unsigned int index) const;
    static cp_Rect outlineRect(const cp_Rect& rect);
    unsigned int indexFromColumn(unsigned int column, unsigned int row) const;
    unsigned int indexFromPoint(cp_Point point) const;
    unsigned int startColumnFromViewPos(cp_Point point) const;
    unsigned int startRowFromViewPos(cp_Point point) const;
    unsigned int endColumnFromViewPos(cp_Point point) const;
    unsigned int endRowFromViewPos(cp_Point point) const;
    cp_Size calcDataFrameSize() const;
    // Whether the rectangle meets what is being drawn.
    bool needsToDrawRect(const cp_Rect& rect) const;

    // The view's frame (its bounds have the same size), and the clip view's visible rectangle.
    cp_Size frameSize() const { return mFrame; }
    cp_Rect clipBounds() const;

    // Drawing and events, as the drawing area's signals deliver them.
    void drawRect(cairo_t* cr);
    void resizeWithOldSuperviewSize();
    void mouseUp(cp_Point point, int clickCount);
    // Whether the key was taken.
    bool keyDown(guint keyval, GdkModifierType state);

    // Responder actions.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveToBeginningOfDocument();
    void moveToEndOfDocument();
    void scrollToBeginningOfDocument() { moveToBeginningOfDocument(); }
    void scrollToEndOfDocument() { moveToEndOfDocument(); }

private:
    unsigned int ColumnsForWidth(double width) const;
    void SetFrameSize(cp_Size size);
    void SetNeedsDisplayInRect(const cp_Rect& rect);
    void SetNeedsDisplay();
    GtkAdjustment* VerticalAdjustment() const;
    void SetClipY(double y);
    void MoveSelection(long long step);
    void SelectAndScroll(unsigned int index);

    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self);
    static gboolean OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean OnButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
    static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
    static void OnClipAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self);

    double mZoom = 50.0;
    cp_ZoomListDataSource* mDatasource = nullptr;
    cp_ZoomListDelegate* mDelegate = nullptr;
    unsigned int mSelectionIndex = kNoSelection;

    GtkWidget* mArea;
    GtkWidget* mClip;
    cp_Size mFrame;
    cp_Size mClipSize;
    int mClickCount = 0;
    std::vector<cp_Rect> mRectsBeingDrawn;
};
