/*
 * Carries a drag from the mouse-down event to the drop. The constructor makes the drag and an
 * empty region; DoDrag has AddFlavors and MakeDragRegion fill them and then tracks. Both steps
 * handle the single item given to the longer constructor, and a subclass overrides them to offer
 * other items.
 */
#include "Platform/Framework/Panes/LDragTask.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"

LDragTask::LDragTask(const EventRecord& event) : mEventRecord(event) {
    // A failure here leaves nothing to release, since the region is made only afterwards.
    LException::ThrowIfOSErr(NewDrag(&mDragRef));
    mDragRegion = NewRgn();
}

LDragTask::LDragTask(const EventRecord& event, const Rect& itemRect, ItemReference item,
                     FlavorType flavor, const void* data, Size size, FlavorFlags flags)
    : LDragTask(event) {
    mItem = item;
    mFlavor = flavor;
    // Only the pointer is kept, so the data must stay valid until DoDrag has added the flavor.
    mData = data;
    mSize = size;
    mFlags = flags;
    Point topLeft{itemRect.top, itemRect.left}, botRight{itemRect.bottom, itemRect.right};
    // Uses the current port, so the port in which itemRect was measured must still be set.
    LocalToGlobal(&topLeft);
    LocalToGlobal(&botRight);
    mItemRect = {topLeft.v, topLeft.h, botRight.v, botRight.h};
}

LDragTask::~LDragTask() {
    if (mDragRegion != nullptr) DisposeRgn(mDragRegion);
    if (mDragRef != nullptr) DisposeDrag(mDragRef);
}

OSErr LDragTask::DoDrag() {
    AddFlavors(mDragRef);
    MakeDragRegion(mDragRef, mDragRegion);
    DragSetMouse(mDragRef, mEventRecord.where);
    return TrackDrag(mDragRef, &mEventRecord, mDragRegion);
}

void LDragTask::AddFlavors(DragReference) {
    // Item 0 marks a task made by the short constructor, which has nothing to add here.
    if (mItem != 0) AddFlavorToItem(mItem, mFlavor, mData, mSize, mFlags);
}

void LDragTask::MakeDragRegion(DragReference, RgnHandle region) {
    if (mItem != 0) AddRectOutline(region, mItemRect);
}

void LDragTask::AddFlavorToItem(ItemReference item, FlavorType flavor, const void* data, Size size,
                                FlavorFlags flags) {
    LException::ThrowIfOSErr(AddDragItemFlavor(mDragRef, item, flavor, data, size, flags));
}

void LDragTask::AddRectOutline(RgnHandle region, const Rect& globalRect) {
    RgnHandle outer = NewRgn();
    RgnHandle inner = NewRgn();
    if (outer != nullptr && inner != nullptr) {
        RectRgn(outer, &globalRect);
        Rect inside = globalRect;
        // A rectangle from 0, 0 to 20, 10 has its inside from 1, 1 to 19, 9; the difference is a
        // ring one pixel wide.
        InsetRect(&inside, 1, 1);
        RectRgn(inner, &inside);
        DiffRgn(outer, inner, outer);
        UnionRgn(region, outer, region);
    }
    if (outer != nullptr) DisposeRgn(outer);
    if (inner != nullptr) DisposeRgn(inner);
}
