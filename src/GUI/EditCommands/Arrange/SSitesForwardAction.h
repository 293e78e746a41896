#pragma once
// Move Up: each run of group-selected sites of the current panel jumps over the one unit in
// front of it (a group with its members, or one site). Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SSitesForwardAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SSitesForwardAction(SInt16 stringList, SQuilloryPane* pane);
};
