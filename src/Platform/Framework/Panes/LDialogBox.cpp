/*
 * Maps keys to the default and cancel buttons and closes the window after an OK or Cancel message.
 * The close is deferred: the message only starts repeating, and the next SpendTime does the
 * closing, outside the call that delivered the message.
 */
#include "Platform/Framework/Panes/LDialogBox.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/LStream.h"

namespace {

enum : UInt8 {
    char_Enter = 0x03,
    char_Return = 0x0D,
    char_Escape = 0x1B,
};
constexpr UInt8 kEscapeKeyCode = 0x35;
// The part of a push button that a click presses.
constexpr SInt16 kButtonHotSpot = 10;

} // namespace

LDialogBox::LDialogBox(LCommander* super, const Rect& globalBounds, ConstStr255Param title,
                       SInt16 procID, UInt32 attributes, WindowRef behind)
    : LWindow(super, globalBounds, title, procID, attributes, behind) {}

LDialogBox::LDialogBox(LStream* stream) : LWindow(stream) {
    *stream >> mDefaultButtonID >> mCancelButtonID;
}

// A false result, as for id 0 or a disabled or hidden button, lets the key go on to LWindow.
Boolean LDialogBox::PressButton(PaneIDT buttonID) {
    if (buttonID == 0) return false;
    LPane* button = FindPaneByID(buttonID);
    if (button == nullptr || button == this || !button->IsEnabled() || !button->IsVisible())
        return false;
    button->SimulateHotSpotClick(kButtonHotSpot);
    return true;
}

Boolean LDialogBox::HandleKeyPress(const EventRecord& keyEvent) {
    if (keyEvent.what == keyDown || keyEvent.what == autoKey) {
        // The message holds the character in its low byte and the key code in the next: 0x351B
        // gives c 0x1B and key 0x35.
        const UInt8 c = UInt8(keyEvent.message & charCodeMask);
        const UInt8 key = UInt8((keyEvent.message & keyCodeMask) >> 8);
        const bool command = (keyEvent.modifiers & cmdKey) != 0;
        if ((c == char_Return || c == char_Enter) && !command && PressButton(mDefaultButtonID))
            return true;
        if ((c == char_Escape || key == kEscapeKeyCode || (command && c == '.')) &&
            PressButton(mCancelButtonID))
            return true;
    }
    return LWindow::HandleKeyPress(keyEvent);
}

void LDialogBox::ListenToMessage(MessageT message, void*) {
    if (message == msg_OK || message == msg_Cancel) StartRepeating();
}

void LDialogBox::SpendTime(const EventRecord&) {
    // Stopping first means one close attempt for a message, even if the window stays open.
    StopRepeating();
    AttemptClose();
}
