/*
 * Takes a print from the command to the job in one pass, and each early return ends it without a
 * job. The session opened on the print record lasts until the method ends, so the merge check, the
 * dialog, the resolution choice and the job run inside it. The changed flag carries the dialog's
 * answer out of its block to mark the document.
 */
#include "GUI/FileCommands/PrintCommands/SPrintCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/PrintCommands/PrintCommandSteps.h"
#include "GUI/FileCommands/PrintCommands/SPageSetupCommandAttachment.h"
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MCurResFile.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/UAppleEventsMgr.h"

#include <memory>

SPrintCommandAttachment::SPrintCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc->GetPane(), command), mDoc(doc) {
    // Without a pane nothing would own the command: the document does.
    if (doc->GetPane() == nullptr) doc->AddAttachment(this, nullptr, true);
}

void SPrintCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

bool SPrintCommandAttachment::PortraitLayout() {
    HORef<SPanel> panel = GetPane()->Model()->Panel();
    // The comparison is strict, so a 300 by 300 panel does not count as portrait.
    return UInt32(panel->LayoutHeight()) > UInt32(panel->LayoutWidth());
}

void SPrintCommandAttachment::ExecuteCommand(SInt32) {
    MCurResFile resFile;
    if (!PrintCommandSteps::PrinterUsable()) return;
    std::unique_ptr<LWindow> floater(mDoc->MakeOffscreenFloater());
    HORef<SPrintSpec> record = mDoc->PrintRec();
    StPrintSession session(*record);
    if (!mDoc->IsMergeRangeChecked() && !mDoc->CheckMergeRange()) return;

    SQuilloryPane* pane = GetPane();
    bool changed = false;
    {
        // The block ends the dialog and then the desktop's deactivation before the document
        // prints; changed is read first, as the dialog is gone afterwards.
        StDesktopDeactivator deactivated;
        SCustomPrintDialog dialog(pane, mDoc, SPageSetupCommandAttachment::kPrintDialogID, true,
                                  true);
        if (!dialog.Run()) return;
        changed = dialog.PrintRecChanged();
    }
    if (changed) pane->SetDirty(true);
    PrintCommandSteps::SetQualityResolution(record, pane->Model()->DraftMode() != 0);
    mDoc->SendSelfAE(kCoreEventClass, kAEPrint, false);
    mDoc->DoPrint();
}
