/*
 * Decides whether printing goes ahead when a model needs more than one page, asking the user if
 * necessary. The checks that need no dialog come first and answer true; after that only the cancel
 * button answers false. The first panel matters twice: its flags can rule the question out, and
 * the fit-to-page choice is stored in them.
 */
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"

#include "GUI/Printing/MNewDialog.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Controls/Controls.h"
#include "Platform/Windows/Windows.h"

namespace {

constexpr UInt16 kAlternatePrinting = 0x0001;
constexpr UInt16 kFitToPageFlag = 0x0004;

// Flips the check box item and answers its new value.
bool FlipCheckBox(MDialog& dialog, SInt16 item) {
    SInt16 type = 0;
    Handle handle = nullptr;
    Rect box{};
    dialog.GetItemData(item, type, handle, box);
    auto control = reinterpret_cast<ControlRef>(handle);
    // Without a control nothing is flipped and the box counts as off.
    if (control == nullptr) return false;
    const SInt16 value = GetControlValue(control) != 0 ? 0 : 1;
    SetControlValue(control, value);
    return value != 0;
}

} // namespace

bool SCustomPrintDialog::HappyAboutMultiplePages(SQuilloryDoc*, SPrintingPane* pane) {
    SQuilloryModel* model = pane != nullptr ? pane->GetModel() : nullptr;
    if (model == nullptr || SPrintRegistry::NeverWarnAboutMultiplePages() != 0 ||
        !model->GetDocType()->WarnIfMultiplePages())
        return true;
    HORef<SPanel> first = model->GetPanel(0);
    if ((first->PrintingFlags() & kAlternatePrinting) != 0) return true;

    UInt32 across = 1, down = 1;
    pane->CountPanels(across, down);
    // Multiplied in 64 bits, since 65536 by 65536 would wrap to 0 in 32 bits and pass as a single
    // page.
    if (UInt64(across) * down <= 1) return true;

    MNewDialog dialog(DLOG_MultiplePages, kWindowInFront);
    dialog.SetDefaultItem(kPrintAsIs);
    dialog.SetCancelItem(kCancelPrint);
    ShowWindow(dialog.GetWindowRef());
    bool answer = true;
    for (SInt16 item = 0;;) {
        dialog.DoModal(item);
        if (item == kPrintAsIs) break;
        if (item == kCancelPrint) {
            answer = false;
            break;
        }
        if (item == kFitToPage) {
            // Adds its bit to the panel's other flags, and the answer stays true, so printing goes
            // ahead.
            first->SetPrintingFlags(UInt16(first->PrintingFlags() | kFitToPageFlag));
            break;
        }
        // The check box does not end the loop. Its setting is stored at each click, so it holds
        // even if the user then cancels.
        if (item == kNeverAskAgain)
            SPrintRegistry::SetNeverWarnAboutMultiplePages(FlipCheckBox(dialog, item) ? 1 : 0);
    }
    HideWindow(dialog.GetWindowRef());
    return answer;
}
