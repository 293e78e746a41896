#include "GUI/Attachments/Status/SStringStatusAttachment.h"

#include "Platform/Resources/MacResources.h"

SStringStatusAttachment::SStringStatusAttachment(SInt16 stringListID, SInt16 index)
    : mStringListID(stringListID), mIndex(index) {}

unsigned char* SStringStatusAttachment::GetStatusText(unsigned char* buffer) {
    buffer[0] = 0;
    GetIndString(buffer, mStringListID, SInt16(mIndex + IndexOffset()));
    return buffer;
}

SInt16 SStringStatusAttachment::IndexOffset() const {
    return 0;
}
