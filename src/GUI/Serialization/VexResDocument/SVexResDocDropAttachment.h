#pragma once
// The attachment of a container document's list that takes files dropped from the file
// manager (the file flavor 'hfs '): each one becomes the import event ('sVex'/'impo') that
// the program sends itself, for the list's container at the list's drop target, so that drops
// go the way scripts go. An item whose data is not one file record is ignored; a file that does
// not import is logged, and the drop's other files still come.

#include "GUI/Utility/SDropAttachment.h"

class SVexResDocDropAttachment : public SDropAttachment {
public:
    SVexResDocDropAttachment();

    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& itemBounds) override;
};
