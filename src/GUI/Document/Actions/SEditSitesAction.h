#pragma once
// An undoable edit applied site by site: each target site of the undo face goes through
// EditSite between the two halves of its memento, and the sites on the shown face are
// measured and redrawn. Construct it, adjust the targets if need be, call EditSitesAndUpdate
// and post it to the pane's commander when that answers true.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SEditSitesAction : public SEditLayoutAction {
public:
    // hilite: redraw the highlights of re-measured texts, when the pane is active as well.
    SEditSitesAction(SInt16 stringList, SQuilloryPane* pane, InvalidateType invalidate, bool hilite,
                     SInt16 stringIndex, bool alreadyDone);

    // The edit of one site; nothing here.
    virtual void EditSite(SSite& site);
    // Edits the target sites of the undo face's panel from the site on, indexes counted from it.
    virtual void EditSiteList(SiteList::iterator from);
    // False, changing nothing, for a read-only project or an undo face without sites.
    virtual bool EditSitesAndUpdate();

protected:
    UInt8 mHilite;
};
