/*
 * Runs the dialog on a duplicate of the current site, so that a cancelled dialog leaves the
 * document untouched, and turns a confirmed one into an action over the selection.
 * FindCommandStatus decides whether the command can be chosen. ExecuteCommand then takes the site
 * through copy, dialog and action in that order, and the site's type picks both the dialog and the
 * action class. The model's custom colours and custom class are handed to dialog and action alike,
 * so both work on the same storage.
 */
#include "GUI/ObjectCommands/CustomizeCommand/SCustomizeEffectCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeActions/SCustomizeAction.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <memory>

namespace {

// The site kinds of which the selection may hold one only (0x040 an old kind of its own).
constexpr UInt16 kKinds[] = {kGraphicSite, kTextSite, kShapeSite, 0x0040, kSymbolSite};

// Graphics whose look is fixed: category 200 and 238 to 244.
bool FixedCategory(UInt16 category) {
    return category == 200 || (category >= 238 && category <= 244);
}

// An empty count passes as well: no kind or one kind gives true, while text together with a shape
// counts 2 and gives false.
bool OneKind(const SQuilloryModel& model) {
    int kinds = 0;
    for (UInt16 kind : kKinds)
        if (model.HasEditGroupStatus(kind)) ++kinds;
    return kinds < 2;
}

} // namespace

SCustomizeEffectCommandAttachment::SCustomizeEffectCommandAttachment(SQuilloryPane* pane,
                                                                     CommandT command)
    : SCommandAttachment(pane, command) {}

SCustomizeEffectCommandAttachment::~SCustomizeEffectCommandAttachment() = default;

void SCustomizeEffectCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryModel& model = *GetPane()->Model();
    bool enabled = model.CurrentSite() != nullptr && !model.HasEditSelectedStatus(kGroupSite);
    if (enabled && model.HasEditGroupStatus(kGraphicSite)) {
        // Only this one site's category is looked at. When the model has no selected site to give,
        // the category cannot be checked and the command stays disabled.
        const HORef<SSite> selected = model.SelectedSite();
        enabled = selected != nullptr && !FixedCategory(selected->MiscGraphicCategory());
    }
    *status.enabled = enabled && OneKind(model);
}

void SCustomizeEffectCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane& pane = *GetPane();
    SQuilloryModel& model = *pane.Model();
    const HORef<SSite> current = model.CurrentSite();
    if (current == nullptr) return;
    const UInt16 kind = current->SiteType();
    // Tested here too, without relying on the command status: a current site of another type would
    // have no dialog to run.
    if (kind != kTextSite && kind != kSymbolSite && kind != kShapeSite && kind != kGraphicSite)
        return;
    // The copy lives until the action has read it.
    const HORef<SSite> copy = new SDuplicateSite(*current, false);
    const bool confirmed = kind == kTextSite ? RunMessageDialog(copy) : RunCustomizeDialog(copy);
    if (!confirmed) return;
    const SInt16 resID = SInt16(GetResID());
    std::unique_ptr<SCustomizeAction> action;
    if (kind == kTextSite)
        action = std::make_unique<SCustomizeMessageAction>(
            resID, &pane, *copy, model.CustomColors(), model.CustomClass(), copy->GradientStyle(),
            &copy->GetGradientData());
    else
        action = std::make_unique<SCustomizeAction>(resID, &pane, *copy, model.CustomColors(),
                                                    model.CustomClass(), copy->GradientStyle(),
                                                    &copy->GetGradientData());
    // PostAction takes the action over through release. When the edit answers false, the
    // unique_ptr deletes the action and nothing is posted. The copy is declared before the action,
    // so it outlives it on both paths.
    if (action->EditSitesAndUpdate()) pane.PostAction(action.release());
}

bool SCustomizeEffectCommandAttachment::RunMessageDialog(const HORef<SSite>& copy) {
    return MakeProjectMessageDialog(*GetPane(), copy)->Run();
}

bool SCustomizeEffectCommandAttachment::RunCustomizeDialog(const HORef<SSite>& copy) {
    SQuilloryPane& pane = *GetPane();
    SQuilloryModel& model = *pane.Model();
    // The last argument, 0, keeps the layout's own text tab. The merge info is dereferenced, so
    // the model must have one.
    SCustomizeDialog dialog(kCustomizeLayoutID, &pane, copy, model.GetProfile(),
                            model.CustomColors(), model.CustomClass(), *model.MergeInfo(), 0);
    return dialog.Run();
}
