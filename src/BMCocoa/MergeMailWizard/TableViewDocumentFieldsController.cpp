/*
 * Detaches the preview table's model on construction and holds a reference that keeps the table
 * alive until the controller's destructor.
 */
#include "BMCocoa/MergeMailWizard/TableViewDocumentFieldsController.h"

TableViewDocumentFieldsController::TableViewDocumentFieldsController(GtkTreeView* table)
    : tableViewDocumentFields(GTK_TREE_VIEW(g_object_ref(table))) {
    gtk_tree_view_set_model(tableViewDocumentFields, nullptr);
    MakeShared();
}

TableViewDocumentFieldsController::~TableViewDocumentFieldsController() {
    g_object_unref(tableViewDocumentFields);
}
