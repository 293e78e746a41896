#pragma once
// A graphic chosen for a new site in one of the graphics dialogs, on a preview copy of the
// site: on OK the site takes the chosen graphic's attributes (name, file, colours, crop).

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Serialization/SPreviewSite.h"
#include "GUI/Sites/SQuilloryModel.h"

// Answers whether the dialog ended with a graphic chosen; helpSequence -1 keeps the dialog's
// own help topic.
template <class Dialog>
bool ChooseGraphic(SQuilloryPane& pane, SSite& site, SInt16 helpSequence = -1) {
    HORef<SSite> copy = new SPreviewSite(site, false);
    {
        Dialog dialog(&pane, copy, pane.Model()->GetProfile());
        if (helpSequence != -1) dialog.SetHelpSequence(helpSequence);
        if (!dialog.Run()) return false;
    }
    site.CopyGraphicAttributes(*copy);
    return true;
}
