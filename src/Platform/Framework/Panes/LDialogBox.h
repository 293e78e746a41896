#pragma once
// A dialog box: a window with a default button (pressed by Return and Enter) and a cancel
// button (pressed by Escape and Command-period). The buttons are panes of the window found by
// their ids; a missing or disabled button leaves its keys to the window.
//
// From a layout (class 'dlog'): the window's data, then the default and the cancel button's
// pane ids (32-bit each; 0 for none).
//
// As a listener, the dialog closes itself (AttemptClose, so the supercommander may refuse and
// keep the message) on msg_OK and msg_Cancel: on the event loop's next pass, as a repeater,
// because the message comes from one of its own buttons, which the close would delete in the
// middle of its broadcast.

#include "Platform/Framework/LListener.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"

class LDialogBox : public LWindow, public LListener, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("dlog");

    LDialogBox(LCommander* super, const Rect& globalBounds, ConstStr255Param title, SInt16 procID,
               UInt32 attributes, WindowRef behind = kWindowInFront);
    explicit LDialogBox(LStream* stream);

    PaneIDT GetDefaultButtonID() const { return mDefaultButtonID; }
    PaneIDT GetCancelButtonID() const { return mCancelButtonID; }
    virtual void SetDefaultButton(PaneIDT buttonID) { mDefaultButtonID = buttonID; }
    virtual void SetCancelButton(PaneIDT buttonID) { mCancelButtonID = buttonID; }

    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    void ListenToMessage(MessageT message, void* ioParam) override;
    // Closes the dialog when a message asked for it.
    void SpendTime(const EventRecord& event) override;

protected:
    // Presses the button of the id as a click would; false when there is no such enabled
    // button.
    Boolean PressButton(PaneIDT buttonID);

    PaneIDT mDefaultButtonID = 0;
    PaneIDT mCancelButtonID = 0;
};
