#pragma once
// The undoable edit of one arrow-key press: every target site gets the change that took the
// selected site's placement from before to after. A member of a selected group follows its
// group instead, from the group's placement before its edit to the one after, which the
// group site (coming first in the list) keeps as it is edited.

#include "GUI/Document/Actions/SEditSitesAction.h"

#include "Drawlib/d_grab.h"

class SMoveSitesAction : public SEditSitesAction {
public:
    // The Undo and Redo texts of the moves, resizes, turns and slants.
    static constexpr SInt16 kStringList = 3901;

    // Made already done: the change is applied through EditSitesAndUpdate.
    SMoveSitesAction(SQuilloryPane* pane, SInt16 grab, const Placement& before,
                     const Placement& after);

    void EditSite(SSite& site) override;

    // The redo text's item for the grab: 1 move (pivot), 3 turn, 5 slant, 7 resize.
    static SInt16 RedoIndex(SInt16 grab);

private:
    Placement mBefore;
    Placement mAfter;
    Placement mGroupBefore{};
    Placement mGroupAfter{};
};
