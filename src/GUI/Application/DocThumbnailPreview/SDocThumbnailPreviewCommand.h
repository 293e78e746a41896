#pragma once
// The project window's command that opens the dialog bundle's thumbnail viewer on the window's
// project. The window has it only while error reporting is on; it is always enabled. Its
// failures go to the error log; the user sees nothing of them.

#include "GUI/Attachments/SCommandAttachment.h"

class SDocThumbnailPreviewCommand : public SCommandAttachment {
public:
    static constexpr const char* kLogSource = "GUI/Application/SDocThumbnailPreviewCommand";
    // The checks whose failure is logged, by number.
    enum : int {
        kNoBundle = 58,
        kNoPane = 61,
        kInitFailed = 69,
        kRunFailed = 72,
    };

    SDocThumbnailPreviewCommand(SQuilloryPane* pane, CommandT command);

    void FindCommandStatus(SCommandStatus& status) override;
    void ExecuteCommand(SInt32 param) override;

    // Runs the viewer modally over the pane's project; false when a check failed (logged).
    bool DoDocThumbnailPreview();
};
