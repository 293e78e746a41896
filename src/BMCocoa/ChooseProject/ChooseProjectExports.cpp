/*
 * Starts the chooser and runs it for one choice; the shared controller is released after each run,
 * so another run needs ChooseProject_init again first.
 */
#include "BMCocoa/ChooseProject/ChooseProjectExports.h"

#include "BMCocoa/ChooseProject/cp_ChooseProjectsController.h"
#include "BMCocoa/ExportFrame.h"

int ChooseProject_init(cp_IApplication* application) {
    return InitWithAppController<cp_ChooseProjectsController>(application);
}

int ChooseProject_startModal() {
    const int result = ForwardToShared<cp_ChooseProjectsController>(
        -1, [](cp_ChooseProjectsController& chooser) { return chooser.runModal(); });
    cp_ChooseProjectsController::releaseSharedController();
    return result;
}
