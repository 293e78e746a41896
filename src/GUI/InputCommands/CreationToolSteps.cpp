#include "GUI/InputCommands/CreationToolSteps.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"

#include <memory>

namespace CreationTool {

Place PlaceOfRect(SQuilloryPane& pane, const MRect& spanned, Point click) {
    // A click spans nothing: the insertion centres on the click point itself.
    const MRect rect = spanned ? spanned : MRect(click, click);
    Place place;
    pane.GetInsertFromRect(place.pivot, place.size, rect);
    return place;
}

Place TrackPlace(SQuilloryPane& pane, Point click) {
    MRect spanned;
    pane.TrackSelectionRect(spanned, click);
    return PlaceOfRect(pane, spanned, click);
}

bool InsertSite(SQuilloryPane& pane, SInt16 stringList, const HORef<SSite>& site,
                const std::function<void()>& beforeApplying) {
    auto action = std::make_unique<SInsertSiteAction>(stringList, &pane, site,
                                                      SInsertSiteAction::kInvalidateAddedOrRemoved);
    if (beforeApplying) beforeApplying();
    // The action put the site in as it was made: when its pass refuses (a read-only project),
    // the insertion is taken back, so that no site stays without a step to undo it. An action
    // made done is marked so by its first Redo, which does nothing more.
    if (!action->EditSitesAndUpdate()) {
        action->Redo();
        action->Undo();
        return false;
    }
    pane.PostAction(action.release());
    SMouseToolCommandAttachment::ReturnToPointerTool();
    return true;
}

} // namespace CreationTool
