#include "BMCocoa/CopyFiles/CopyFilesExports.h"

#include "BMCocoa/CopyFiles/CopyFilesController.h"
#include "BMCocoa/ExportFrame.h"

namespace {

using Controller = CopyFilesController;

} // namespace

int CopyFiles_init(void (*errorCallback)(int step)) {
    return InitWithCallbacks<Controller>(
        [errorCallback](Controller& copying) { copying.setCallbackError(errorCallback); });
}

int CopyFiles_setSourceFolder(const char* path) {
    return ForwardToShared<Controller>(
        -1, [path](Controller& copying) { return ExportYesNo(copying.setSourceFolder(path)); });
}

int CopyFiles_setDestinationFolder(const char* path) {
    return ForwardToShared<Controller>(-1, [path](Controller& copying) {
        return ExportYesNo(copying.setDestinationFolder(path));
    });
}

int CopyFiles_setCallbackUpdate(void (*callback)(bool* goOn, char* path)) {
    return ForwardToShared<Controller>(-1, [callback](Controller& copying) {
        return ExportYesNo(copying.setCallbackUpdate(callback));
    });
}

int CopyFiles_setCallbackFinish(void (*callback)()) {
    return ForwardToShared<Controller>(-1, [callback](Controller& copying) {
        return ExportYesNo(copying.setCallbackFinish(callback));
    });
}

int CopyFiles_startThread() {
    return ForwardToShared<Controller>(
        -1, [](Controller& copying) { return ExportYesNo(copying.startCopyFilesThread()); });
}

int CopyFiles_exit() {
    return ForwardToShared<Controller>(
        -1, [](Controller& copying) { return ExportYesNo(copying.exit()); });
}
