#pragma once
// A command that opens the application's help book at its title page. The book's name is item
// 1 of string list 1300. The command's status is left as its caller prepared it.

#include "GUI/Attachments/Commands/SAppCommandAttachment.h"

class SOpenHelpCommandAttachment : public SAppCommandAttachment {
public:
    static constexpr SInt16 kHelpBookStringsID = 1300;

    SOpenHelpCommandAttachment(CommandT command, LCommander* commander)
        : SAppCommandAttachment(command, commander) {}

    // Opens the book's title page; a book that can't be opened is written to the error log.
    void ExecuteCommand(SInt32 param) override;
};
