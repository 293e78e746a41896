#pragma once
// The calendar's Select Special items: all date graphics, all date numbers or all date texts
// of a calendar project, by their internal date marks. A yearly calendar offers only the date
// numbers.

#include "GUI/EditCommands/Selection/SSelectCommandAttachment.h"

class SSelectCalendarCommandAttachment : public SSelectCommandAttachment {
public:
    SSelectCalendarCommandAttachment(SQuilloryDoc* document, CommandT command, UInt16 markMask);

    void FindCommandStatus(SCommandStatus& status) override;

private:
    UInt16 mMarkMask;
};
