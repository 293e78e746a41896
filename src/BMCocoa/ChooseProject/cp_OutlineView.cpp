#include "BMCocoa/ChooseProject/cp_OutlineView.h"

// Holds its own references to the view and the store. The model has to be set on the view
// beforehand, since it is fetched here once.
cp_OutlineView::cp_OutlineView(GtkTreeView* view)
    : mView(GTK_TREE_VIEW(g_object_ref(view))),
      mStore(GTK_TREE_STORE(g_object_ref(gtk_tree_view_get_model(view)))) {
    g_signal_connect(mView, "test-expand-row", G_CALLBACK(OnTestExpand), this);
    g_signal_connect(gtk_tree_view_get_selection(mView), "changed", G_CALLBACK(OnSelectionChanged),
                     this);
}

cp_OutlineView::~cp_OutlineView() {
    // The handlers go first: clearing the store can change the selection, and that signal must not
    // reach an object being destroyed.
    g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(mView), this);
    g_signal_handlers_disconnect_by_data(mView, this);
    gtk_tree_store_clear(mStore);
    g_object_unref(mStore);
    g_object_unref(mView);
}

void cp_OutlineView::reloadData() {
    // Emptying the store drops the selection too, so the selection handler can run before the new
    // rows exist.
    gtk_tree_store_clear(mStore);
    if (mDataSource != nullptr) AddChildren(nullptr, nullptr);
}

// Appends the item's children (the root's for none) below the parent row.
void cp_OutlineView::AddChildren(GtkTreeIter* parent, cp_BrowseCategory* item) {
    const unsigned int count = mDataSource->numberOfChildrenOfItem(item);
    for (unsigned int i = 0; i < count; ++i) {
        // The store keeps the bare pointer from child.get() and no ownership, so the data source
        // has to keep its items alive while their rows exist.
        const auto child = mDataSource->childOfItem(i, item);
        if (!child) continue;
        const auto name = mDataSource->objectValueForItem(child.get());
        GtkTreeIter row;
        gtk_tree_store_insert_with_values(mStore, &row, parent, -1, kItemColumn, child.get(),
                                          kNameColumn, name ? name->c_str() : "", -1);
        if (mDataSource->isItemExpandable(child.get())) {
            GtkTreeIter placeholder;
            gtk_tree_store_insert_with_values(mStore, &placeholder, &row, -1, kItemColumn, nullptr,
                                              kNameColumn, "", -1);
        }
    }
}

// Replaces the row's placeholder by the item's children.
void cp_OutlineView::FillPlaceholder(GtkTreeIter* row) {
    GtkTreeModel* model = GTK_TREE_MODEL(mStore);
    GtkTreeIter first;
    // A row without children was not expandable when added, so there is nothing to replace.
    if (!gtk_tree_model_iter_children(model, &first, row)) return;
    gpointer firstItem = nullptr;
    gtk_tree_model_get(model, &first, kItemColumn, &firstItem, -1);
    // A real item in the first child means the row was filled on an earlier expansion; filling it
    // again would double its children.
    if (firstItem != nullptr) return;
    gpointer item = nullptr;
    gtk_tree_model_get(model, row, kItemColumn, &item, -1);
    // The children go in before the placeholder comes out, so a row that has children is never
    // empty in between. The iterator to the placeholder stays valid, as tree store iterators
    // persist across inserts.
    AddChildren(row, static_cast<cp_BrowseCategory*>(item));
    gtk_tree_store_remove(mStore, &first);
}

// Runs before GTK opens the row, so the children are in place when it does. FALSE permits the
// expansion; TRUE would block it.
gboolean cp_OutlineView::OnTestExpand(GtkTreeView*, GtkTreeIter* row, GtkTreePath*, gpointer self) {
    auto* outline = static_cast<cp_OutlineView*>(self);
    if (outline->mDataSource != nullptr) outline->FillPlaceholder(row);
    return FALSE;
}

void cp_OutlineView::OnSelectionChanged(GtkTreeSelection*, gpointer self) {
    auto* outline = static_cast<cp_OutlineView*>(self);
    if (outline->mSelectionDidChange) outline->mSelectionDidChange();
}

std::vector<GtkTreePath*> cp_OutlineView::VisibleRows() const {
    std::vector<GtkTreePath*> rows;
    GtkTreeModel* model = GTK_TREE_MODEL(mStore);
    // Depth first, with the row pushed before its children: A expanded with A1 and A2, then B,
    // gives A 0, A1 1, A2 2, B 3. Children of a collapsed row are skipped.
    std::function<void(GtkTreeIter*)> walk = [&](GtkTreeIter* parent) {
        GtkTreeIter row;
        if (!gtk_tree_model_iter_children(model, &row, parent)) return;
        do {
            GtkTreePath* path = gtk_tree_model_get_path(model, &row);
            rows.push_back(path);
            if (gtk_tree_view_row_expanded(mView, path)) walk(&row);
        } while (gtk_tree_model_iter_next(model, &row));
    };
    walk(nullptr);
    return rows;
}

int cp_OutlineView::numberOfRows() const {
    auto rows = VisibleRows();
    for (GtkTreePath* path : rows)
        gtk_tree_path_free(path);
    return int(rows.size());
}

// A negative row gives null as well, and so does a row whose item pointer is null.
cp_BrowseCategory* cp_OutlineView::itemAtRow(int row) const {
    auto rows = VisibleRows();
    gpointer item = nullptr;
    GtkTreeIter iter;
    if (row >= 0 && size_t(row) < rows.size() &&
        gtk_tree_model_get_iter(GTK_TREE_MODEL(mStore), &iter, rows[size_t(row)]))
        gtk_tree_model_get(GTK_TREE_MODEL(mStore), &iter, kItemColumn, &item, -1);
    for (GtkTreePath* path : rows)
        gtk_tree_path_free(path);
    return static_cast<cp_BrowseCategory*>(item);
}

int cp_OutlineView::selectedRow() const {
    GtkTreeIter selected;
    // This GTK call needs a selection mode of at most one row; it does not work with multiple
    // selection.
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(mView), nullptr, &selected))
        return -1;
    // Paths are compared because the row number is the position in the visible list. A selected
    // row missing from that list gives -1.
    GtkTreePath* wanted = gtk_tree_model_get_path(GTK_TREE_MODEL(mStore), &selected);
    auto rows = VisibleRows();
    int found = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (found < 0 && gtk_tree_path_compare(rows[i], wanted) == 0) found = int(i);
    for (GtkTreePath* path : rows)
        gtk_tree_path_free(path);
    gtk_tree_path_free(wanted);
    return found;
}

// A row out of range leaves the selection as it is.
void cp_OutlineView::selectRow(int row) {
    auto rows = VisibleRows();
    // Moving the cursor selects its row alone.
    if (row >= 0 && size_t(row) < rows.size())
        gtk_tree_view_set_cursor(mView, rows[size_t(row)], nullptr, FALSE);
    for (GtkTreePath* path : rows)
        gtk_tree_path_free(path);
}

// Searches collapsed rows too, but an item below a parent that was never expanded has no row yet
// and is not found.
bool cp_OutlineView::FindRow(cp_BrowseCategory* item, GtkTreeIter* found) const {
    GtkTreeModel* model = GTK_TREE_MODEL(mStore);
    std::function<bool(GtkTreeIter*)> walk = [&](GtkTreeIter* parent) {
        GtkTreeIter row;
        if (!gtk_tree_model_iter_children(model, &row, parent)) return false;
        do {
            gpointer here = nullptr;
            gtk_tree_model_get(model, &row, kItemColumn, &here, -1);
            if (here == item) {
                *found = row;
                return true;
            }
            if (walk(&row)) return true;
        } while (gtk_tree_model_iter_next(model, &row));
        return false;
    };
    // Null is refused up front, because it would match the first placeholder.
    return item != nullptr && walk(nullptr);
}

void cp_OutlineView::expandItem(cp_BrowseCategory* item) {
    GtkTreeIter row;
    if (!FindRow(item, &row)) return;
    GtkTreePath* path = gtk_tree_model_get_path(GTK_TREE_MODEL(mStore), &row);
    // FALSE opens this level alone. The call raises test-expand-row, which fills the row first; to
    // reach a deeper item, expand its parents from the top down.
    gtk_tree_view_expand_row(mView, path, FALSE);
    gtk_tree_path_free(path);
}
