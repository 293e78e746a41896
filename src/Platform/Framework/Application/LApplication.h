#pragma once
// The application: the top commander and the first event dispatcher, and the event loop. Run
// makes the menu bar, initialises, starts up and then turns ProcessNextEvent until the program
// quits. A failure while an event is handled is reported (see SetFailureReporter) and the loop
// goes on: no exception leaves the loop. While a nested GTK loop runs (a file or print dialog,
// a popup menu), the application's nested-loop idler keeps handling its windows' update events,
// idle time and the repeaters, through the dispatcher handling events then.

#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <exception>
#include <memory>

enum EProgramState {
    programState_StartingUp,
    programState_ProcessingEvents,
    programState_Quitting,
};

// Save options of quitting (the Apple event's own values).
enum : SInt32 {
    kAEAsk = FourCC("ask "),
    kAEYes = FourCC("yes "),
    kAENo = FourCC("no  "),
};

class LApplication : public LCommander, public LEventDispatcher, public LModelObject {
public:
    LApplication();
    ~LApplication() override;

    static LApplication* GetApplication() { return sApplication; }

    // MakeMenuBar, Initialize, the launch (StartUp unless documents were opened), then the loop
    // until quitting. Returns when the program quits.
    virtual void Run();
    // One pass of the loop: the cursor (when on duty), the update-status flag cleared, the
    // wait for an event, the event attachments, then the event or idle time, the repeaters,
    // and the menus when a status update was asked for.
    virtual void ProcessNextEvent();
    // What a pass does as soon as its wait for an event ends, before the event attachments see
    // the event.
    virtual void EventWaitEnded() {}

    // Quits when every document may close (AttemptQuit); nothing else happens otherwise.
    virtual void DoQuit(SInt32 saveOption = kAEAsk);
    EProgramState GetState() const { return mState; }
    void SetState(EProgramState state) { mState = state; }

    // The longest wait for an event, in ticks, while no periodical is running.
    static UInt32 GetSleepTime() { return sSleepTime; }
    static void SetSleepTime(UInt32 ticks) { sSleepTime = ticks; }
    // The wait of this pass: the sleep time, or at most a tick while a repeater or idler runs.
    static UInt32 SleepTimeNow();
    // Where the mouse may move without a mouse-moved event (global coordinates); empty: no
    // such events. Panes set it when they adjust the cursor.
    RgnHandle GetMouseRgn() const { return mMouseRgn; }

    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

    // Where failures of event handling go: code and text of the failure (the code is 0 for a
    // failure that is not the framework's exception). Null: the standard error stream.
    using FailureReporter = void (*)(SInt32 code, const char* what);
    static void SetFailureReporter(FailureReporter reporter);
    // Reports the exception being handled (call inside a catch block).
    static void ReportCurrentFailure();

protected:
    // The director of Apple events, with the application as the default model (made by Run).
    virtual void MakeModelDirector();
    // The menu bar from 'MBAR' 128 when there is one; none otherwise.
    virtual void MakeMenuBar();
    virtual void Initialize() {}
    // When the program was opened without documents.
    virtual void StartUp() {}
    // The launch: StartUp here; the document application opens its documents first.
    virtual void DoLaunch();
    // Whether quitting may go on; here always.
    virtual Boolean AttemptQuit(SInt32 saveOption);
    virtual void ShowAboutBox() {}

    // One step of work under a catch: a failure is reported and the loop goes on.
    template <class Step> static void Guarded(Step&& step) {
        try {
            step();
        } catch (...) {
            ReportCurrentFailure();
        }
    }

private:
    EProgramState mState = programState_StartingUp;
    std::unique_ptr<LModelDirector> mModelDirector;
    RgnHandle mMouseRgn;
    static UInt32 sSleepTime;
    static LApplication* sApplication;
};
