#pragma once
// One drag that the program starts: the task makes the drag, adds its items' flavors
// (AddFlavors) and its image region (MakeDragRegion), and tracks it (DoDrag) from the mouse-down
// event. Where the drop went is known only as whether it was taken: no drop is ever known to
// have landed on the desktop's trash (DropLocationIsFinderTrash answers false), so nothing a
// drag carries is removed for a drop there.

#include "Platform/Drag/Drag.h"

class LDragTask {
public:
    explicit LDragTask(const EventRecord& event);
    // A drag of one item whose image is the outline of the rectangle (local coordinates of the
    // current port), carrying the data in one flavor.
    LDragTask(const EventRecord& event, const Rect& itemRect, ItemReference item, FlavorType flavor,
              const void* data, Size size, FlavorFlags flags);
    virtual ~LDragTask();
    LDragTask(const LDragTask&) = delete;
    LDragTask& operator=(const LDragTask&) = delete;

    // Adds the flavors and the region, then tracks the drag: noErr when it was dropped.
    virtual OSErr DoDrag();

    DragReference GetDragReference() const { return mDragRef; }
    RgnHandle GetDragRegion() const { return mDragRegion; }
    Boolean DropLocationIsFinderTrash() const { return false; }

    // Adds the outline of the rectangle (global coordinates) to the region: the rectangle less
    // its inside inset by one pixel.
    static void AddRectOutline(RgnHandle region, const Rect& globalRect);

protected:
    virtual void AddFlavors(DragReference drag);
    virtual void MakeDragRegion(DragReference drag, RgnHandle region);
    // Throws the drag manager's error.
    void AddFlavorToItem(ItemReference item, FlavorType flavor, const void* data, Size size,
                         FlavorFlags flags);

    EventRecord mEventRecord;
    DragReference mDragRef = nullptr;
    RgnHandle mDragRegion = nullptr;

private:
    // The one item of the second constructor.
    ItemReference mItem = 0;
    FlavorType mFlavor = 0;
    const void* mData = nullptr;
    Size mSize = 0;
    FlavorFlags mFlags = 0;
    Rect mItemRect{0, 0, 0, 0};
};
