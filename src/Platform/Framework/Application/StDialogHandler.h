#pragma once
// Runs a modal dialog one event at a time. The handler builds the dialog's window from a
// layout ('PPob'), is the window's supercommander and the listener of the controls its link
// list ('RidL' of the same id) names, and stacks its dispatcher on the application's. Each
// DoDialog handles one event (or idle time), gives the repeaters their time and answers the
// message that step produced: a control's (msg_OK 900, msg_Cancel 901, or the dialog's own),
// cmd_Close (4) for the close box, msg_Nothing (0) for none. Its owner loops until a message
// ends the dialog; the window stays until the handler goes.
//
// While the dialog is up, clicks in other windows are refused and menu commands are disabled.

#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"

#include "Platform/Events/Events.h"

class LWindow;

class StDialogHandler : public LCommander, public LEventDispatcher, public LListener {
public:
    // The window of the layout, shown or not as its attributes say. Throws what the layout
    // reader throws (nothing is left behind then).
    StDialogHandler(ResIDT layoutID, LCommander* super);
    // A window made by the caller, owned by the handler from now on.
    StDialogHandler(LWindow* window, LCommander* super);
    // Deletes the window, then leaves the chain; the target goes back where it was.
    ~StDialogHandler() override;

    virtual MessageT DoDialog();

    LWindow* GetDialog() const { return mDialog; }
    MessageT GetMessage() const { return mMessage; }
    void SetMessage(MessageT message) { mMessage = message; }
    UInt32 GetSleepTime() const { return mSleepTime; }
    void SetSleepTime(UInt32 ticks) { mSleepTime = ticks; }

    void ListenToMessage(MessageT message, void* ioParam) override;
    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;
    // The window closes with the handler: asking to close it answers the close message.
    Boolean AllowSubRemoval(LCommander* sub) override;

protected:
    void EventMouseDown(const EventRecord& event) override;
    // The events each step waits for, and what a step does as soon as its wait ends (before the
    // event is handled or idle time is spent).
    virtual EventMask StepEventMask() const { return everyEvent; }
    virtual void StepWaitEnded() {}

private:
    void Begin(ResIDT linkListID);

    LWindow* mDialog = nullptr;
    MessageT mMessage = msg_Nothing;
    UInt32 mSleepTime = 6;
    LCommander* mSavedTarget = nullptr;
    RgnHandle mMouseRgn = nullptr;
};
