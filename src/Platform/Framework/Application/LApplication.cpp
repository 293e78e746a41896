/*
 * Runs the program's main loop and keeps it going through failures. Run builds the menus and the
 * model director, initialises and launches, then repeats ProcessNextEvent until the state is
 * quitting, which DoQuit sets once AttemptQuit agrees. The handling steps of a pass run under
 * separate catches that end in ReportCurrentFailure, so one failing step does not cost the next
 * its turn. The constructor registers the object as the application, and the destructor withdraws
 * it.
 */
#include "Platform/Framework/Application/LApplication.h"

#include "Platform/Core/LException.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Scrap/Scrap.h"

#include <cstdio>

UInt32 LApplication::sSleepTime = 6;
LApplication* LApplication::sApplication = nullptr;

namespace {

LApplication::FailureReporter sReporter = nullptr;

// Does the work of Guarded, which is protected and so out of reach of the free function below. A
// failing step is reported here instead of throwing into the nested loop that called the idler.
template <class Step> void Reported(Step&& step) {
    try {
        step();
    } catch (...) {
        LApplication::ReportCurrentFailure();
    }
}

// While a nested GTK loop is up: a waiting update event of our windows is handled (without
// one, the null event is idle time), then the repeaters get time, each step under its own
// catch, by the dispatcher handling events now.
void IdleInNestedLoop() {
    EventRecord event{};
    // The mask asks for update events alone, so clicks and keys are not taken from the queue here.
    const bool update = GetNextEvent(updateMask, &event);
    if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher())
        Reported([&] {
            if (update)
                dispatcher->DispatchEvent(event);
            else
                dispatcher->UseIdleTime(event);
        });
    Reported([&] { LPeriodical::DevoteTimeToRepeaters(event); });
}

} // namespace

LApplication::LApplication() : LCommander(nullptr), mMouseRgn(NewRgn()) {
    sApplication = this;
    SetDefaultCommander(this);
    SetDefaultAttachable(this);
    EventsSetNestedLoopIdler(IdleInNestedLoop);
}

LApplication::~LApplication() {
    // The documents and windows under it go first, while the application still stands.
    while (!(GetSubCommanders().GetCount() == 0)) {
        LCommander* sub = nullptr;
        GetSubCommanders().FetchItemAt(ArrayIndexT(GetSubCommanders().GetCount()), sub);
        delete sub;
    }
    mModelDirector.reset();
    DisposeRgn(mMouseRgn);
    if (GetDefaultAttachable() == this) SetDefaultAttachable(nullptr);
    // An application constructed later has taken over the pointer; in that case it and the idler
    // are left alone.
    if (sApplication == this) {
        sApplication = nullptr;
        if (EventsGetNestedLoopIdler() == IdleInNestedLoop) EventsSetNestedLoopIdler(nullptr);
    }
}

void LApplication::SetFailureReporter(FailureReporter reporter) {
    sReporter = reporter;
}

void LApplication::ReportCurrentFailure() {
    SInt32 code = 0;
    const char* what = "unknown failure";
    try {
        // Rethrows the current exception to sort it by type; with none being handled this would
        // terminate the program. The text stays valid after the inner catch, because the caller's
        // catch still holds the same exception.
        throw;
    } catch (const LException& e) {
        code = e.GetErrorCode();
        what = e.what();
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (sReporter) {
        sReporter(code, what);
        return;
    }
    std::fprintf(stderr, "event handling failed: %s (%d)\n", what, int(code));
}

void LApplication::Run() {
    try {
        MakeMenuBar();
        MakeModelDirector();
        Initialize();
        SwitchTarget(this);
        UpdateMenus();
        // Initialising may already have chosen to quit.
        if (mState == programState_StartingUp) mState = programState_ProcessingEvents;
        // The state changes before the launch because the document application shows its start
        // window only while processing events. A quit during the launch makes the loop below run
        // zero times.
        DoLaunch();
    } catch (...) {
        ReportCurrentFailure();
        return;
    }
    while (mState != programState_Quitting)
        Guarded([this] { ProcessNextEvent(); });
    // What the program put on the clipboard outlives it through the desktop's clipboard manager.
    ScrapStoreAtQuit();
}

void LApplication::DoLaunch() {
    StartUp();
}

UInt32 LApplication::SleepTimeNow() {
    // With the default of 6, the wait is 6 ticks when idle and 1 with a repeater or idler; a sleep
    // time of 0 stays 0.
    if (LPeriodical::AnyRepeaters() || LPeriodical::AnyIdlers())
        return sSleepTime < 1 ? sSleepTime : 1;
    return sSleepTime;
}

void LApplication::ProcessNextEvent() {
    EventRecord event{};
    if (IsOnDuty()) {
        event.what = nullEvent;
        event.when = TickCount();
        GetGlobalMouse(&event.where);
        event.modifiers = GetCurrentKeyModifiers();
        Guarded([&] { AdjustCursor(event, mMouseRgn); });
    }
    // Cleared before the wait, so a request made while this event is handled is still set at the
    // end of the pass.
    SetUpdateCommandStatus(false);
    const bool gotEvent = WaitNextEvent(everyEvent, &event, SleepTimeNow(), mMouseRgn);
    EventWaitEnded();
    Guarded([&] {
        // An attachment that answers false stops both dispatch and idle time, but the repeaters
        // below still run.
        if (!ExecuteAttachments(msg_Event, &event)) return;
        if (gotEvent)
            DispatchEvent(event);
        else
            UseIdleTime(event);
    });
    Guarded([&] { LPeriodical::DevoteTimeToRepeaters(event); });
    if (IsOnDuty() && GetUpdateCommandStatus()) Guarded([this] { UpdateMenus(); });
}

void LApplication::MakeModelDirector() {
    if (!mModelDirector) mModelDirector = std::make_unique<LModelDirector>(this);
}

void LApplication::MakeMenuBar() {
    Handle bar = GetResource(FourCC("MBAR"), 128);
    if (bar == nullptr) return;
    // The resource is loaded only to learn whether it exists; the menu bar is then made from its
    // number.
    ReleaseResource(bar);
    new LMenuBar(128);
}

void LApplication::DoQuit(SInt32 saveOption) {
    if (AttemptQuit(saveOption)) mState = programState_Quitting;
}

Boolean LApplication::AttemptQuit(SInt32) {
    return true;
}

Boolean LApplication::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_Quit:
        DoQuit(kAEAsk);
        return true;
    case cmd_About:
        ShowAboutBox();
        return true;
    default:
        return LCommander::ObeyCommand(command, ioParam);
    }
}

void LApplication::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                     UInt16& outMark, StringPtr outName) {
    if (command == cmd_Quit || command == cmd_About) {
        outEnabled = true;
        return;
    }
    LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}
