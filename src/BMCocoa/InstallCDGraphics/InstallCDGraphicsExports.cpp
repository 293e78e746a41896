/*
 * Plain C entry points that pass each call on to the shared InstallCDGraphicsController.
 * InstallCDGraphics_init comes first, since the others work on the shared dialog. Yes-or-no
 * results are turned into return codes by ExportYesNo.
 */
#include "BMCocoa/InstallCDGraphics/InstallCDGraphicsExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/InstallCDGraphics/InstallCDGraphicsController.h"

namespace {

using Controller = InstallCDGraphicsController;

} // namespace

int InstallCDGraphics_init(void (*callback)()) {
    return InitWithCallbacks<Controller>(
        [callback](Controller& dialog) { dialog.setCallback(callback); });
}

int InstallCDGraphics_setTextField(const char* text) {
    return ForwardToShared<Controller>(
        -1, [text](Controller& dialog) { return ExportYesNo(dialog.setTextField(text)); });
}

int InstallCDGraphics_setSourceFolder(const char* path) {
    return ForwardToShared<Controller>(
        -1, [path](Controller& dialog) { return ExportYesNo(dialog.setSourceFolder(path)); });
}

int InstallCDGraphics_setCancelCallback(void (*callback)()) {
    // The lambda answers 0 whatever the setter says; a null callback shows only in the dialog's
    // error line.
    return ForwardToShared<Controller>(-1, [callback](Controller& dialog) {
        dialog.setCancelCallback(callback);
        return 0;
    });
}

int InstallCDGraphics_isCDReady() {
    // Passes 0 where the other forwarding exports pass -1, keeping to this function's 1-or-0
    // answers.
    return ForwardToShared<Controller>(
        0, [](Controller& dialog) { return dialog.isCDReady() ? 1 : 0; });
}

int InstallCDGraphics_startModal() {
    return ForwardToShared<Controller>(
        -1, [](Controller& dialog) { return ExportYesNo(dialog.startModalLoop()); });
}
