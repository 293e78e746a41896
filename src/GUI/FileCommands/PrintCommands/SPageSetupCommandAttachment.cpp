#include "GUI/FileCommands/PrintCommands/SPageSetupCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/PrintCommands/PrintCommandSteps.h"
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/MCurResFile.h"

#include "Platform/Core/LException.h"

SPageSetupCommandAttachment::SPageSetupCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SCommandAttachment(doc->GetPane(), command), mDoc(doc) {
    // Listed by the document too, so that the command also reaches it from outside the canvas.
    // Adding takes it from the host that owns it, so the pane's dispatcher takes it back
    // afterwards: the dispatcher owns and maps it, the document only lists it (two owners
    // would delete it twice). Without a pane the document is its one owner.
    SQuilloryPane* pane = doc->GetPane();
    doc->AddAttachment(this, nullptr, pane == nullptr);
    if (pane != nullptr) pane->AddCommandAttachment(this, command);
}

void SPageSetupCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SPageSetupCommandAttachment::ExecuteCommand(SInt32) {
    MCurResFile resFile;
    if (!PrintCommandSteps::PrinterUsable()) return;
    HORef<SPrintSpec> record = mDoc->PrintRec();
    const SInt16 result = PrintCommandSteps::ValidateInSession(*record);
    if (result != 0) LException::Throw(ExceptionCode(result));

    SQuilloryPane* pane = GetPane();
    SCustomPrintDialog dialog(pane, mDoc, kPrintDialogID, false, true);
    if (!dialog.Run()) return;
    PrintCommandSteps::SetQualityResolution(record, pane->Model()->DraftMode() != 0);
    if (dialog.PrintRecChanged()) pane->SetDirty(true);
}
