#pragma once
// The options dialog of a JPEG size dialog (layout 2251): the encoding format (radio buttons
// 'Kjps', 'Kjpo', 'Kjpp'), the quality choice 1 to 5, and a live preview of the file that the
// save will write, with its size in kilobytes. The preview file is written through the
// document's save event into the temporary items folder.

#include "GUI/Utility/SDialogHandler.h"

class SJPEGAttachment;
class SJPEGDialog;

class SJPEGOptionsDialog : public SDialogHandler {
public:
    static constexpr ResIDT kLayoutID = 2251;

    explicit SJPEGOptionsDialog(SJPEGDialog* owner);
    ~SJPEGOptionsDialog() override;

    // True on OK, which keeps the chosen format and quality for the next dialogs of the run.
    bool Run();
    void ListenToMessage(MessageT message, void* ioParam) override;

    // Empties the preview; with 'doPr' checked writes and shows a new one.
    void ResetPreview();
    // Writes the preview file of the current quality and shows it; false (logged) on failure.
    bool WritePreview();

    SJPEGAttachment* GetPreview() const { return mPreview; }

private:
    // The id of the format button that is on, or 0.
    PaneIDT CurrentFormat() const;

    SJPEGDialog* mOwner;
    SJPEGAttachment* mPreview = nullptr;
};
