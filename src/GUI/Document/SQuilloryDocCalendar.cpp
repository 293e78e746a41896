// The month and year of a new calendar project.

#include "GUI/Document/LoggedFailures.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocCalendar";
constexpr int kOtherFailure = 1;

} // namespace

void SQuilloryDoc::ShowCalendarDateDialog() {
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        // A throw here leaves the block before the dialog is built, so the lines below can rely on
        // both pointers.
        if (mPane == nullptr || mPane->Model() == nullptr) throw __LINE__;
        SQuilloryModel& model = *mPane->Model();
        SCalendarDateDialog dialog(mPane, SInt32(model.GetMonth()), SInt32(model.GetYear()));
        if (!dialog.Run()) return;
        // The model takes the year before the month, the reverse of the dialog's constructor. Both
        // values are cast explicitly, so swapping the two getters would still compile.
        model.ChangeCalendarDate(UInt16(dialog.GetYear()), SQuilloryModel::Month(dialog.GetMonth()),
                                 true, true);
        mPane->InvalidateAllSites();
    });
}
