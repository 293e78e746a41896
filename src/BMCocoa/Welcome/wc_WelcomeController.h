#pragma once
// The welcome screen's controller: it builds the welcome window from "Welcome.xml" among the
// program's resources (at their top, else in their folder "XML"), runs it modally, and records
// the task of the button chosen in the program's object. Help and tutorial open the help and
// leave the screen open.

#include "BMCocoa/TInterfaceRef.h"
#include "BMCocoa/TSharedController.h"
#include "BMCocoa/Welcome/wc_WelcomeWindow.h"
#include "Toolbox/Includes/wc_IApplication.h"

#include <memory>

typedef struct _GMainLoop GMainLoop;

class wc_WelcomeController : public TSharedController<wc_WelcomeController> {
public:
    // Becomes the shared controller once its window is built; when it cannot be built, the
    // reason is logged and no controller is shared.
    explicit wc_WelcomeController(wc_IApplication* application);
    ~wc_WelcomeController() override;

    // Shows the window and runs it until an action or its closing ends the run; 0.
    int runModal();
    // Ends the modal run and closes the window.
    void stopModal();

    void onDesignFromScratch();
    void onUseReadyMade();
    void onCloseDialog();
    void onQuit();
    void onOpenFile();
    void onTutorial();
    void onHelp();

    wc_WelcomeWindow* Window() const { return mWindow.get(); }

private:
    bool Build();
    void EndWithTask(wc_IApplication::DO_TASK task);
    void windowWillClose();

    std::unique_ptr<wc_WelcomeWindow> mWindow;
    TInterfaceRef<wc_IApplication> mAppController;
    GMainLoop* mModalLoop = nullptr;
};
