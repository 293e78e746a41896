#pragma once
// The preview table's first data source: no rows, until the wizard's controller fills the
// table (columns "FieldName" and "FieldContents") from the data file it read.

#include "BMCocoa/TSharedController.h"

#include <gtk/gtk.h>

#include <string>

class TableViewDocumentFieldsController
    : public TSharedController<TableViewDocumentFieldsController> {
public:
    // Empties the table (which it keeps a reference to) and becomes the shared controller.
    explicit TableViewDocumentFieldsController(GtkTreeView* tableViewDocumentFields);
    ~TableViewDocumentFieldsController() override;
    TableViewDocumentFieldsController(const TableViewDocumentFieldsController&) = delete;
    TableViewDocumentFieldsController& operator=(const TableViewDocumentFieldsController&) = delete;

    int numberOfRowsInTableView() const { return 0; }
    std::string objectValue(int /*row*/) const { return {}; }
    GtkTreeView* tableView() const { return tableViewDocumentFields; }

private:
    GtkTreeView* tableViewDocumentFields;
};
