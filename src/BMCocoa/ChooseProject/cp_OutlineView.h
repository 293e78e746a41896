#pragma once
// The category outline: a tree view whose store is filled from the category data source as
// rows are expanded (an expandable row holds one empty placeholder child until then). Rows
// are counted as an outline counts them: the visible rows from the top, children right below
// their expanded parents.

#include "BMCocoa/ChooseProject/cp_BrowseCategoryDataSource.h"

#include <gtk/gtk.h>

#include <functional>

class cp_OutlineView {
public:
    // The tree view's model must be a tree store of an item pointer and a name.
    explicit cp_OutlineView(GtkTreeView* view);
    ~cp_OutlineView();
    cp_OutlineView(const cp_OutlineView&) = delete;
    cp_OutlineView& operator=(const cp_OutlineView&) = delete;

    GtkTreeView* View() const { return mView; }
    // The data source is not owned.
    void setDataSource(cp_BrowseCategoryDataSource* source) { mDataSource = source; }
    void setSelectionDidChange(std::function<void()> handler) {
        mSelectionDidChange = std::move(handler);
    }

    void reloadData();
    int numberOfRows() const;
    // The item of a visible row; null past the end.
    cp_BrowseCategory* itemAtRow(int row) const;
    // -1 when nothing is selected.
    int selectedRow() const;
    // Replaces the selection by the row.
    void selectRow(int row);
    void expandItem(cp_BrowseCategory* item);

    // The column of the item pointers and of the names in the store.
    enum { kItemColumn = 0, kNameColumn = 1 };

private:
    void AddChildren(GtkTreeIter* parent, cp_BrowseCategory* item);
    void FillPlaceholder(GtkTreeIter* row);
    bool FindRow(cp_BrowseCategory* item, GtkTreeIter* found) const;
    // The visible rows in order, as paths (each freed by the caller).
    std::vector<GtkTreePath*> VisibleRows() const;

    static gboolean OnTestExpand(GtkTreeView*, GtkTreeIter* row, GtkTreePath*, gpointer self);
    static void OnSelectionChanged(GtkTreeSelection*, gpointer self);

    GtkTreeView* mView;
    GtkTreeStore* mStore;
    cp_BrowseCategoryDataSource* mDataSource = nullptr;
    std::function<void()> mSelectionDidChange;
};
