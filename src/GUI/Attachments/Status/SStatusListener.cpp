#include "GUI/Attachments/Status/SStatusListener.h"

#include "GUI/Attachments/Status/SStatusBroadcaster.h"

void SStatusListener::ListenToMessage(MessageT message, void* ioParam) {
    if (message != msg_UpdateStatusText) return;
    static const unsigned char kNoText[1] = {0};
    const auto* text = static_cast<const unsigned char*>(ioParam);
    RecieveStatusText(text != nullptr ? text : kNoText);
}
