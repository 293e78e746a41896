#pragma once
// The request to insert one of the program's discs. OK waits (up to 15 one-second pauses, the
// windows drawing meanwhile) for the disc's graphics folder to be there: found, the dialog
// ends; not found, it says so and offers OK and Cancel again. Cancel (or closing the window)
// calls the program's cancel callback and ends the dialog. The folder is named as the old
// platform named it ("/Volumes/<disc>/..."), and looked for on the mounted volume of that name.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/TSharedController.h"

#include <string>

class InstallCDGraphicsController : public TSharedController<InstallCDGraphicsController> {
public:
    using Callback = void (*)();

    // The pages of the tab view.
    enum Page { kInsertPage = 0, kWaitingPage = 1, kNotFoundPage = 2 };
    static constexpr int kMaxPauses = 15;
    static constexpr unsigned kPauseMilliseconds = 1000;

    InstallCDGraphicsController();
    ~InstallCDGraphicsController() override;

    bool startModalLoop();
    bool stopModalLoop();
    bool onCancel();
    void onOK();
    bool waitForCD();
    bool isCDReady() const;
    int getErrorLine() const { return m_bError ? m_nErrorLine : -1; }
    void setCallback(Callback callback);
    bool setCancelCallback(Callback callback);
    bool setTextField(const char* text);
    bool setSourceFolder(const char* path);
    // Closing the window: as Cancel, but not while the dialog waits for the disc.
    void windowWillClose();

private:
    bool Fail(int line);
    void ShowButtons(bool shown);

    GtkButton* m_buttonOK = nullptr;
    GtkButton* m_buttonCancel = nullptr;
    GtkImage* m_image = nullptr;
    GtkNotebook* m_tabView = nullptr;
    GtkLabel* m_textFieldError = nullptr;
    GtkLabel* m_textFieldInsert = nullptr;
    GtkWindow* m_window = nullptr;
    int m_nErrorLine = -1;
    bool m_bError = false;
    Callback m_callback = nullptr;
    Callback m_callbackCancel = nullptr;
    std::string m_stringSourceFolder;
    bool mHasSourceFolder = false;
    const std::string m_stringTitle = "Install Brindlemark CD Files";
    const std::string m_stringAlternateTitle = "Brindlemark Error";
    bool mWaiting = false;
    BMModalRun mRun;
};
