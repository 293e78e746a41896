/*
 * Collects the message dialog's arguments from the pane's model, passing the model's own custom
 * class by reference, so the dialog works on the project's state directly.
 */
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

std::unique_ptr<SMessageDialog> MakeProjectMessageDialog(SQuilloryPane& pane,
                                                         const HORef<SSite>& copy) {
    SQuilloryModel& model = *pane.Model();
    const HORef<SPanel> panel = model.Panel();
    // Null without a current panel. The dialog then counts 0 cells and, with label info in use,
    // hides its New button.
    const LabelSpecFormat* sheet = panel != nullptr ? &panel->LabelSpec() : nullptr;
    const SModelType* type = model.GetDocType();
    return std::make_unique<SMessageDialog>(
        SMessageDialog::kLayoutID, &pane, copy, model.GetProfile(), model.CustomColors(),
        model.CustomClass(), *model.MergeInfo(), model.GetCurrentLabel(), model.GetLabelCount(),
        SMessageDialog::pane_TextTab, type != nullptr && type->UsesLabelInfo() ? 1 : 0, sheet);
}
