#pragma once
// Group: one new group site made of the current panel's current and group-selected sites, put
// where the first of them was and followed by them in their order; unselected sites that lay
// between them go before it. The group becomes the selection. Construct it and post it.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SGroupSitesAction : public SEditSitesAction {
public:
    static constexpr SInt16 kStringIndex = 1;
    // The internal flags of a new group site.
    static constexpr UInt16 kGroupFlags = 0x400;

    SGroupSitesAction(SInt16 stringList, SQuilloryPane* pane);
};
