// The data browser over a GtkListBox of an interface file's window: rows of drawing areas that
// draw through the program's draw callback.

#include "Platform/DataBrowser/DataBrowser.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/Quartz/QDCGContextTarget.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {

// Keys of GObject data: the first finds a list box's Browser, the second a row's item id.
constexpr char kBrowserKey[] = "bm-data-browser";
constexpr char kItemKey[] = "bm-data-browser-item";
// A list view's header band and the border under it, as the rows' frame reports them.
constexpr SInt16 kHeaderBand = 16;
constexpr SInt16 kBorder = 10;

// The state of one list box. Its address is the data of the signal handlers, so it must stay where
// it is for as long as they can run.
struct Browser {
    ControlRef control = nullptr;
    GtkListBox* list = nullptr;
    DataBrowserItemNotificationUPP notify = nullptr;
    DataBrowserDrawItemUPP draw = nullptr;
    int rowHeight = 24;
    int columnWidth = 100;
    // The row chosen last, as the notifications told it.
    DataBrowserItemID chosen = kDataBrowserNoItem;
    // Above 0 while the program changes the selection itself.
    int selecting = 0;
    // The port rows are drawn on, kept while the rows keep their size.
    GWorldPtr port = nullptr;
};

// Destroy notify of the list box's data: the browser and its port live until the widget drops that
// data.
void FreeBrowser(gpointer data) {
    auto* browser = static_cast<Browser*>(data);
    if (browser->port != nullptr) DisposeGWorld(browser->port);
    delete browser;
}

// The id is packed into the pointer value itself, so nothing is allocated or freed for it. A row
// without the data gives 0, which is kDataBrowserNoItem.
DataBrowserItemID ItemOf(GtkWidget* row) {
    return DataBrowserItemID(GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(row), kItemKey)));
}

// Messages about no item are dropped here, so RowSelected can pass the former and the new choice
// without asking whether there was one.
void Notify(Browser* browser, DataBrowserItemID item, DataBrowserItemNotification message) {
    if (browser->notify == nullptr || item == kDataBrowserNoItem) return;
    try {
        browser->notify(browser->control, item, message);
    } catch (...) {
        // Nothing may cross GTK's callback.
    }
}

// GTK's row-selected handler; the row is null when the selection becomes empty. A click that moves
// the choice from item 3 to item 5 sends deselected for 3, then selected for 5; from no choice to
// 5 it sends selected alone.
void RowSelected(GtkListBox*, GtkListBoxRow* row, gpointer data) {
    auto* browser = static_cast<Browser*>(data);
    const DataBrowserItemID item = row != nullptr ? ItemOf(GTK_WIDGET(row)) : kDataBrowserNoItem;
    // The program's own change is recorded but not announced. The record must still follow it, or
    // the next click would report the wrong item as deselected.
    if (browser->selecting > 0) {
        browser->chosen = item;
        return;
    }
    const DataBrowserItemID before = browser->chosen;
    // Stored before the callbacks run, so that a callback which changes the selection finds the
    // new choice already in place.
    browser->chosen = item;
    if (before != item) Notify(browser, before, kDataBrowserItemDeselected);
    Notify(browser, item, kDataBrowserItemSelected);
}

// Gives the one port that the browser's rows share. The size setters leave it alone: a port that
// no longer fits is replaced here, at the next draw. Null when none could be made, and the
// following draw then tries again.
GWorldPtr RowPort(Browser* browser) {
    if (browser->port != nullptr) {
        Rect bounds;
        GetPortBounds(browser->port, &bounds);
        if (bounds.bottom == browser->rowHeight && bounds.right == browser->columnWidth)
            return browser->port;
        DisposeGWorld(browser->port);
        browser->port = nullptr;
    }
    // Rect is top, left, bottom, right: the default sizes give {0, 0, 24, 100}.
    const Rect bounds{0, 0, SInt16(browser->rowHeight), SInt16(browser->columnWidth)};
    if (NewGWorld(&browser->port, 32, &bounds, nullptr, nullptr, 0) != noErr)
        browser->port = nullptr;
    return browser->port;
}

// The row's drawing: the draw callback on the browser's row port, whose Quartz contexts draw
// onto a group of the row's Cairo context that is then painted as the row.
gboolean DrawRow(GtkWidget* area, cairo_t* cr, gpointer data) {
    auto* browser = static_cast<Browser*>(data);
    GtkWidget* row = gtk_widget_get_parent(area);
    // The early returns stand before the group is pushed, so that each push has its pop.
    if (browser->draw == nullptr || row == nullptr) return FALSE;
    GWorldPtr port = RowPort(browser);
    if (port == nullptr) return FALSE;
    const DataBrowserItemState state = gtk_list_box_row_is_selected(GTK_LIST_BOX_ROW(row))
                                           ? kDataBrowserItemIsSelected
                                           : kDataBrowserItemNoState;
    cairo_push_group(cr);
    // Read with the group already pushed, because it is handed over together with the group's
    // surface.
    cairo_matrix_t toRow;
    cairo_get_matrix(cr, &toRow);
    QDSetCGContextTarget(port, cairo_get_group_target(cr), &toRow);
    // The callback draws in the current port, so the row's port is made current for it and the
    // former one is put back afterwards.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(port);
    const Rect item{0, 0, SInt16(browser->rowHeight), SInt16(browser->columnWidth)};
    try {
        browser->draw(browser->control, ItemOf(row), kDataBrowserItemNoProperty, state, &item, 32,
                      true);
    } catch (...) {
        // Nothing may cross GTK's callback.
    }
    SetPort(saved);
    // Reached after an exception too. The port is kept for later draws and must not go on pointing
    // at this group's surface once the group is popped.
    QDSetCGContextTarget(port, nullptr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return FALSE;
}

// Rows draw their selection themselves (the draw callback is given the item's state): the
// theme paints none behind them.
void PlainSelection(GtkWidget* row) {
    // Made for the first row and then shared. A provider added to a style context works on that
    // context alone, so it has to be added for each row.
    static GtkCssProvider* provider = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            css, "row:selected { background-image: none; background-color: transparent; }", -1,
            nullptr);
        return css;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(row), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// The size is asked of the drawing area inside the row, and the row takes its own from that child.
void SizeRow(Browser* browser, GtkWidget* row) {
    gtk_widget_set_size_request(gtk_bin_get_child(GTK_BIN(row)), browser->columnWidth,
                                browser->rowHeight);
}

// The browser of the control, made on first use; null when the control is not a list box.
Browser* BrowserOf(ControlRef control) {
    GtkWidget* widget = NibControlWidget(control);
    if (widget == nullptr || !GTK_IS_LIST_BOX(widget)) return nullptr;
    // Finding the browser in the widget's data keeps the signal from being connected a second
    // time, which would double the notifications.
    if (auto* browser = static_cast<Browser*>(g_object_get_data(G_OBJECT(widget), kBrowserKey)))
        return browser;
    auto* browser = new Browser;
    browser->control = control;
    browser->list = GTK_LIST_BOX(widget);
    // In single mode a newly selected row replaces the former one; SetDataBrowserSelectedItems
    // relies on this.
    gtk_list_box_set_selection_mode(browser->list, GTK_SELECTION_SINGLE);
    gtk_list_box_set_activate_on_single_click(browser->list, TRUE);
    g_signal_connect(widget, "row-selected", G_CALLBACK(RowSelected), browser);
    // From here the widget owns the browser.
    g_object_set_data_full(G_OBJECT(widget), kBrowserKey, browser, FreeBrowser);
    return browser;
}

// A copy of the list's children in their order, so that a caller can destroy rows while walking
// it. No references are taken on the widgets.
std::vector<GtkWidget*> Rows(Browser* browser) {
    std::vector<GtkWidget*> rows;
    GList* children = gtk_container_get_children(GTK_CONTAINER(browser->list));
    for (GList* at = children; at != nullptr; at = at->next)
        rows.push_back(GTK_WIDGET(at->data));
    g_list_free(children);
    return rows;
}

// Searches row by row, so the cost grows with the list. Null for an id that no row has.
GtkWidget* RowOf(Browser* browser, DataBrowserItemID item) {
    for (GtkWidget* row : Rows(browser))
        if (ItemOf(row) == item) return row;
    return nullptr;
}

// The common entry check. The browser is made on first use, so even a query sets one up on a list
// box that had none.
OSStatus Check(ControlRef control, Browser** out) {
    if (control == nullptr) return paramErr;
    *out = BrowserOf(control);
    return *out != nullptr ? OSStatus(noErr) : OSStatus(errUnknownControl);
}

} // namespace

OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks) {
    if (callbacks == nullptr) return paramErr;
    *callbacks = DataBrowserCallbacks{};
    return noErr;
}

OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks) {
    if (callbacks == nullptr) return paramErr;
    *callbacks = DataBrowserCustomCallbacks{};
    return noErr;
}

OSStatus SetDataBrowserCallbacks(ControlRef control, const DataBrowserCallbacks* callbacks) {
    Browser* browser = nullptr;
    if (callbacks == nullptr) return paramErr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    // Only the function pointer is copied, so the caller's structure need not outlive the call. A
    // null one stops the notifications.
    browser->notify = callbacks->itemNotificationCallback;
    return noErr;
}

OSStatus SetDataBrowserCustomCallbacks(ControlRef control,
                                       const DataBrowserCustomCallbacks* callbacks) {
    Browser* browser = nullptr;
    if (callbacks == nullptr) return paramErr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    browser->draw = callbacks->drawItemCallback;
    // Rows already in the list have to be drawn again with the new callback.
    for (GtkWidget* row : Rows(browser))
        gtk_widget_queue_draw(row);
    return noErr;
}

OSStatus SetDataBrowserTableViewRowHeight(ControlRef control, UInt16 height) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    // A height of 0 becomes 1. The rows are resized now, the shared port when one of them next
    // draws.
    browser->rowHeight = std::max<int>(height, 1);
    for (GtkWidget* row : Rows(browser))
        SizeRow(browser, row);
    return noErr;
}

OSStatus SetDataBrowserTableViewColumnWidth(ControlRef control, UInt16 width) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    browser->columnWidth = std::max<int>(width, 1);
    for (GtkWidget* row : Rows(browser))
        SizeRow(browser, row);
    return noErr;
}

// The flags are not looked at: BrowserOf has already set single selection, so this only checks the
// control.
OSStatus SetDataBrowserSelectionFlags(ControlRef control, DataBrowserSelectionFlags) {
    Browser* browser = nullptr;
    return Check(control, &browser);
}

OSStatus AddDataBrowserItems(ControlRef control, DataBrowserItemID container, UInt32 numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    if (container != kDataBrowserNoItem) return errDataBrowserItemNotFound;
    if (numItems > 0 && items == nullptr) return paramErr;
    // The whole list is checked before a row is made, so a refused call adds nothing. The last
    // test looks for the id earlier in the same list: for {5, 7, 5} the search at i = 2 stops at
    // index 0, and the answer is paramErr.
    for (UInt32 i = 0; i < numItems; ++i)
        if (items[i] == kDataBrowserNoItem || RowOf(browser, items[i]) != nullptr ||
            std::find(items, items + i, items[i]) != items + i)
            return paramErr;
    for (UInt32 i = 0; i < numItems; ++i) {
        GtkWidget* row = gtk_list_box_row_new();
        GtkWidget* area = gtk_drawing_area_new();
        gtk_container_add(GTK_CONTAINER(row), area);
        // The id is attached before the row joins the list, so that a row found there can be told
        // by its item.
        g_object_set_data(G_OBJECT(row), kItemKey, GUINT_TO_POINTER(items[i]));
        PlainSelection(row);
        SizeRow(browser, row);
        g_signal_connect(area, "draw", G_CALLBACK(DrawRow), browser);
        gtk_widget_show_all(row);
        gtk_container_add(GTK_CONTAINER(browser->list), row);
    }
    return noErr;
}

OSStatus RemoveDataBrowserItems(ControlRef control, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    if (container != kDataBrowserNoItem) return errDataBrowserItemNotFound;
    if (numItems > 0 && items == nullptr) return paramErr;
    // Destroying the selected row makes GTK report an empty selection; the raised count keeps that
    // from reaching the program as a deselection.
    ++browser->selecting;
    // The count of 0 is tested first, since items may be null then.
    for (GtkWidget* row : Rows(browser))
        if (numItems == 0 || std::find(items, items + numItems, ItemOf(row)) != items + numItems)
            gtk_widget_destroy(row);
    --browser->selecting;
    // The record must name a row that is still there, or the next click would send a deselection
    // for a removed item.
    if (RowOf(browser, browser->chosen) == nullptr) browser->chosen = kDataBrowserNoItem;
    return noErr;
}

OSStatus UpdateDataBrowserItems(ControlRef control, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID,
                                DataBrowserPropertyID) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    if (container != kDataBrowserNoItem) return errDataBrowserItemNotFound;
    if (numItems > 0 && items == nullptr) return paramErr;
    for (GtkWidget* row : Rows(browser))
        if (numItems == 0 || std::find(items, items + numItems, ItemOf(row)) != items + numItems)
            gtk_widget_queue_draw(gtk_bin_get_child(GTK_BIN(row)));
    return noErr;
}

OSStatus SetDataBrowserSelectedItems(ControlRef control, UInt32 numItems,
                                     const DataBrowserItemID* items,
                                     DataBrowserSetOption operation) {
    Browser* browser = nullptr;
    if (const OSStatus status = Check(control, &browser); status != noErr) return status;
    if (numItems > 0 && items == nullptr) return paramErr;
    // GTK emits row-selected during the calls below, so raising the count around them is enough to
    // keep them silent, and RowSelected still records the result.
    ++browser->selecting;
    if (operation == kDataBrowserItemsAssign) gtk_list_box_unselect_all(browser->list);
    // Each step sees the selection the earlier ones left. Assigning {3, 9} selects 3 and then 9,
    // which takes 3 out; toggling {3, 9} while 3 is selected deselects 3 and selects 9.
    for (UInt32 i = 0; i < numItems; ++i) {
        GtkWidget* row = RowOf(browser, items[i]);
        if (row == nullptr) continue;
        const bool selected = gtk_list_box_row_is_selected(GTK_LIST_BOX_ROW(row));
        // Add and assign both come out true here; they differ only in the clearing before the
        // loop.
        const bool select = operation == kDataBrowserItemsRemove
                                ? false
                                : (operation == kDataBrowserItemsToggle ? !selected : true);
        if (select)
            gtk_list_box_select_row(browser->list, GTK_LIST_BOX_ROW(row));
        else if (selected)
            gtk_list_box_unselect_row(browser->list, GTK_LIST_BOX_ROW(row));
    }
    --browser->selecting;
    return noErr;
}

// False also answers for a control that is no browser and for an id without a row.
Boolean IsDataBrowserItemSelected(ControlRef control, DataBrowserItemID item) {
    Browser* browser = nullptr;
    if (Check(control, &browser) != noErr) return false;
    GtkWidget* row = RowOf(browser, item);
    return row != nullptr && gtk_list_box_row_is_selected(GTK_LIST_BOX_ROW(row));
}

std::vector<DataBrowserItemID> GetDataBrowserItemList(ControlRef control) {
    std::vector<DataBrowserItemID> items;
    Browser* browser = nullptr;
    if (Check(control, &browser) != noErr) return items;
    for (GtkWidget* row : Rows(browser))
        items.push_back(ItemOf(row));
    return items;
}

// With the default height of 24 and width of 100 the frame is top -16, left 0, bottom 18, right
// 100. It is 34 high, so moving 16 down and taking 10 off the height gives the row back: top 0, 24
// high.
Rect* GetControlBounds(ControlRef control, Rect* bounds) {
    if (bounds == nullptr) return nullptr;
    Browser* browser = nullptr;
    // The return value is the caller's own pointer and cannot carry an error, so a control without
    // a browser gets an empty rectangle.
    if (Check(control, &browser) != noErr) {
        *bounds = Rect{0, 0, 0, 0};
        return bounds;
    }
    *bounds = Rect{SInt16(-kHeaderBand), 0, SInt16(browser->rowHeight - kHeaderBand + kBorder),
                   SInt16(browser->columnWidth)};
    return bounds;
}
