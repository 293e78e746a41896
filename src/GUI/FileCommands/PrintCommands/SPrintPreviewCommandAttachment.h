#pragma once
// The Print Preview command of a project document: enabled always; it checks that the program
// can print (caution alert 2210 when it cannot), validates the document's print record and,
// when the record is valid, shows the document's print preview. Added to the document, which
// owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"
#include "GUI/FileCommands/PrintCommands/PrintCommandSteps.h"

class SQuilloryDoc;

class SPrintPreviewCommandAttachment : public SMenuCommandAttachment {
public:
    static constexpr ResIDT ALRT_NoPrinter = PrintCommandSteps::ALRT_NoPrinter;

    SPrintPreviewCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

    // The check the three print commands share (PrintCommandSteps).
    using PrinterCheck = PrintCommandSteps::PrinterCheck;
    static void InstallPrinterCheck(PrinterCheck check) {
        PrintCommandSteps::InstallPrinterCheck(check);
    }

private:
    SQuilloryDoc* mDoc;
};
