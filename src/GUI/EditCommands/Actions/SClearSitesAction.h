#pragma once
// The undoable removal of every group-selected site of the current panel (Clear, and the
// second half of Cut). When no face keeps a text site afterwards, the project is back to one
// label. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SClearSitesAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SClearSitesAction(SInt16 stringList, SQuilloryPane* pane);
};
