// A list's cells in a GtkTreeView: one text column for each column of the list, one row for
// each row, rebuilt from the record each time the list draws; the rows holding a selected cell
// are selected.

#include "Platform/Lists/ListRecord.h"

#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

#include <vector>

namespace {

// The scroller is the outer widget, placed in the window, and the tree is its child. The record is
// not kept: the constructor takes the window and rectangle from it, and Show is handed the list
// afresh.
class ListTreeView : public ListView {
public:
    explicit ListTreeView(ListRec& list) : mWindow(list.window) {
        mScroller = gtk_scrolled_window_new(nullptr, nullptr);
        // Turns the floating reference into one this object owns, so mScroller stays a valid
        // pointer until the destructor gives it up.
        g_object_ref_sink(mScroller);
        mTree = gtk_tree_view_new();
        gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(mTree), FALSE);
        gtk_container_add(GTK_CONTAINER(mScroller), mTree);
        gtk_widget_show_all(mScroller);
        WindowsPlaceWidget(mWindow, mScroller, &list.rView);
    }
    ~ListTreeView() override {
        // Destroying takes the scroller out of its parent and the tree with it; our reference
        // keeps the object's memory until the unref, so this order matters.
        gtk_widget_destroy(mScroller);
        g_object_unref(mScroller);
    }

    void Show(const ListRec& list) override {
        const int rows = list.dataBounds.bottom - list.dataBounds.top;
        const int cols = list.dataBounds.right - list.dataBounds.left;
        // A GtkListStore's column count is fixed when it is made, so another count needs a new
        // store. The first call always gets here, and without it there would be no model to fetch
        // below.
        if (cols != mColumns) Rebuild(cols);
        GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(mTree)));
        gtk_list_store_clear(store);
        GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(mTree));
        for (int v = 0; v < rows; ++v) {
            GtkTreeIter iter;
            gtk_list_store_append(store, &iter);
            bool selected = false;
            for (int h = 0; h < cols; ++h) {
                // Cells are stored row by row from the top left of the data bounds: with 3
                // columns, v 2 and h 1 give index 7.
                const size_t index = size_t(v) * size_t(cols) + size_t(h);
                const std::string text = MacRomanToUTF8(list.cells[index]);
                gtk_list_store_set(store, &iter, h, text.c_str(), -1);
                selected = selected || list.selected[index];
            }
            if (selected) gtk_tree_selection_select_iter(selection, &iter);
        }
        WindowsPlaceWidget(mWindow, mScroller, &list.rView);
    }

private:
    void Rebuild(int cols) {
        // Removing column 0 moves the others down, so asking for column 0 until it is null empties
        // the view.
        while (GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(mTree), 0))
            gtk_tree_view_remove_column(GTK_TREE_VIEW(mTree), column);
        // A store needs at least one column; for a list without columns it gets one that no view
        // column shows.
        std::vector<GType> types(size_t(cols > 0 ? cols : 1), G_TYPE_STRING);
        GtkListStore* store = gtk_list_store_newv(gint(types.size()), types.data());
        gtk_tree_view_set_model(GTK_TREE_VIEW(mTree), GTK_TREE_MODEL(store));
        // The tree view holds its own reference to the model, so the store is freed once a later
        // Rebuild replaces it.
        g_object_unref(store);
        for (int h = 0; h < cols; ++h) {
            GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
            gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(mTree), -1, "", renderer,
                                                        "text", h, nullptr);
        }
        mColumns = cols;
    }

    WindowRef mWindow;
    GtkWidget* mScroller;
    GtkWidget* mTree;
    // Matches no real count, 0 included, so the first Show builds the model.
    int mColumns = -1;
};

} // namespace

namespace ListsGtk {

// Null when the window has no GtkFixed to place widgets in. No pointer to the new view is kept
// here, so the caller has to delete it.
ListView* MakeView(ListRec& list) {
    if (GetWindowGtkFixed(list.window) == nullptr) return nullptr;
    return new ListTreeView(list);
}

} // namespace ListsGtk
