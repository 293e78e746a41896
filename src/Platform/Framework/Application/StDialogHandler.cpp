/*
 * Runs a dialog step by step: each DoDialog fetches one event, has it dispatched and answers
 * whatever mMessage holds at the end. The field is cleared at the start of a step and filled while
 * the event is handled, by a control's message, a close command or a refused removal of the
 * window. Both constructors finish in Begin, and the destructor deletes the window before it hands
 * the target back.
 */
#include "Platform/Framework/Application/StDialogHandler.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Resources/MacResources.h"

namespace {

// Runs a step and reports whatever it throws, so a failure ends that step alone and the caller
// goes on with the next one.
template <class Step> void Guarded(Step&& step) {
    try {
        step();
    } catch (...) {
        LApplication::ReportCurrentFailure();
    }
}

} // namespace

StDialogHandler::StDialogHandler(ResIDT layoutID, LCommander* super)
    : LCommander(super), mSavedTarget(GetTarget()) {
    // The target was noted in the initializer list, before the window exists, because Begin lets
    // the window restore its own target.
    mDialog = LWindow::CreateWindow(layoutID, this);
    Begin(layoutID);
}

StDialogHandler::StDialogHandler(LWindow* window, LCommander* super)
    : LCommander(super), mDialog(window), mSavedTarget(GetTarget()) {
    if (mDialog) mDialog->SetSuperCommander(this);
    Begin(0);
}

// An id of 0 stands for a window the caller made: no link list is looked up for it.
void StDialogHandler::Begin(ResIDT linkListID) {
    mMouseRgn = NewRgn();
    if (linkListID != 0) {
        if (Handle links = GetResource(FourCC("RidL"), linkListID)) {
            // The list was fetched just to learn that it exists; the linking below works from its
            // id.
            ReleaseResource(links);
            UReanimator::LinkListenerToBroadcasters(this, linkListID, [this](PaneIDT id) {
                return dynamic_cast<LBroadcaster*>(mDialog->FindPaneByID(id));
            });
        }
    }
    if (mDialog) mDialog->RestoreTarget();
}

StDialogHandler::~StDialogHandler() {
    delete mDialog;
    mDialog = nullptr;
    DisposeRgn(mMouseRgn);
    // Back to the commander that was the target, when it is still above us.
    if (IsOnDuty() || GetTarget() == nullptr) {
        LCommander* back = GetSuperCommander();
        for (LCommander* c = mSavedTarget; c != nullptr; c = c->GetSuperCommander())
            if (c == GetSuperCommander()) back = mSavedTarget;
        SwitchTarget(back);
    }
}

MessageT StDialogHandler::DoDialog() {
    EventRecord event{};
    if (IsOnDuty()) {
        event.when = TickCount();
        GetGlobalMouse(&event.where);
        event.modifiers = GetCurrentKeyModifiers();
        Guarded([&] { AdjustCursor(event, mMouseRgn); });
    }
    SetUpdateCommandStatus(false);
    // Cleared before the wait, so the answer belongs to this step; a message set between two steps
    // is dropped here.
    mMessage = msg_Nothing;
    // With repeaters or idlers about, the wait is at most 1 tick: the default 6 becomes 1, and 0
    // stays 0.
    const UInt32 sleep = LPeriodical::AnyRepeaters() || LPeriodical::AnyIdlers()
                             ? (mSleepTime < 1 ? mSleepTime : 1)
                             : mSleepTime;
    const bool gotEvent = WaitNextEvent(StepEventMask(), &event, sleep, mMouseRgn);
    StepWaitEnded();
    Guarded([&] {
        if (!ExecuteAttachments(msg_Event, &event)) return;
        if (gotEvent)
            DispatchEvent(event);
        else
            UseIdleTime(event);
    });
    // Guarded apart from the event, so the repeaters get their turn even when handling the event
    // failed.
    Guarded([&] { LPeriodical::DevoteTimeToRepeaters(event); });
    if (IsOnDuty() && GetUpdateCommandStatus()) Guarded([this] { UpdateMenus(); });
    return mMessage;
}

void StDialogHandler::ListenToMessage(MessageT message, void*) {
    mMessage = message;
}

Boolean StDialogHandler::ObeyCommand(CommandT command, void*) {
    // A dialog's commands end here: none reaches the windows or documents behind it.
    if (command == cmd_Close) mMessage = cmd_Close;
    return true;
}

void StDialogHandler::FindCommandStatus(CommandT, Boolean& outEnabled, Boolean&, UInt16&,
                                        StringPtr) {
    outEnabled = false;
}

Boolean StDialogHandler::AllowSubRemoval(LCommander* sub) {
    if (sub == mDialog) {
        // A message already produced in this step, such as 900 from a button, is not overwritten
        // by the close.
        if (mMessage == msg_Nothing) mMessage = cmd_Close;
        return false;
    }
    return true;
}

void StDialogHandler::EventMouseDown(const EventRecord& event) {
    WindowRef window = nullptr;
    const WindowPartCode part = FindWindow(event.where, &window);
    if (part != inMenuBar && window != nullptr && mDialog != nullptr &&
        window != mDialog->GetMacWindow()) {
        SysBeep(1);
        return;
    }
    LEventDispatcher::EventMouseDown(event);
}
