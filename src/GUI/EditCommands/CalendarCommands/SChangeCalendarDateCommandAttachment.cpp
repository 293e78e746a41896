/*
 * Runs the date change from warning to posted action. A dirty calendar must first be confirmed in
 * the stop alert, then the dialog opens on the model's current month and year, and only its OK
 * leads to an SChangeDateAction. The dialog and the action are made inside RunLoggingFailures,
 * while the alert comes before it.
 */
#include "GUI/EditCommands/CalendarCommands/SChangeCalendarDateCommandAttachment.h"

#include "GUI/Document/LoggedFailures.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/CalendarCommands/CalendarProject.h"
#include "GUI/EditCommands/CalendarCommands/SChangeDateAction.h"
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"

namespace {

constexpr const char* kLogSource = "GUI/EditCommands/CalendarCommands/SChangeCalendarDate";
constexpr int kOtherFailure = 1;

} // namespace

SChangeCalendarDateCommandAttachment::SChangeCalendarDateCommandAttachment(SQuilloryPane* pane,
                                                                           CommandT command)
    : SCommandAttachment(pane, command) {}

void SChangeCalendarDateCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = CalendarProject::IsCalendar(*GetPane());
}

void SChangeCalendarDateCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    SQuilloryModel& model = *pane->Model();
    if (model.IsCalendarDirty()) {
        DialogItemIndex item = 0;
        {
            // The inner scope ends the deactivation as soon as the alert is answered, before the
            // date dialog opens.
            StDesktopDeactivator deactivated;
            item = StopAlert(ALRT_CalendarDirty, nullptr);
        }
        // Any item but 1 ends the command with the calendar as it was.
        if (item != 1) return;
    }
    RunLoggingFailures(kLogSource, kOtherFailure, [&] {
        SCalendarDateDialog dialog(pane, SInt32(model.GetMonth()), SInt32(model.GetYear()));
        if (!dialog.Run()) return;
        // The action's constructor already changes the project, so the new date is in place when
        // PostAction receives it.
        pane->PostAction(new SChangeDateAction(STRx_ChangeCalendarDate, pane,
                                               SQuilloryModel::Month(dialog.GetMonth()),
                                               UInt16(dialog.GetYear())));
    });
}
