/*
 * Turns a click or drag into a shape site and inserts it without asking the user anything further.
 */
#include "GUI/InputCommands/SBackgroundTool.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/CreationToolSteps.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MCursor.h"

#include "Platform/Framework/Panes/LPane.h"

bool SBackgroundTool::DoAdjustCursor(const EventRecord&) {
    MCursor(curs_BackgroundTool).Use();
    return false;
}

bool SBackgroundTool::DoClick(SMouseDownEvent& event) {
    const CreationTool::Place place = CreationTool::TrackPlace(*mPane, event.whereLocal);
    HORef<SSite> site = new SSite(kShapeSite, 0, place.pivot, UInt16(place.size.x),
                                  UInt16(place.size.y), 0, nullptr);
    // This comes before the insertion, so the site goes in, and is recorded for undo, at its
    // adjusted place. Without a panel only this check is skipped.
    if (HORef<SPanel> panel = mPane->Model()->Panel(); panel != nullptr)
        panel->CheckForConsecutiveFills(*site);
    CreationTool::InsertSite(*mPane, mStringList, site);
    return false;
}
