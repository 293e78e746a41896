#pragma once
// The base of the commands of a project window: it knows the window's canvas pane and
// registers itself with the pane's dispatcher, which owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class SQuilloryPane;

class SCommandAttachment : public SMenuCommandAttachment {
public:
    // The resource id is the command number's low 16 bits. Registers itself with the pane;
    // when that fails the exception goes on to the caller and nothing of the attachment stays.
    SCommandAttachment(SQuilloryPane* pane, CommandT command);

    SQuilloryPane* GetPane() const { return mPane; }

    // Calls ExecuteCommand with the value the parameter points to (0 without one).
    void ExecuteCommandNumber(CommandT command, void* param) override;
    // The action: the menu choice (menu id high, item low), or 0 when the command comes
    // without a parameter.
    virtual void ExecuteCommand(SInt32 param) = 0;

private:
    SQuilloryPane* mPane;
};
