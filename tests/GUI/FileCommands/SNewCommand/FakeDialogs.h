#pragma once
// What the stand-in dialog bundle of the command tests does and saw. The bundle exports one
// Script, "FakeDialogs_script": the test sets the results its dialogs answer and a hook that
// plays the user while the project chooser runs, and reads back what reached the dialogs.

#include "Toolbox/Includes/cp_IApplication.h"
#include "Toolbox/Includes/wc_IApplication.h"

namespace FakeDialogs {

struct Script {
    // Results of the exports.
    int welcomeInit = 0;
    int welcomeRun = 0;
    int chooserInit = 0;
    int chooserRun = 0;
    int aboutInit = 0;
    int aboutSetVersion = 0;
    int aboutRun = 0;
    int aboutControllerError = -1;
    // The task the welcome screen sets before it ends.
    int welcomeTask = 0;
    // Called while the chooser runs, with the controller it was given.
    void (*whileChooserRuns)(cp_IApplication* application) = nullptr;
    // The about box calls its callback when it ends (the user pressed OK).
    bool aboutEndsWithOK = false;

    // What reached the bundle.
    int welcomeInits = 0;
    int welcomeRuns = 0;
    int chooserInits = 0;
    int chooserRuns = 0;
    int aboutInits = 0;
    int aboutRuns = 0;
    char version[256] = {};
    void (*aboutCallback)() = nullptr;
};

} // namespace FakeDialogs
