#pragma once
// The drag of rows that a model object column view starts: one item carrying the data in the
// view's flavor and a second flavor 'fdtt' without data, tracked at once from the mouse-down
// event with the rows' outline as its image.

#include "Platform/Framework/Panes/LDragTask.h"

class SModelObjectDragTask : public LDragTask {
public:
    SModelObjectDragTask(const EventRecord& event, RgnHandle region, ItemReference item,
                         FlavorType flavor, const void* data, Size size, FlavorFlags flags);

    // What tracking the drag answered.
    OSErr GetResult() const { return mResult; }

protected:
    void AddFlavors(DragReference drag) override;
    void MakeDragRegion(DragReference drag, RgnHandle region) override;

private:
    RgnHandle mSourceRegion;
    ItemReference mItem;
    FlavorType mFlavor;
    const void* mData;
    Size mSize;
    FlavorFlags mFlags;
    OSErr mResult = noErr;
};
