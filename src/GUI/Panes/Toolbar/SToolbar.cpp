/*
 * Connects the controls that have a status text to the status caption as the palette is finished,
 * then settles the palette's position. Without a caption no attachments are made, but the
 * positioning still runs.
 */
#include "GUI/Panes/Toolbar/SToolbar.h"

#include "GUI/Attachments/Status/SPaneStatusAttachment.h"
#include "GUI/Panes/StatusCaption/SStatusCaption.h"

#include "Platform/Framework/Controls/LControl.h"

SToolbar::SToolbar(LStream* stream) : SDialogMenu(stream) {}

void SToolbar::FinishCreateSelf() {
    SDialogMenu::FinishCreateSelf();
    if (auto* caption = dynamic_cast<SStatusCaption*>(FindPaneByID(kStatusCaptionID))) {
        for (LControl* control : GetControls()) {
            if (control->GetUserCon() == 0) continue;
            auto* status = new SPaneStatusAttachment(control, kStatusBaseIndex);
            control->AddAttachment(status);
            status->AddListener(caption);
        }
    }
    // Docking comes before RestorePosition and is skipped when a position was saved.
    if (!HasSavedPosition() && IsDockable()) SetDockState(GetDockType());
    RestorePosition();
}
