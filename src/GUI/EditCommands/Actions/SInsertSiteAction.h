#pragma once
// The undoable insertion of one new site into the current panel: the caller builds the site,
// constructs the action (which puts the site in, selected and fitted to its content), runs
// EditSitesAndUpdate and posts the action when that answers true. A background site goes
// first, a border above the sites that enclose it, any other site on top.

#include "GUI/Document/Actions/SEditSitesAction.h"

class SInsertSiteAction : public SEditSitesAction {
public:
    // The redo text's item in the string list; the undo text follows it.
    static constexpr SInt16 kStringIndex = 1;

    // redraw: kInvalidateAddedOrRemoved for a site on top, kInvalidateAll for a background.
    SInsertSiteAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site,
                      InvalidateType redraw);

protected:
    // takeLabels: a text site with one text per label gives the project its label count.
    SInsertSiteAction(SInt16 stringList, SQuilloryPane* pane, const HORef<SSite>& site,
                      InvalidateType redraw, bool takeLabels);

    HORef<SSite> mSite;

private:
    void Insert(bool takeLabels);
};
