#pragma once
// Receiving drags in a pane: a drop area of a window. While a drag moves over the window, the
// topmost area under the mouse whose pane is shown and that accepts the drag is the current
// one: entering it shows its highlight, leaving takes it away; where no area accepts it, the
// window refuses the drag. A drop on an area that accepts the drag hands it each item
// (ReceiveDragItem). Files from the desktop arrive as items of the
// file flavor (flavorTypeHFS).
//
// A drag is acceptable when every item is (ItemIsAcceptable, false here: a subclass says which
// flavors it takes). Nothing a drop area throws leaves the drag's handling: the drop is then
// refused.
//
// Each drop area has a 32-bit serial number that no other live area has: a drag the program
// starts names its source by it, since an address does not fit in the 4 bytes that carry it.

#include "Platform/Drag/Drag.h"
#include "Platform/Framework/Panes/LDropArea.h"

class LPane;

class LDragAndDrop : public LDropArea {
public:
    LDragAndDrop(WindowRef window, LPane* pane);
    virtual ~LDragAndDrop();
    LDragAndDrop(const LDragAndDrop&) = delete;
    LDragAndDrop& operator=(const LDragAndDrop&) = delete;

    WindowRef GetDragWindow() const { return mDragWindow; }
    LPane* GetDragPane() const { return mPane; }

    virtual Boolean DragIsAcceptable(DragReference drag);
    virtual Boolean ItemIsAcceptable(DragReference drag, ItemReference item);
    // Whether the global point lies in the pane's revealed frame.
    virtual Boolean PointInDropArea(Point globalPoint);

    virtual void EnterDropArea(DragReference drag, Boolean dragHasLeftSender);
    virtual void LeaveDropArea(DragReference drag);
    virtual void InsideDropArea(DragReference drag);
    // Frames the pane's revealed area; taking the highlight away redraws it.
    virtual void HiliteDropArea(DragReference drag);
    virtual void UnhiliteDropArea(DragReference drag);

    // Each item to ReceiveDragItem, with its bounds.
    virtual void DoDragReceive(DragReference drag);
    virtual void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                                 Rect& itemBounds);

    Boolean IsHilited() const { return mHilited; }

    // The area's serial number (never 0), and whether the bytes are exactly that number as a
    // drag carries it (4 bytes in the host's order).
    UInt32 GetDropSerial() const { return mSerial; }
    Boolean MatchesDropSerial(const void* data, Size size) const;

private:
    static OSErr Track(DragTrackingMessage message, WindowRef window, void* refCon, DragRef drag);
    static OSErr Receive(WindowRef window, void* refCon, DragRef drag);
    // The topmost area of the window under the drag's mouse that accepts it, or null.
    static LDragAndDrop* AreaFor(WindowRef window, DragRef drag);

    WindowRef mDragWindow;
    LPane* mPane;
    Boolean mHilited = false;
    UInt32 mSerial;
};
