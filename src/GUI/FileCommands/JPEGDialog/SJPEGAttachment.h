#pragma once
// Shows a JPEG file in a view: the decoded picture drawn at the top left of the view's image
// (or, when it cannot be decoded, item 10 of string list 2250), the image dragged with the
// glove cursor. The view's image takes the picture's size.

#include "GUI/Utility/SJPEGFile.h"
#include "Platform/Framework/LAttachment.h"

class LView;
struct SMouseDownEvent;

class SJPEGAttachment : public LAttachment {
public:
    static constexpr ResIDT kGloveCursorID = 3105;

    // Reads and decodes the file, attaches itself to the view (which does not own it) and sizes
    // the view's image.
    SJPEGAttachment(LView* view, MFileSpec& file);

    const SJPEGFile& GetFile() const { return mFile; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    void Draw();
    void Click(const SMouseDownEvent& mouseDown);
    void AdjustCursor();

    LView* mView;
    SJPEGFile mFile;
};
