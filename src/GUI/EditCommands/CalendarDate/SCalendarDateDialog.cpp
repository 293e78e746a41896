/*
 * Keeps the year's arrows and its text in step while the dialog runs. Messages from either control
 * arrive in ListenToMessage, which copies the value to the other one. The arrows hold the year
 * that GetYear returns, so a typed year counts only once OnYearEdited has accepted it. Months are
 * shifted by one between the callers and the popup.
 */
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"

#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"

SCalendarDateDialog::SCalendarDateDialog(LCommander* super, SInt32 month, SInt32 year)
    : SDialogHandler(PPob_CalendarDate, super, kAllEvents, GetDefaultResFile()) {
    // Popup items count from 1, so month 0 selects item 1, and GetMonth takes the 1 off again.
    SetPaneValueByID(pane_Month, month + 1);
    SetPaneValueByID(pane_Year, year);
    // Fills the text from the arrows at the start, without waiting for a change message.
    OnYearChanged();
    RestorePosition(false);
}

Boolean SCalendarDateDialog::Run() {
    RestorePosition(true);
    return RunUntil(msg_CalendarDateOK);
}

SInt32 SCalendarDateDialog::GetMonth() const {
    return GetPaneValueByID(pane_Month) - 1;
}

SInt16 SCalendarDateDialog::GetYear() const {
    return SInt16(GetPaneValueByID(pane_Year));
}

void SCalendarDateDialog::OnYearEdited() {
    const SInt32 typed = GetPaneValueByID(pane_YearText);
    const auto* arrows = dynamic_cast<const LControl*>(FindPaneByID(pane_Year));
    // Without the arrows pane there is no range to check against, so the year is refused and OK
    // goes off.
    const bool within =
        arrows != nullptr && typed >= arrows->GetMinValue() && typed <= arrows->GetMaxValue();
    if (within) SetPaneValueByID(pane_Year, typed);
    EnablePaneByID(pane_CalendarDateOK, within);
}

void SCalendarDateDialog::OnYearChanged() {
    const SInt32 year = GetPaneValueByID(pane_Year);
    LPane* text = FindPaneByID(pane_YearText);
    // Equal values end the exchange here: after a typed year has moved the arrows, the text
    // already matches and is not rewritten under the user's typing.
    if (text == nullptr || text->GetValue() == year) return;
    text->SetValue(year);
    text->Draw(nullptr);
    // The text now holds the arrows' own year, so OK comes back on even if an out-of-range year
    // had turned it off.
    EnablePaneByID(pane_CalendarDateOK, true);
}

void SCalendarDateDialog::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_YearChanged:
        OnYearChanged();
        break;
    case msg_YearEdited:
        OnYearEdited();
        break;
    default:
        SDialogHandler::ListenToMessage(message, ioParam);
        break;
    }
}
