#include "GUI/Utility/SWaitMessage.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/Panes/LPane.h"

SWaitMessage::SWaitMessage(LPane* pane, ConstStr255Param message)
    : mCursor(watchCursor), mPane(pane) {
    SetMessage(message);
}

SWaitMessage::~SWaitMessage() {
    try {
        const unsigned char empty[1] = {0};
        SetMessage(empty);
    } catch (...) {
        // The work is over either way; a pane that cannot draw now redraws later.
    }
}

void SWaitMessage::SetMessage(ConstStr255Param message) {
    if (mPane == nullptr) return;
    mPane->SetDescriptor(message);
    mPane->Draw(nullptr);
}
