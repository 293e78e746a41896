#pragma once
// Paste Into: the undoable change of the selected site into the first site of a clipboard
// site list, keeping its own frame and selection; a selected group loses its members first.
// A list without a site, or a selected site that is not on the current panel, changes
// nothing. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SPasteIntoSiteAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    // list: the flattened site list as the clipboard holds it; it stays the caller's. A
    // damaged list throws before anything changes.
    SPasteIntoSiteAction(SInt16 stringList, SQuilloryPane* pane, Handle list);
};
