#pragma once
// The Print Preview command of a project document: enabled always; it checks that the program
// can print (caution alert 2210 when it cannot), validates the document's print record and,
// when the record is valid, shows the document's print preview. Added to the document, which
// owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class SQuilloryDoc;

class SPrintPreviewCommandAttachment : public SMenuCommandAttachment {
public:
    static constexpr ResIDT ALRT_NoPrinter = 2210;

    SPrintPreviewCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommandNumber(CommandT command, void* param) override;

    // Whether the program can print at all. Its check lives with the program's start-up, above
    // the commands, so the application installs it; without one printing counts as possible
    // (a job can always go to a file).
    using PrinterCheck = bool (*)();
    static void InstallPrinterCheck(PrinterCheck check) { sPrinterCheck = check; }

private:
    SQuilloryDoc* mDoc;
    static inline PrinterCheck sPrinterCheck = nullptr;
};
