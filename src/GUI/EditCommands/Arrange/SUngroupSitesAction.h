#pragma once
// Ungroup: every selected group site of the current panel goes; its direct members become
// selected sites, and a group among them stays a group with its members. Construct it and post
// it.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SUngroupSitesAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SUngroupSitesAction(SInt16 stringList, SQuilloryPane* pane);
};
