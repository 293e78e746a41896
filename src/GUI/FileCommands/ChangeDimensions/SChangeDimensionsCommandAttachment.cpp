/*
 * Runs the command that changes a project's page size or, for a folded card, its fold. The project
 * type decides whether the command is enabled and which dialog layout opens. When the dialog is
 * confirmed, its values go into an action that is built and posted in one step. The guide settings
 * from the dimensions dialog take a separate path: they go straight to the document after the
 * action is posted.
 */
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsCommandAttachment.h"

#include "GUI/Document/LoggedFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsAction.h"
#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsDialog.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* kLogSource =
    "GUI/FileCommands/ChangeDimensions/SChangeDimensionsCommandAttachment";
constexpr int kOtherFailure = 1;
constexpr int kNoGuideDiameters = 2;
constexpr int kGuideRefused = 3;
constexpr UInt32 kFourFaces = 4;
constexpr SQuilloryModel::CardType kFirstHalfFold = 4;

// Makes the action (which changes the model at once) and posts it; until the pane's commander
// takes it, its one owner is here.
template <class Action, class... Args> void Post(SQuilloryPane& pane, Args&&... args) {
    auto action = std::make_unique<Action>(std::forward<Args>(args)...);
    pane.PostAction(action.release());
}

// Dimension sets are found by a resource name made from the project's file type; a type without
// such a resource gets the layouts without presets.
bool HasDimensionSets(const SModelType& type) {
    Str255 name;
    DimensionSetName(type.GetFileType(), name);
    return GetNamedResource(kDimensionSetType, name) != nullptr;
}

} // namespace

SChangeDimensionsCommandAttachment::SChangeDimensionsCommandAttachment(SQuilloryPane* pane,
                                                                       CommandT command)
    : SCommandAttachment(pane, command) {}

// Later tests override earlier ones: a four-face type gets the card fold layout, but one that also
// uses label info gets a label layout, with or without presets.
ResIDT SChangeDimensionsCommandAttachment::ChooseLayout(const SModelType& type) {
    const bool sets = HasDimensionSets(type);
    ResIDT layout = sets ? SChangeDimensionsDialog::ppob_PresetDimensionsDialog
                         : SChangeDimensionsDialog::ppob_DimensionsDialog;
    if (type.GetFaceCount() == kFourFaces) layout = SCardFoldDialog::ppob_CardFoldDialog;
    if (type.UsesLabelInfo())
        layout = sets ? SChangeDimensionsDialog::ppob_PresetLabelDimensionsDialog
                      : SChangeDimensionsDialog::ppob_LabelDimensionsDialog;
    return layout;
}

void SChangeDimensionsCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    HORef<SQuilloryModel> model = GetPane()->Model();
    const SModelType* type = model != nullptr ? model->GetDocType() : nullptr;
    bool enabled = type != nullptr && !type->IsCalendar();
    // A four-face project can use the command only with a quarter-fold card type, 0 to 3; the
    // half-folds 4 and 5 and the value 6 for none disable it.
    if (enabled && type->GetFaceCount() == kFourFaces)
        enabled = model->GetCardType() < kFirstHalfFold;
    *status.enabled = enabled;
}

void SChangeDimensionsCommandAttachment::ExecuteCommand(SInt32) {
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        SQuilloryPane* pane = GetPane();
        HORef<SQuilloryModel> model = pane->Model();
        const SModelType* type = model->GetDocType();
        if (type == nullptr || type->IsCalendar()) return;
        const ResIDT layout = ChooseLayout(*type);
        if (layout == SCardFoldDialog::ppob_CardFoldDialog) {
            SCardFoldDialog dialog(layout, pane, model);
            if (!dialog.Run()) return;
            Post<SChangeCardFoldAction>(*pane, STRx_ChangeDimensions, pane, dialog.GetCardType());
            return;
        }
        Str255 format{};
        GetIndString(format, STRx_ChangeDimensions, 3);
        // This one panel supplies the size and labels the dialog starts with, but the action
        // applies the confirmed values to the panels of all faces.
        HORef<SPanel> panel = model->Panel();
        LabelSpecFormat labels{};
        panel->GetLabelSpec(labels);
        bool show = false;
        OSType colour = 0;
        float outer = 0, inner = 0;
        {
            SChangeDimensionsDialog dialog(
                layout, pane, type, format, SQuilloryModel::GetLayoutUnit(), panel->LayoutWidth(),
                panel->LayoutHeight(), model->GetProfile(), model->GetProfileEmbedding() ? 1 : 0,
                labels, model->GetOverlay() ? 1 : 0, model->GetGuideColor(),
                model->GetGuideOuterDiameter(), model->GetGuideInnerDiameter());
            if (!dialog.Run()) return;
            dialog.GetLabels(labels);
            // labels now holds the dialog's choice, no longer the panel's. The action is posted
            // before the guide is read, so a failure over the guide comes after the size change.
            Post<SChangeDimensionsAction>(*pane, STRx_ChangeDimensions, pane, dialog.GetWidth(),
                                          dialog.GetHeight(), labels,
                                          UInt8(dialog.GetResizeObjects() ? 1 : 0));
            show = dialog.GetGuide();
            if (show) {
                colour = dialog.GetGuideRadio();
                if (!dialog.GetGuideDiameters(outer, inner)) throw int(kNoGuideDiameters);
            }
        }
        SQuilloryDoc* doc = pane->GetDocPtr();
        // Also called with the guide switched off, when colour and diameters are still 0. The
        // dialog is gone by now, which is why its guide values were copied to locals. No document
        // counts as a refusal too.
        if (doc == nullptr || !doc->SetGuide(show, long(colour), outer, inner))
            throw int(kGuideRefused);
    });
}
