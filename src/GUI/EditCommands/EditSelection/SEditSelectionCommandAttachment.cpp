/*
 * Routes one menu command to an editor chosen by the kind of the model's selected site.
 * FindCommandStatus and ExecuteCommand switch over the same site kinds, so a kind added to one
 * needs its case in the other. Each editor works on a copy of the selected site, and a cancelled
 * dialog ends the command before any action exists. An accepted copy becomes the source of an
 * action handed to the pane; fills and texts go through PostIfChanged, which first lets the action
 * do its work.
 */
#include "GUI/EditCommands/EditSelection/SEditSelectionCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SEditGraphicAction.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeActions/SCustomizeAction.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Serialization/SPreviewSite.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SDesktopSuspender.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Resources/MacResources.h"

#include <memory>

namespace {

// Posts the action when its pass changed the project, else drops it.
template <class Action> void PostIfChanged(SQuilloryPane& pane, std::unique_ptr<Action> action) {
    // The pass runs before posting, so the project is already updated when the pane receives the
    // action. Release hands the pane the pointer; when nothing changed, the unique_ptr deletes the
    // action and no undo step appears.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

// Runs the graphics dialog of the class on the copy; true on OK.
template <class Dialog> bool RunGraphicDialog(SQuilloryPane& pane, const HORef<SSite>& copy) {
    Dialog dialog(&pane, copy, pane.Model()->GetProfile());
    return dialog.Run();
}

} // namespace

SEditSelectionCommandAttachment::SEditSelectionCommandAttachment(SQuilloryPane* pane,
                                                                 CommandT command)
    : SCommandAttachment(pane, command) {}

SEditSelectionCommandAttachment::~SEditSelectionCommandAttachment() = default;

void SEditSelectionCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    const HORef<SSite> selected = model.SelectedSite();
    // The plain item text stands for no selection, for a group and for kinds without an editor.
    SInt16 item = str_PlainItem;
    bool enabled = false;
    if (selected != nullptr) {
        switch (selected->SiteType()) {
        case kGraphicSite:
        case kSymbolSite:
            item = str_GraphicItem;
            enabled = !model.SitesDiffer();
            break;
        case kTextSite:
            item = str_TextItem;
            enabled = !model.SitesDiffer();
            break;
        case kShapeSite:
            item = str_FillItem;
            enabled = !model.SitesDiffer();
            break;
        case kGroupSite:
            // A group is enabled without the mixed-kinds test, because the command only shows a
            // note and changes nothing.
            enabled = true;
            break;
        default:
            break;
        }
    }
    // The name is optional, but the enabled flag is written in every case.
    if (status.name != nullptr) GetIndString(status.name, GetResID(), item);
    *status.enabled = enabled;
}

// The selection is read afresh and may be gone by now. Mixed kinds are not tested again here; that
// rule rests on the command's status.
void SEditSelectionCommandAttachment::ExecuteCommand(SInt32) {
    const HORef<SSite> selected = GetPane()->Model()->SelectedSite();
    if (selected == nullptr) return;
    switch (selected->SiteType()) {
    case kShapeSite:
        EditFill(*selected);
        break;
    case kTextSite:
        EditText(*selected);
        break;
    case kGraphicSite:
    case kSymbolSite:
        EditGraphic(*selected);
        break;
    case kGroupSite:
        ShowGroupNote();
        break;
    default:
        break;
    }
}

void SEditSelectionCommandAttachment::EditFill(SSite& selected) {
    SQuilloryPane& pane = *GetPane();
    SQuilloryModel& model = *pane.Model();
    HORef<SSite> copy = new SPreviewSite(selected, false);
    // The preview copy has no fore shape, which the action would give every selected fill:
    // the copy starts from the fill's own, so OK without a change keeps the fills' shapes.
    copy->SetForeShape(selected.ForeShape());
    {
        // The inner block destroys the dialog before the action is made and posted.
        SCustomizeDialog dialog(kCustomizeLayoutID, &pane, copy, model.GetProfile(),
                                model.CustomColors(), model.CustomClass(), *model.MergeInfo(), 0);
        if (!dialog.Run()) return;
    }
    // The gradient data is passed as a pointer into the copy, so the copy has to stay alive while
    // the action is built and run.
    PostIfChanged(pane, std::make_unique<SCustomizeAction>(
                            GetResID(), &pane, *copy, model.CustomColors(), model.CustomClass(),
                            copy->GradientStyle(), &copy->GetGradientData()));
}

void SEditSelectionCommandAttachment::EditText(SSite& selected) {
    SQuilloryPane& pane = *GetPane();
    SQuilloryModel& model = *pane.Model();
    HORef<SSite> copy = new SDuplicateSite(selected, false);
    if (!MakeProjectMessageDialog(pane, copy)->Run()) return;
    PostIfChanged(pane, std::make_unique<SCustomizeMessageAction>(
                            GetResID(), &pane, *copy, model.CustomColors(), model.CustomClass(),
                            copy->GradientStyle(), &copy->GetGradientData()));
}

// Unlike fills and texts, an accepted graphic is posted without a pass here to see whether it
// changed anything.
void SEditSelectionCommandAttachment::EditGraphic(SSite& selected) {
    SQuilloryPane& pane = *GetPane();
    HORef<SSite> copy = new SPreviewSite(selected, false);
    bool accepted = false;
    // The order of the tests matters: a basic shape goes to the shapes dialog even if it also
    // counts as a border or background.
    if (selected.Basic()) {
        accepted = RunGraphicDialog<SBrowseShapesDialog>(pane, copy);
    } else if (selected.Border() || selected.Background()) {
        accepted = RunGraphicDialog<SSpecialGraphicsDialog>(pane, copy);
    } else {
        accepted = RunGraphicDialog<SGraphicsDialog>(pane, copy);
        // This marks the selected site itself, not the copy, and only once the general graphics
        // dialog is accepted.
        if (accepted) selected.SetIsReplacing(true);
    }
    if (!accepted) return;
    // The default colour goes on first, so that a symbol's own colours are set after it. The kind
    // is asked of the copy as the dialog left it, not of the selected site.
    copy->SetDefaultColor();
    if (copy->SiteType() == kSymbolSite) copy->SetSymbolColors();
    pane.PostAction(new SEditGraphicAction(GetResID(), &pane, copy));
}

void SEditSelectionCommandAttachment::ShowGroupNote() {
    Str255 note;
    GetIndString(note, GetResID(), str_GroupNote);
    // The note has to be set before the alert opens, since the alert's text takes it from the
    // first ParamText parameter.
    ParamText(note, nullptr, nullptr, nullptr);
    // Lives to the end of the method, so it covers the whole time the alert is up.
    SDesktopSuspender floatersOff;
    NoteAlert(kGroupAlertID, nullptr);
}
