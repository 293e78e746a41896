#pragma once
// Move Back: each selected unit of the current panel (a group with its members, a run of
// calendar sites or one site) moves behind the unselected unit before it. Construct it and
// post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SSitesBackwardAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SSitesBackwardAction(SInt16 stringList, SQuilloryPane* pane);
};
