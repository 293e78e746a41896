#pragma once
// The mail-merge wizard's exports: make it with the finish callback, hand it the path and help
// callbacks, run it, then ask for the page of the Finish, the error lines of its controller and
// of its groups table, the first-record choice, and the selected groups and their identifiers.

#include "BMCocoa/BMCocoaExport.h"
#include "Platform/CoreFoundation/CFString.h"

BMCOCOA_EXPORT int MailMerge_init(void (*callback)());
BMCOCOA_EXPORT int MailMerge_setPathCallback(void (*callback)(char* path));
BMCOCOA_EXPORT int MailMerge_setHelpCallback(void (*callback)(int helpId));
BMCOCOA_EXPORT int MailMerge_startModal();
// The page shown (0, 1 or 2), -1 without a wizard.
BMCOCOA_EXPORT int MailMerge_getCurrentTabViewItemIndex();
// The line of the wizard's failed step, -1 when none failed (or without a wizard).
BMCOCOA_EXPORT int MailMerge_getControllerError();
// 1 when the first record holds the field names, else 0.
BMCOCOA_EXPORT int MailMerge_getFirstRecordInformation();
BMCOCOA_EXPORT int MailMerge_getTableViewGroupsControllerError();
BMCOCOA_EXPORT int MailMerge_getNumberOfSelectedGroups();
// Writes the selected rows in ascending order into room for as many as there are selected.
BMCOCOA_EXPORT int MailMerge_getSelectedGroupIndexes(int* rows);
// The row's group identifier, which stays the bundle's.
BMCOCOA_EXPORT int MailMerge_getGroupUIDAtIndex(int row, CFStringRef* uid);
