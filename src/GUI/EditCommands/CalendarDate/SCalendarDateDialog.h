#pragma once
// The month and year of a calendar, asked in the dialog of layout 10070: the month popup
// ('mnth', item n for month n - 1, January being month 0), the year's little arrows ('year',
// whose range from the layout bounds the year) and the year's text ('ytxt'). OK ('ok  ') is
// enabled only while the text holds a year within the arrows' range; a year typed outside it
// leaves the arrows at their last good year.

#include "GUI/Utility/SDialogHandler.h"

class SCalendarDateDialog : public SDialogHandler {
public:
    static constexpr ResIDT PPob_CalendarDate = 10070;

    static constexpr PaneIDT pane_Month = FourCC("mnth");
    static constexpr PaneIDT pane_Year = FourCC("year");
    static constexpr PaneIDT pane_YearText = FourCC("ytxt");
    static constexpr PaneIDT pane_CalendarDateOK = FourCC("ok  ");

    static constexpr MessageT msg_CalendarDateOK = MessageT(-10070);
    static constexpr MessageT msg_YearChanged = MessageT(-10071);
    static constexpr MessageT msg_YearEdited = MessageT(-10072);

    // The dialog over the super commander showing the month (0 January) and the year, at its
    // remembered place; it shows when it runs.
    SCalendarDateDialog(LCommander* super, SInt32 month, SInt32 year);

    // Runs the dialog: true when it ended with OK, false with Cancel or the close box.
    virtual Boolean Run();
    SInt32 GetMonth() const;
    SInt16 GetYear() const;

    // The typed year moves the arrows when it lies within their range, and OK is enabled
    // exactly then.
    void OnYearEdited();
    // The arrows' year is written into the text (drawn at once) when the text holds another
    // one, and OK is enabled.
    void OnYearChanged();
    void ListenToMessage(MessageT message, void* ioParam) override;
};
