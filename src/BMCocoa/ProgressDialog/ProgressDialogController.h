#pragma once
// The progress dialog of the first-launch copying: a determinate bar, a fixed message and the
// name of the item last shown, with Cancel. The copying thread reports its items and its end
// from its own thread: what they do to the window reaches GTK on the main thread, through the
// default main context, never from the copying thread. Every Nth update is shown: its text, and
// the bar N units further.
//
// An end asked for while no run is up (the copying may end before the dialog runs) is kept for
// the dialog: the next run ends at once.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"

#include <atomic>
#include <memory>
#include <mutex>

class ProgressDialogController : public TSharedController<ProgressDialogController> {
public:
    using Callback = void (*)();

    ProgressDialogController();
    ~ProgressDialogController() override;

    bool setProgressIndicatorRange(int max);
    bool setInstallSpeed(int n);
    bool startModalLoop();
    void onCancel();
    // Any thread. The end reaches the run on the main thread; asked for while no run is up, it
    // is kept for the next run.
    static bool stopModalLoop();
    bool exit();
    void setCallback(Callback callback);
    bool setCallbackCancel(Callback callback);
    // Any thread: counts one update; every Nth is shown.
    bool update(const char* text);
    int getErrorLine() const { return m_bError ? int(m_nErrorLine) : -1; }

    // Held by the exports while they reach the shared controller and while a new controller
    // replaces it, so that the copying thread never meets a controller being deleted.
    static std::mutex& SharedLock();

    // The widgets, which only the main thread touches; the posted updates hold them weakly.
    struct Widgets {
        GtkWindow* window = nullptr;
        GtkProgressBar* bar = nullptr;
        GtkLabel* message = nullptr;
        GtkLabel* update = nullptr;
        double max = 100;
        double value = 0;
    };

private:
    bool Fail(int line);

public:
    // Posted to the main thread by stopModalLoop.
    static void EndPendingRun();

private:
    std::shared_ptr<Widgets> mWidgets;
    std::atomic<int> m_nErrorLine{-1};
    std::atomic<int> m_nUpdateCount{0};
    std::atomic<int> m_nInstallSpeed{1};
    std::atomic<bool> m_bError{false};
    bool m_bCancel = false;
    bool m_bModal = false;
    Callback m_callback = nullptr;
    Callback m_callbackCancel = nullptr;
    BMModalRun mRun;

    static std::atomic<bool> sEndRequested;
};
