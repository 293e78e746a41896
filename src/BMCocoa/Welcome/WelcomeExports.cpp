// The welcome screen's exports.

#include "BMCocoa/BMCocoaExport.h"
#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/Welcome/wc_WelcomeController.h"

BMCOCOA_EXPORT int Welcome_init(wc_IApplication* application) {
    return InitWithAppController<wc_WelcomeController>(application);
}

// The controller goes once its run has ended; the program initialises it again before every run.
BMCOCOA_EXPORT int Welcome_startModal() {
    const int result = ForwardToShared<wc_WelcomeController>(
        -1, [](wc_WelcomeController& c) { return c.runModal(); });
    wc_WelcomeController::releaseSharedController();
    return result;
}
