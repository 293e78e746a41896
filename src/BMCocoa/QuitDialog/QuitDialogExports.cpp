/*
 * Makes the quit dialog with its answer callback and runs the shared one modally.
 */
#include "BMCocoa/QuitDialog/QuitDialogExports.h"

#include "BMCocoa/ExportFrame.h"
#include "BMCocoa/QuitDialog/QuitDialogController.h"

int QuitDialog_init(void (*callback)(bool yes)) {
    return InitWithCallbacks<QuitDialogController>([callback](QuitDialogController& dialog) {
        // setCallback records an error for null, so a null callback is left out here.
        if (callback != nullptr) dialog.setCallback(callback);
    });
}

int QuitDialog_startModal() {
    return ForwardToShared<QuitDialogController>(
        -1, [](QuitDialogController& dialog) { return ExportYesNo(dialog.startModalLoop()); });
}
