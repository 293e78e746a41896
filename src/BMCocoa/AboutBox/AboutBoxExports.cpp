/*
 * The exports work on the shared AboutBoxController. The set and start calls return 0 whenever
 * they reached a box, even if the step itself failed, so a caller learns of that failure from
 * AboutBox_getControllerError or the callback.
 */
#include "BMCocoa/AboutBox/AboutBoxExports.h"

#include "BMCocoa/AboutBox/AboutBoxController.h"
#include "BMCocoa/ExportFrame.h"

int AboutBox_init(void (*callback)()) {
    return InitWithCallbacks<AboutBoxController>(
        [callback](AboutBoxController& box) { box.setAboutBoxCallback(callback); });
}

int AboutBox_setApplicationVersion(const char* version) {
    return ForwardToShared<AboutBoxController>(-1, [version](AboutBoxController& box) {
        box.setApplicationVersion(version);
        return 0;
    });
}

int AboutBox_startModal() {
    return ForwardToShared<AboutBoxController>(-1, [](AboutBoxController& box) {
        box.startAboutBoxModalLoop();
        return 0;
    });
}

int AboutBox_getControllerError() {
    return ForwardToShared<AboutBoxController>(
        -1, [](AboutBoxController& box) { return box.getAboutBoxErrorLine(); });
}
