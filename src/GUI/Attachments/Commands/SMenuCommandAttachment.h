#pragma once
// The base of every command of the program: an attachment that stands for one command number,
// answers the command-status request for it and executes it. It takes every message; for its
// own command (or its status) it answers and keeps the host from doing more, for any other
// message the host goes on. A command runs inside an exception handler named after the
// command, so a framework exception that escapes it is reported under that name.

#include "GUI/Attachments/Commands/DeletionWatch.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LAttachment.h"

class SMenuCommandAttachment : public LAttachment {
public:
    // resID names the string list of the command's texts (and of its fallback name).
    SMenuCommandAttachment(CommandT command, ResIDT resID);

    // Sets enabled, mark and name. Here nothing: the record stays as its caller prepared it.
    virtual void FindCommandStatus(SCommandStatus& status);
    // Carries out the command; param is the command's parameter as the sender gave it. Here
    // nothing.
    virtual void ExecuteCommandNumber(CommandT command, void* param);
    // Whether the attachment takes the command: here only its own number. Commands that serve
    // a whole menu accept the numbers of its items.
    virtual bool HandlesCommand(CommandT command) const;
    virtual ResIDT GetResID() const { return mResID; }

    CommandT GetCommand() const { return mCommand; }

    // The name of the command for error reports, as a length-byte string in the 256-byte
    // buffer, which is returned: the text of its item in the current menu bar without a
    // trailing ellipsis; else the name of the 'STR#' resource resID when it has one; else a
    // number made of four printable characters as those characters in curly single quotes,
    // any other number in decimal.
    static unsigned char* GetCommandDescriptor(unsigned char* buffer, CommandT command,
                                               ResIDT resID);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

    // The 32-bit value a command's parameter points to (a menu choice: menu id high, item
    // low), or 0 without a parameter.
    static SInt32 CommandValue(const void* param);

private:
    CommandT mCommand;
    ResIDT mResID;
    DeletionWatch mWatch;
};
