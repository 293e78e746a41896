/*
 * Forwards plain C calls to two shared controllers: the wizard itself and its groups table, which
 * keeps its own error line. Apart from MailMerge_init, a call hands ForwardToShared a fallback and
 * a lambda, and the fallback is the answer when there is no controller to ask. The setup and run
 * calls turn a bool into a status through ExportYesNo, while the queries pass their value straight
 * back.
 */
#include "BMCocoa/MergeMailWizard/MergeMailWizardExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/MergeMailWizard/MailMergeController.h"
#include "BMCocoa/MergeMailWizard/TableViewGroupsController.h"

using Controller = MailMergeController;
using Groups = TableViewGroupsController;

int MailMerge_init(void (*callback)()) {
    return InitWithCallbacks<Controller>([callback](Controller& wizard) {
        if (callback != nullptr) wizard.setCallback(callback);
    });
}

int MailMerge_setPathCallback(void (*callback)(char* path)) {
    return ForwardToShared<Controller>(-1, [callback](Controller& wizard) {
        return ExportYesNo(wizard.setPathCallback(callback));
    });
}

int MailMerge_setHelpCallback(void (*callback)(int helpId)) {
    return ForwardToShared<Controller>(-1, [callback](Controller& wizard) {
        return ExportYesNo(wizard.setHelpCallback(callback));
    });
}

int MailMerge_startModal() {
    return ForwardToShared<Controller>(
        -1, [](Controller& wizard) { return ExportYesNo(wizard.startModal()); });
}

int MailMerge_getCurrentTabViewItemIndex() {
    return ForwardToShared<Controller>(
        -1, [](Controller& wizard) { return wizard.getCurrentTabViewItemIndex(); });
}

int MailMerge_getControllerError() {
    return ForwardToShared<Controller>(-1,
                                       [](Controller& wizard) { return wizard.getErrorLine(); });
}

// The fallback is 0, so a missing wizard reads the same as a first record that is data.
int MailMerge_getFirstRecordInformation() {
    return ForwardToShared<Controller>(
        0, [](Controller& wizard) { return wizard.getTreatFirstRecordAsFieldNames() ? 1 : 0; });
}

int MailMerge_getTableViewGroupsControllerError() {
    return ForwardToShared<Groups>(-1, [](Groups& groups) { return groups.getErrorLine(); });
}

int MailMerge_getNumberOfSelectedGroups() {
    return ForwardToShared<Groups>(
        0, [](Groups& groups) { return groups.getNumberOfSelectedGroups(); });
}

// No length is passed, so call MailMerge_getNumberOfSelectedGroups first and keep the selection
// unchanged in between. An empty selection writes nothing and still returns 0.
int MailMerge_getSelectedGroupIndexes(int* rows) {
    if (rows == nullptr) return -1;
    return ForwardToShared<Groups>(-1, [rows](Groups& groups) {
        int* next = rows;
        for (int row : groups.getSelectedGroupIndexes())
            *next++ = row;
        return 0;
    });
}

int MailMerge_getGroupUIDAtIndex(int row, CFStringRef* uid) {
    if (uid == nullptr) return -1;
    return ForwardToShared<Groups>(-1, [row, uid](Groups& groups) {
        CFStringRef found = groups.getGroupUIDAtIndex(row);
        // On a row outside the table the caller's variable is left as it was.
        if (found == nullptr) return -1;
        *uid = found;
        return 0;
    });
}
