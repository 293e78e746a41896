#pragma once
// Scrolls a view by the keys of a key press its host is given (msg_KeyPress with the event):
// Page Up and Page Down by the view's frame less one scroll unit, Home and End to the top and
// the bottom of the image. The host does not see a key the attachment took.
//
// From a layout: the attachment's data (LAttachment; attached to the window or view whose
// keys it takes), then the pane id of the view to scroll (32-bit; 0: the host itself). The
// view is looked up in the host at each key, so a view that has gone is not scrolled.

#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/Panes/LView.h"

class LKeyScrollAttachment : public LAttachment {
public:
    static constexpr ClassIDT class_ID = FourCC("ksca");

    // Scrolls the view given (which must outlive the attachment).
    explicit LKeyScrollAttachment(LView* viewToScroll);
    explicit LKeyScrollAttachment(LStream* stream);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    LView* ViewToScroll() const;

    LView* mView = nullptr;
    LPane* mHost = nullptr;
    PaneIDT mViewID = 0;
};
