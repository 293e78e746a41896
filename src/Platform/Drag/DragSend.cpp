// The sending side's additions to a drag: data set later, the send and input procedures, the
// origin and the image.

#include "Platform/Drag/Drag.h"
#include "Platform/Drag/DragGtk.h"
#include "Platform/Drag/DragRecord.h"

#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The drag of the innermost living Tracking object, null while there is none; InputMouse takes the
// input procedure from it.
DragRef sSending = nullptr;

// The drag must not be null. The answer points into the drag's own record, so it holds only until
// the items or flavors change.
OpaqueDragRef::Flavor* FindFlavor(DragRef drag, DragItemRef item, FlavorType type) {
    for (auto& it : drag->items)
        if (it.ref == item)
            for (auto& flavor : it.flavors)
                if (flavor.type == type) return &flavor;
    return nullptr;
}

} // namespace

OpaqueDragRef::~OpaqueDragRef() {
    if (image != nullptr) CGImageRelease(image);
}

OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                            Size size, UInt32 dataOffset) {
    if (drag == nullptr) return badDragRefErr;
    // Null data with size 0 passes and still marks the flavor as having data.
    if (size < 0 || (size > 0 && data == nullptr)) return paramErr;
    OpaqueDragRef::Flavor* flavor = FindFlavor(drag, item, type);
    if (flavor == nullptr) return cantGetFlavorErr;
    if (!flavor->hasData) flavor->data.clear();
    const size_t end = size_t(dataOffset) + size_t(size);
    // The bytes only grow here: 4 bytes at offset 6 over a flavor of 3 make 10, bytes 3 to 5 being
    // zero, while a shorter write at offset 0 leaves the old tail.
    if (flavor->data.size() < end) flavor->data.resize(end);
    if (size > 0) std::memcpy(flavor->data.data() + dataOffset, data, size_t(size));
    flavor->hasData = true;
    return noErr;
}

OSErr SetDragSendProc(DragRef drag, DragSendDataUPP proc, void* refCon) {
    if (drag == nullptr) return badDragRefErr;
    drag->sendProc = proc;
    drag->sendRefCon = refCon;
    return noErr;
}

OSErr SetDragInputProc(DragRef drag, DragInputUPP proc, void* refCon) {
    if (drag == nullptr) return badDragRefErr;
    drag->inputProc = proc;
    drag->inputRefCon = refCon;
    return noErr;
}

OSErr GetDragOrigin(DragRef drag, Point* initialMouse) {
    if (drag == nullptr) return badDragRefErr;
    if (initialMouse != nullptr) *initialMouse = drag->origin;
    return noErr;
}

OSErr SetDragImageWithCGImage(DragRef drag, CGImageRef image, const CGPoint* imageOffsetPt,
                              DragImageFlags) {
    if (drag == nullptr) return badDragRefErr;
    if (image == nullptr || imageOffsetPt == nullptr) return paramErr;
    // Retained before the old image is released, so that setting the same image again cannot free
    // it in between.
    CGImageRetain(image);
    if (drag->image != nullptr) CGImageRelease(drag->image);
    drag->image = image;
    // The vertical part goes first; lround takes halves away from zero, so 2.5 becomes 3 and -2.5
    // becomes -3.
    drag->imageOffset = {SInt16(std::lround(imageOffsetPt->y)),
                         SInt16(std::lround(imageOffsetPt->x))};
    return noErr;
}

bool DragTargetIsSenderOnly(DragRef drag, DragItemRef item, const std::string& target) {
    FlavorType type = 0;
    if (drag == nullptr || !DragFlavorOfTarget(target, type)) return false;
    const OpaqueDragRef::Flavor* flavor = FindFlavor(drag, item, type);
    return flavor != nullptr && (flavor->flags & flavorSenderOnly) != 0;
}

// The outer drag is saved before the body replaces it, so nested trackings must end in reverse
// order for sSending to come back right.
DragSendSide::Tracking::Tracking(DragRef drag, Point origin) : mPrevious(sSending) {
    drag->origin = origin;
    sSending = drag;
}

DragSendSide::Tracking::~Tracking() {
    sSending = mPrevious;
}

Point DragSendSide::InputMouse(DragRef drag, Point mouse) {
    if (drag == nullptr || !drag->own || sSending == nullptr || sSending->inputProc == nullptr)
        return mouse;
    // The procedure works on copies: when it fails, its half-made changes are dropped, and what it
    // does to the modifiers goes no further in either case.
    Point changed = mouse;
    SInt16 modifiers = SInt16(DragGtkSide::CurrentModifiers());
    if (sSending->inputProc(&changed, &modifiers, sSending->inputRefCon, sSending) != noErr)
        return mouse;
    return changed;
}

// Runs the send procedure only for a flavor still without data. Its noErr is not enough: it must
// also have stored the bytes through SetDragItemFlavorData, which sets hasData. The flavor is
// looked up again afterwards, as the procedure may have changed the record.
bool DragSendSide::EnsureData(DragRef drag, DragItemRef item, FlavorType type) {
    OpaqueDragRef::Flavor* flavor = FindFlavor(drag, item, type);
    if (flavor == nullptr) return false;
    if (!flavor->hasData && drag->sendProc != nullptr &&
        drag->sendProc(type, drag->sendRefCon, item, drag) == noErr)
        flavor = FindFlavor(drag, item, type);
    return flavor != nullptr && flavor->hasData;
}
