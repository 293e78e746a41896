#pragma once
// An attachment of a drop pane (SDragAndDrop) that takes the dragged items carrying one flavor:
// it answers that they are acceptable and receives them, keeping the pane's own handling out;
// items without its flavor pass on to the other attachments and the pane. A subclass takes the
// item's data in ReceiveDragItem.

#include "Platform/Drag/Drag.h"
#include "Platform/Framework/LAttachment.h"

enum : MessageT {
    // Asks whether an item is acceptable (the parameter: SDropAttachment::DragData).
    msg_DragItemAcceptable = 5102,
    // Delivers an item (the parameter: SDropAttachment::DragData).
    msg_RecieveDragItem = 5101,
};

class SDropAttachment : public LAttachment {
public:
    // What the drop pane passes with its two messages.
    struct DragData {
        // Where an attachment that takes the item says so (acceptability only).
        Boolean* acceptable;
        DragReference drag;
        DragAttributes attributes;
        ItemReference item;
        // The item's bounds (receiving only).
        Rect* bounds;
    };

    SDropAttachment(FlavorType flavor, MessageT message = msg_AnyMessage,
                    Boolean executeHost = true);
    // From a layout: the attachment's fields, then the flavor (32-bit).
    explicit SDropAttachment(LStream* stream);

    FlavorType GetFlavorType() const { return mFlavor; }

    // Whether the item has data of the flavor.
    virtual Boolean ItemIsAcceptable(DragReference drag, ItemReference item);
    // Nothing here.
    virtual void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                                 Rect& itemBounds);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;

private:
    FlavorType mFlavor = 0;
};
