#pragma once
// The drop side of a pane whose attachments decide what it takes: each item of a drag is shown
// to the pane's attachments (SDropAttachment for one flavor each), which answer whether it is
// acceptable and receive it; an item that no attachment takes reaches the pane's own
// ItemIsAcceptableSelf and ReceiveDragItemSelf, which take nothing here. While a drag that it
// accepts is over the pane, a ring inside the pane's frame shows it.
//
// A pane class derives from both this and its pane base; LAttachable is a virtual base of both,
// so the attachments are the pane's.

#include "GUI/Utility/SDropAttachment.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/Panes/LDragAndDrop.h"

class SDragAndDrop : public LDragAndDrop, public virtual LAttachable {
public:
    SDragAndDrop(WindowRef window, LPane* pane) : LDragAndDrop(window, pane) {}

    void HiliteDropArea(DragReference drag) override;
    void UnhiliteDropArea(DragReference drag) override;
    Boolean ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& itemBounds) override;

protected:
    virtual void ReceiveDragItemSelf(SDropAttachment::DragData& data);
    // Leaves the answer as it is (not acceptable).
    virtual void ItemIsAcceptableSelf(SDropAttachment::DragData& data);
};
