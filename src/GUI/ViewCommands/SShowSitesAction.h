#pragma once
// Show Hidden Objects: every hidden site of the current panel is shown again; the project
// counts as changed. Construct it and post it.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SShowSitesAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SShowSitesAction(SInt16 stringList, SQuilloryPane* pane);
};
