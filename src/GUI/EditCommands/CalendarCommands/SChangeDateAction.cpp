/*
 * Applies a new calendar date while the action is being constructed, and keeps the former date for
 * undo.
 */
#include "GUI/EditCommands/CalendarCommands/SChangeDateAction.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include <utility>

SChangeDateAction::SChangeDateAction(SInt16 stringList, SQuilloryPane* pane,
                                     SQuilloryModel::Month month, UInt16 year)
    : SEditLayoutAction(stringList, pane, kInvalidateAll, kStringIndex, true) {
    SQuilloryModel& model = *pane->Model();
    // The old date has to be read before ChangeCalendarDate overwrites it in the model.
    mMonth = model.GetMonth();
    mYear = model.GetYear();
    pane->ClearAllSelections();
    const bool calendarDocument = pane->GetDocPtr() != nullptr && pane->GetDocPtr()->IsCalendar();
    model.ChangeCalendarDate(year, month, true, calendarDocument);
    pane->InvalidateAllSites();
}

void SChangeDateAction::UndoSelf() {
    SQuilloryModel& model = *GetPane()->Model();
    // If the action keeps month 2 of 2004 and the model shows month 4 of 2005, this call restores
    // month 2 of 2004 and keeps month 4 of 2005, which the next call brings back.
    const SQuilloryModel::Month month = model.GetMonth();
    const UInt16 year = model.GetYear();
    model.SetMonth(mMonth);
    model.SetYear(mYear);
    mMonth = month;
    mYear = year;
    SEditLayoutAction::UndoSelf();
}
