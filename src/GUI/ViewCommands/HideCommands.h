#pragma once
// The View menu's Hide Selection (a selected site inside the document) and Show Hidden Objects
// (the current panel holds a hidden site) of a project window, each one undoable step. Hide
// Selection writes its failures to the error log and shows nothing.

#include "GUI/Attachments/SCommandAttachment.h"

class SHideSelectionCommandAttachment : public SCommandAttachment {
public:
    // The source name of its lines in the error log, and the numbers of its failures: no
    // canvas, no action, and a failure that is not a number.
    static constexpr const char* kLogSource = "GUI/ViewCommands/SHideSelectionCommand";
    static constexpr int kNoPane = 131;
    static constexpr int kNoAction = 137;
    static constexpr int kOtherFailure = 156;

    SHideSelectionCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};

class SUnhideCommandAttachment : public SCommandAttachment {
public:
    SUnhideCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
