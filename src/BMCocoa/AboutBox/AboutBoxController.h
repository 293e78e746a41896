#pragma once
// The about box: the program's picture and its version line ("version " and the version text),
// closed with OK, which calls the program's callback first. A failed step is recorded as its
// line; a failure while setting the version or running calls the callback too.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"

class AboutBoxController : public TSharedController<AboutBoxController> {
public:
    using Callback = void (*)();

    AboutBoxController();
    ~AboutBoxController() override;

    bool setApplicationVersion(const char* version);
    bool startAboutBoxModalLoop();
    void setAboutBoxCallback(Callback callback);
    void onOK();
    int getAboutBoxErrorLine() const { return m_bError ? m_nErrorLine : -1; }

private:
    bool Fail(int line, bool callBack);

    GtkWindow* m_window = nullptr;
    GtkImage* m_imageView = nullptr;
    GtkLabel* m_textField = nullptr;
    int m_nErrorLine = -1;
    bool m_bError = false;
    Callback m_callback = nullptr;
    BMModalRun mRun;
};
