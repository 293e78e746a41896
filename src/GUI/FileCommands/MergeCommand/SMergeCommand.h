#pragma once
// The Merge command of a project window: the dialog bundle's mail-merge wizard picks a data file
// (or address-book groups), and the document takes the file as its merge source with the
// delimiter its name selects and the wizard's first-record choice. Offered for the project
// types that merge, and for a label sheet only while it holds one label. Every failing step is
// logged and the command simply ends; a path that does not name a file changes nothing.

#include "GUI/Attachments/SCommandAttachment.h"

class SQuilloryDoc;

// The outcome of the last wizard run: 0 none (cancelled, failed, or not finished), 1 the
// address-book groups, 2 a data file.
extern SInt32 g_nSelection;

class SMergeCommandAttachment : public SCommandAttachment {
public:
    // The longest path kept is one less: a Linux path. A longer one is refused, never cut.
    static constexpr size_t kPathSize = 4096;

    // Registers with the document's canvas; a null document is logged.
    SMergeCommandAttachment(SQuilloryDoc* doc, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // Keeps a copy of the path (UTF-8); a null, empty or too long path is logged and the path
    // kept before stays.
    static void SetPath(const char* path);
    static const char* GetPath();

    // Reads the chosen groups; 0 on success. The groups yield no merge data.
    int GetAddressBookInformation();
    // Gives the document the chosen file with its delimiter and the first-record choice; 0 on
    // success. The path is resolved first: one that names no file changes nothing.
    int GetOtherMergeSourceInformation();

private:
    SQuilloryDoc* mDocument;
};

// The wizard's callbacks: its Finish (and its own failures), the chosen path, and its help.
void MailMergeWizardCallBack();
void MailMergeWizardPathCallBack(char* path);
void MailMergeWizardHelpCallBack(int helpId);
