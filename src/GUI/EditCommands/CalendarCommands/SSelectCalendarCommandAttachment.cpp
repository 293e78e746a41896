/*
 * Limits a selection by date marks to calendar projects. The mask goes to the base class for
 * selecting, and a copy stays here for the status.
 */
#include "GUI/EditCommands/CalendarCommands/SSelectCalendarCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/CalendarCommands/CalendarProject.h"

SSelectCalendarCommandAttachment::SSelectCalendarCommandAttachment(SQuilloryDoc* document,
                                                                   CommandT command,
                                                                   UInt16 markMask)
    : SSelectCommandAttachment(document, command, 0, markMask), mMarkMask(markMask) {}

// In a yearly calendar a single graphic or text bit in the mask disables the command, even if
// other bits are set too.
void SSelectCalendarCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    SQuilloryPane& pane = *GetPane();
    *status.enabled = CalendarProject::IsCalendar(pane) &&
                      !(pane.Model()->IsYearlyCalendar() &&
                        (mMarkMask & (kSiteDateGraphic | kSiteDateText)) != 0);
}
