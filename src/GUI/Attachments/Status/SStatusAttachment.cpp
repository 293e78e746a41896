#include "GUI/Attachments/Status/SStatusAttachment.h"

void SStatusAttachment::OnMouseEnter(const EventRecord*) {
    Str255 buffer = {};
    SendStatusText(GetStatusText(buffer));
}

void SStatusAttachment::OnMouseLeave() {
    SendStatusText(nullptr);
}
