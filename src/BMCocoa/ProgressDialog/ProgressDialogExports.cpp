/*
 * Passes C calls on to the shared progress dialog, with Forward holding the shared lock so that
 * the controller cannot be replaced during a call. ProgressDialog_startModal goes without the lock
 * because it blocks for the whole run, and ProgressDialog_endModal needs neither lock nor
 * controller, since it only raises a static flag and posts to the main loop.
 */
#include "BMCocoa/ProgressDialog/ProgressDialogExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/ProgressDialog/ProgressDialogController.h"

namespace {

using Controller = ProgressDialogController;

template <typename Operation> int Forward(Operation operation) {
    // The mutex is not recursive, so an operation must not call another export that takes it.
    std::lock_guard<std::mutex> lock(Controller::SharedLock());
    return ForwardToShared<Controller>(-1, operation);
}

} // namespace

int ProgressDialog_init(void (*callback)()) {
    std::lock_guard<std::mutex> lock(Controller::SharedLock());
    return InitWithCallbacks<Controller>(
        [callback](Controller& dialog) { dialog.setCallback(callback); });
}

int ProgressDialog_setRange(int max) {
    return Forward(
        [max](Controller& dialog) { return ExportYesNo(dialog.setProgressIndicatorRange(max)); });
}

int ProgressDialog_setInstallSpeed(int n) {
    return Forward([n](Controller& dialog) { return ExportYesNo(dialog.setInstallSpeed(n)); });
}

int ProgressDialog_setCancelCallback(void (*callback)()) {
    return Forward([callback](Controller& dialog) {
        dialog.setCallbackCancel(callback);
        return 0;
    });
}

int ProgressDialog_startModal() {
    // Not under the lock: the copying thread's updates go on during the run.
    return ForwardToShared<Controller>(
        -1, [](Controller& dialog) { return ExportYesNo(dialog.startModalLoop()); });
}

int ProgressDialog_update(const char* text) {
    return Forward([text](Controller& dialog) { return ExportYesNo(dialog.update(text)); });
}

int ProgressDialog_endModal() {
    return ExportYesNo(Controller::stopModalLoop());
}

int ProgressDialog_exit() {
    return Forward([](Controller& dialog) {
        dialog.exit();
        return 0;
    });
}
