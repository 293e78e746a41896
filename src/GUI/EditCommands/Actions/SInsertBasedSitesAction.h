#pragma once
// Duplicate: the undoable copy of every group-selected site of the current panel, each copy
// drawn on top, 128 units right of and below its source, without calendar or date marks. The
// copy of the current site becomes the selection; the sources lose their selection. Run
// EditSitesAndUpdate and post the action when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SInsertBasedSitesAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    // How far a copy lies from its source in both directions, in panel units.
    static constexpr SInt16 kOffset = 128;

    SInsertBasedSitesAction(SInt16 stringList, SQuilloryPane* pane);
};
