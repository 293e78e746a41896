#pragma once
// The undoable change of a calendar's month and year: made after the date is chosen, it keeps
// the project's panels, month and year as they were, clears the selection, gives the project
// the new date (which lays the calendar out again) and redraws every site. Undo and redo both
// swap the date and the panels with the kept ones.

#include "GUI/Document/Actions/SEditLayoutAction.h"

class SChangeDateAction : public SEditLayoutAction {
public:
    static constexpr SInt16 kStringIndex = 1;

    SChangeDateAction(SInt16 stringList, SQuilloryPane* pane, SQuilloryModel::Month month,
                      UInt16 year);

protected:
    void UndoSelf() override;

private:
    SQuilloryModel::Month mMonth;
    UInt16 mYear;
};
