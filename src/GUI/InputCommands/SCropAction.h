#pragma once
// The undoable crop of the crop tool: the current site takes the crop (its cropped image made
// again at its next drawing); the other selected sites are left as they are. Construct it,
// call EditSitesAndUpdate and post it when that answers true.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SCropAction : public SEditSitesAction {
public:
    // Undo and Redo texts: items 2 and 1 of the string list.
    static constexpr SInt16 kStringIndex = 1;

    SCropAction(SInt16 stringList, SQuilloryPane* pane, const Unrectangle& crop);

    void EditSite(SSite& site) override;

private:
    Unrectangle mCrop;
};
