#pragma once
// The command that makes one mouse tool the canvas's current tool. Its status is enabled in
// every state of the document (read-only ones too) and carries the check mark while its tool
// is the current one (the same object, not the same class).

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/InputCommands/SMouseToolHolder.h"

class SMouseToolCommandAttachment : public SCommandAttachment {
public:
    // Registers with the pane for the command and shares the tool; the mouse attachment (which
    // holds the current tool) is not owned.
    SMouseToolCommandAttachment(SQuilloryPane* pane, CommandT command, SMouseToolHolder* mouse,
                                const HORef<SMouseTool>& tool);

    const HORef<SMouseTool>& GetTool() const { return mTool; }

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 value) override;

    // A creation tool that has finished hands the canvas back to the pointer tool: the
    // target commander processes the pointer tool's command.
    static void ReturnToPointerTool();
    // Runs a command as the tools run theirs: the command status is updated and the target
    // commander processes the command without a parameter.
    static void ProcessTargetCommand(CommandT command);

private:
    SMouseToolHolder* mMouse;
    HORef<SMouseTool> mTool;
};
