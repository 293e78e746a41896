/*
 * Hands the Drag Manager one item from pointers it merely keeps, so the data and the region must
 * stay valid at least until the constructor returns.
 */
#include "GUI/Serialization/ColumnView/SModelObjectDragTask.h"

namespace {

constexpr FlavorType kNoDataFlavor = FourCC("fdtt");

} // namespace

SModelObjectDragTask::SModelObjectDragTask(const EventRecord& event, RgnHandle region,
                                           ItemReference item, FlavorType flavor, const void* data,
                                           Size size, FlavorFlags flags)
    : LDragTask(event), mSourceRegion(region), mItem(item), mFlavor(flavor), mData(data),
      mSize(size), mFlags(flags) {
    // Runs in the body because the fields must be set and this class's overrides in force before
    // tracking asks for them.
    mResult = DoDrag();
}

void SModelObjectDragTask::AddFlavors(DragReference) {
    AddFlavorToItem(mItem, mFlavor, mData, mSize, mFlags);
    AddFlavorToItem(mItem, kNoDataFlavor, nullptr, 0, mFlags);
}

void SModelObjectDragTask::MakeDragRegion(DragReference, RgnHandle region) {
    if (mSourceRegion != nullptr) CopyRgn(mSourceRegion, region);
}
