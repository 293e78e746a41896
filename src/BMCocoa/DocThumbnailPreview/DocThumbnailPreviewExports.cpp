/*
 * Exposes the thumbnail viewer as two calls that return 0 or -1: the first makes the shared
 * controller, the second runs its window and then releases that controller.
 */
#include "BMCocoa/DocThumbnailPreview/DocThumbnailPreviewExports.h"

#include "BMCocoa/DocThumbnailPreview/dtp_DocThumbController.h"
#include "BMCocoa/ExportFrame.h"

int DocThumbnailViewer_init(dtp_IApplication* application) {
    return InitWithAppController<dtp_DocThumbController>(application);
}

int DocThumbnailViewer_startModal() {
    if (dtp_DocThumbController::sharedController() == nullptr) return -1;
    ForwardToShared<dtp_DocThumbController>(
        -1, [](dtp_DocThumbController& viewer) { return viewer.runModal(); });
    dtp_DocThumbController::releaseSharedController();
    return 0;
}
