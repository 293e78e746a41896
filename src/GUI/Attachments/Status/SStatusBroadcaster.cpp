#include "GUI/Attachments/Status/SStatusBroadcaster.h"

void SStatusBroadcaster::SendStatusText(const unsigned char* text) {
    BroadcastMessage(msg_UpdateStatusText, const_cast<unsigned char*>(text));
}
