#pragma once
// Change Calendar Date of a calendar project: after a warning when the calendar was changed by
// hand (its sites are laid out again), the month and year are asked in the calendar date
// dialog and given to the project as one undoable step. Failures are logged, not shown.

#include "GUI/Attachments/SCommandAttachment.h"

class SChangeCalendarDateCommandAttachment : public SCommandAttachment {
public:
    // The stop alert of a calendar changed by hand and the undo texts.
    static constexpr SInt16 ALRT_CalendarDirty = 1235;
    static constexpr SInt16 STRx_ChangeCalendarDate = 1235;

    SChangeCalendarDateCommandAttachment(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;
};
