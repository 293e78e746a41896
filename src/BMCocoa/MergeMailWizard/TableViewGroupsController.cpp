/*
 * Builds the groups table from two parallel lists, identifiers and names, and answers questions
 * about its selection. The constructor fills the lists first, then copies the names into a GTK
 * list store, so a table row number is also the index into both lists. Queries note their line on
 * entry, and getErrorLine gives it out only after Fail has set the error flag.
 */
#include "BMCocoa/MergeMailWizard/TableViewGroupsController.h"

#include <algorithm>

TableViewGroupsController::TableViewGroupsController(GtkTreeView* table)
    : tableViewGroups(GTK_TREE_VIEW(g_object_ref(table))) {
    // The pseudo-group of every group, before the address book's own (there are none here).
    groupUIDs.push_back(CFStringCreateFromUTF8("0"));
    groupNames.push_back("All Groups");
    // Has to be set before the rows are added, since the loop below asks numberOfRowsInTableView.
    nGroupNames = int(groupNames.size());

    GtkListStore* rows = gtk_list_store_new(1, G_TYPE_STRING);
    for (int row = 0; row < numberOfRowsInTableView(); ++row)
        gtk_list_store_insert_with_values(rows, nullptr, -1, 0, objectValue(row).c_str(), -1);
    gtk_tree_view_set_model(tableViewGroups, GTK_TREE_MODEL(rows));
    // The table holds its own reference to the store by now, so this one is dropped.
    g_object_unref(rows);
    gtk_tree_selection_set_mode(gtk_tree_view_get_selection(tableViewGroups),
                                GTK_SELECTION_MULTIPLE);
    MakeShared();
}

TableViewGroupsController::~TableViewGroupsController() {
    // Ends the life of the identifiers that getGroupUIDAtIndex lent out without retaining them.
    for (CFStringRef uid : groupUIDs)
        if (uid != nullptr) CFRelease(uid);
    g_object_unref(tableViewGroups);
}

void TableViewGroupsController::Fail(bool report) {
    bError = true;
    if (report && onFinishCallback != nullptr) onFinishCallback();
}

void TableViewGroupsController::setCallback(FinishCallback callback) {
    if (callback != nullptr) onFinishCallback = callback;
}

int TableViewGroupsController::numberOfRowsInTableView() {
    return nGroupNames;
}

std::string TableViewGroupsController::objectValue(int row) {
    nErrorLine = __LINE__;
    if (row < 0 || row >= int(groupNames.size())) {
        Fail(true);
        return {};
    }
    return groupNames[size_t(row)];
}

int TableViewGroupsController::getNumberOfSelectedGroups() {
    nErrorLine = __LINE__;
    GtkTreeSelection* selection = gtk_tree_view_get_selection(tableViewGroups);
    if (selection == nullptr) {
        Fail(false);
        return 0;
    }
    return gtk_tree_selection_count_selected_rows(selection);
}

std::vector<int> TableViewGroupsController::getSelectedGroupIndexes() {
    nErrorLine = __LINE__;
    std::vector<int> rows;
    GtkTreeSelection* selection = gtk_tree_view_get_selection(tableViewGroups);
    if (selection == nullptr) {
        Fail(false);
        return rows;
    }
    GList* paths = gtk_tree_selection_get_selected_rows(selection, nullptr);
    // The list is flat, so a path has one index and that is the row number.
    for (GList* p = paths; p != nullptr; p = p->next)
        rows.push_back(gtk_tree_path_get_indices(static_cast<GtkTreePath*>(p->data))[0]);
    // Both the list and its paths belong to the caller of the GTK function.
    g_list_free_full(paths, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    std::sort(rows.begin(), rows.end());
    return rows;
}

CFStringRef TableViewGroupsController::getGroupUIDAtIndex(int row) {
    nErrorLine = __LINE__;
    if (row < 0 || row >= nGroupNames || row >= int(groupUIDs.size())) {
        Fail(false);
        return nullptr;
    }
    return groupUIDs[size_t(row)];
}
