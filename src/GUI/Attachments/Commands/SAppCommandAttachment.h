#pragma once
// The base of application-wide commands: attached directly to a commander (as a rule the
// application), which owns it.

#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"

class LCommander;

class SAppCommandAttachment : public SMenuCommandAttachment {
public:
    // The resource id is the command number's low 16 bits; attaches itself to the commander,
    // after its other attachments, owned by it.
    SAppCommandAttachment(CommandT command, LCommander* commander);

    LCommander* GetCommander() const { return mCommander; }

    // Calls ExecuteCommand with the value the parameter points to (0 without one).
    void ExecuteCommandNumber(CommandT command, void* param) override;
    // The action; here nothing.
    virtual void ExecuteCommand(SInt32 param);

private:
    LCommander* mCommander;
};
