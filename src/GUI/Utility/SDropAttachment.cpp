#include "GUI/Utility/SDropAttachment.h"

#include "Platform/Framework/LStream.h"

SDropAttachment::SDropAttachment(FlavorType flavor, MessageT message, Boolean executeHost)
    : LAttachment(message, executeHost), mFlavor(flavor) {}

SDropAttachment::SDropAttachment(LStream* stream) : LAttachment(stream) {
    UInt32 flavor = 0;
    *stream >> flavor;
    mFlavor = flavor;
}

Boolean SDropAttachment::ItemIsAcceptable(DragReference drag, ItemReference item) {
    FlavorFlags flags = 0;
    return GetFlavorFlags(drag, item, mFlavor, &flags) == noErr;
}

void SDropAttachment::ReceiveDragItem(DragReference, DragAttributes, ItemReference, Rect&) {}

void SDropAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    SetExecuteHost(true);
    auto* data = static_cast<DragData*>(ioParam);
    if (data == nullptr) return;
    if (message == msg_RecieveDragItem) {
        if (data->bounds != nullptr && ItemIsAcceptable(data->drag, data->item)) {
            ReceiveDragItem(data->drag, data->attributes, data->item, *data->bounds);
            SetExecuteHost(false);
        }
    } else if (message == msg_DragItemAcceptable) {
        if (data->acceptable != nullptr && ItemIsAcceptable(data->drag, data->item)) {
            *data->acceptable = true;
            SetExecuteHost(false);
        }
    }
}
