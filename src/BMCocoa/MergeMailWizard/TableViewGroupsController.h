#pragma once
// The wizard's address-book groups table: row 0 is "All Groups" with the identifier "0", and the
// rows after it are the address book's groups. This system offers the program no address book,
// so the table holds that first row alone. A failed step is recorded as its line; the table's
// own rows report it through the finish callback as well, the selection queries do not.

#include "BMCocoa/TSharedController.h"
#include "Platform/CoreFoundation/CFString.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

class TableViewGroupsController : public TSharedController<TableViewGroupsController> {
public:
    using FinishCallback = void (*)();

    // Fills the table (which it keeps a reference to) and becomes the shared controller.
    explicit TableViewGroupsController(GtkTreeView* tableViewGroups);
    ~TableViewGroupsController() override;
    TableViewGroupsController(const TableViewGroupsController&) = delete;
    TableViewGroupsController& operator=(const TableViewGroupsController&) = delete;

    // Keeps a non-null callback.
    void setCallback(FinishCallback callback);
    int numberOfRowsInTableView();
    // The row's group name, whatever the column; empty (and reported) past the rows.
    std::string objectValue(int row);
    int getErrorLine() const { return bError ? nErrorLine : -1; }
    int getNumberOfSelectedGroups();
    // The selected rows in ascending order.
    std::vector<int> getSelectedGroupIndexes();
    // The row's identifier, the controller's; null for a row outside the table.
    CFStringRef getGroupUIDAtIndex(int row);
    int getTotalNumberOfGroups() const { return nGroupNames; }

private:
    void Fail(bool report);

    GtkTreeView* tableViewGroups = nullptr;
    std::vector<CFStringRef> groupUIDs;
    std::vector<std::string> groupNames;
    int nGroupNames = 0;
    int nErrorLine = -1;
    bool bError = false;
    FinishCallback onFinishCallback = nullptr;
};
