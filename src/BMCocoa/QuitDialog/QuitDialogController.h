#pragma once
// The quit question of the first-launch installation: Yes or No, handed to the program's
// callback before the window closes. A failed step is recorded as its line; the callback is
// never called on a failure.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"

class QuitDialogController : public TSharedController<QuitDialogController> {
public:
    using Callback = void (*)(bool yes);

    QuitDialogController();
    ~QuitDialogController() override;

    bool startModalLoop();
    bool stopModalLoop();
    bool setCallback(Callback callback);
    void onYes() { Answer(true); }
    void onNo() { Answer(false); }
    int getErrorLine() const { return m_bError ? m_nErrorLine : -1; }

private:
    void Answer(bool yes);
    bool Fail(int line);

    GtkWindow* m_window = nullptr;
    int m_nErrorLine = -1;
    bool m_bError = false;
    Callback m_callback = nullptr;
    BMModalRun mRun;
};
