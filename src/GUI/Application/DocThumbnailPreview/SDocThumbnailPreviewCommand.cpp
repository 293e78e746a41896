/*
 * Connects the menu command to the thumbnail viewer in the dialog bundle. ExecuteCommand goes
 * straight to DoDocThumbnailPreview, which checks the bundle and the pane's model, starts the
 * viewer on a new controller and logs the first step that failed.
 */
#include "GUI/Application/DocThumbnailPreview/SDocThumbnailPreviewCommand.h"

#include "GUI/Application/DocThumbnailPreview/SBMDocThumbPreviewController.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Panes/BundleHelpers/SApplicationBundle.h"
#include "GUI/Panes/BundleHelpers/SBundleHelpers.h"

SDocThumbnailPreviewCommand::SDocThumbnailPreviewCommand(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SDocThumbnailPreviewCommand::FindCommandStatus(SCommandStatus& status) {
    // A caller that does not ask for the enabled state leaves this pointer null.
    if (status.enabled != nullptr) *status.enabled = true;
}

void SDocThumbnailPreviewCommand::ExecuteCommand(SInt32 /*param*/) {
    DoDocThumbnailPreview();
}

bool SDocThumbnailPreviewCommand::DoDocThumbnailPreview() {
    CFBundleRef bundle = SApplicationBundle::Get();
    int failed = 0;
    if (bundle == nullptr) {
        failed = kNoBundle;
    } else if (GetPane() == nullptr || GetPane()->Model() == nullptr) {
        // The controller holds a reference to the model, so there must be one before it is made.
        failed = kNoPane;
    } else {
        // The viewer retains the controller while it runs; this reference is the command's.
        auto* controller = new SBMDocThumbPreviewController(*GetPane()->Model());
        // The viewer is started only after its init has returned 0; a failed init skips
        // startModal.
        if (SBundleHelpers::RunMethod_9(bundle, CFSTR("DocThumbnailViewer_init"), controller) != 0)
            failed = kInitFailed;
        else if (SBundleHelpers::RunMethod_0(bundle, CFSTR("DocThumbnailViewer_startModal")) != 0)
            failed = kRunFailed;
        // Reached after success and after either failure, so the command's reference is given back
        // in each case.
        controller->Release();
    }
    if (failed != 0) CReportError::ReportError(kLogSource, failed);
    return failed == 0;
}
