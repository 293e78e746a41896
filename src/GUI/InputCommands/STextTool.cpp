/*
 * Creates a text site from a tracked place and a message dialog. The dialog edits a duplicate, and
 * CarryEdits brings the result back to the original site, which is then inserted; a cancelled
 * dialog therefore leaves neither the site nor the panel changed. The model's custom colour class
 * is set before the dialog opens and read again after it closes.
 */
#include "GUI/InputCommands/STextTool.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/CreationToolSteps.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"
#include "GUI/InsertCommands/MessageDialog/SMessageCommandAttachment.h"
#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MCursor.h"

#include "Platform/Framework/Panes/LPane.h"

namespace {

// The custom colour class of canned colour sets, the dialog's while it runs.
constexpr SInt16 kCannedClass = -99;

} // namespace

bool STextTool::DoAdjustCursor(const EventRecord&) {
    MCursor(curs_TextTool).Use();
    return false;
}

bool STextTool::DoClick(SMouseDownEvent& event) {
    const CreationTool::Place place = CreationTool::TrackPlace(*mPane, event.whereLocal);
    SQuilloryModel& model = *mPane->Model();
    HORef<SSite> site = new SSite(kTextSite, 0, place.pivot, UInt16(place.size.x),
                                  UInt16(place.size.y), 0, model.GetCurrentFont());
    HORef<SSite> copy = new SDuplicateSite(*site, false);
    model.CustomClass() = kCannedClass;
    // The pointer tool comes back once the dialog has gone, so that the canvas is the target
    // again.
    bool confirmed = false;
    UInt16 label = 0;
    {
        const std::unique_ptr<SMessageDialog> dialog = MakeProjectMessageDialog(*mPane, copy);
        confirmed = dialog->Run();
        // Read while the dialog still exists: it is destroyed at the end of this block, and the
        // insertion step that changes the pane's current label runs later.
        label = dialog->GetCurrentLabel();
    }
    if (!confirmed) {
        SMouseToolCommandAttachment::ReturnToPointerTool();
        return false;
    }
    SMessageCommandAttachment::CarryEdits(*site, *copy, model.CustomColors(), model.CustomClass());
    CreationTool::InsertSite(*mPane, mStringList, site, [&] { mPane->ChangeCurrentLabel(label); });
    return false;
}
