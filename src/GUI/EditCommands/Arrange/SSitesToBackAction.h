#pragma once
// Bring to Front and Send to Back: the group-selected sites of the current panel go to the back
// (or the others do, which brings them to the front), each side keeping its order. Construct it
// and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SSitesToBackAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SSitesToBackAction(SInt16 stringList, SQuilloryPane* pane, bool toBack);
};
