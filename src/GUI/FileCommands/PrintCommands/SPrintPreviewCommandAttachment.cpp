/*
 * Opens the print preview once the printer check and the record's validation have passed, with the
 * validation's session already closed by then.
 */
#include "GUI/FileCommands/PrintCommands/SPrintPreviewCommandAttachment.h"

#include "GUI/Document/SQuilloryDoc.h"

#include "Toolbox/MCurResFile.h"

#include "Platform/Resources/MacResources.h"

SPrintPreviewCommandAttachment::SPrintPreviewCommandAttachment(SQuilloryDoc* doc, CommandT command)
    : SMenuCommandAttachment(command, ResIDT(command)), mDoc(doc) {
    doc->AddAttachment(this, nullptr, true);
}

void SPrintPreviewCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SPrintPreviewCommandAttachment::ExecuteCommandNumber(CommandT, void*) {
    MCurResFile resFile;
    if (!PrintCommandSteps::PrinterUsable()) return;
    HORef<SPrintSpec> record = mDoc->PrintRec();
    const SInt16 result = PrintCommandSteps::ValidateInSession(*record);
    // A record that does not validate shows no preview, and nothing is said.
    if (result != 0) return;
    // Whatever file the steps above left current, the preview starts with the one resFile holds.
    UseResFile(resFile);
    mDoc->DoPrintPreview();
}
