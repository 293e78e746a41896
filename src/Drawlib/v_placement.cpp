/*
 * Wraps the placement functions for outside callers. Each entry copies the caller's placement,
 * works on the copy between VextypeEnter and VextypeExit, and hands results back only when the
 * enter answered 0. VextypeExit runs on both paths and supplies the return value.
 */
#include "Drawlib/v_placement.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_layout_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_rectmap.h"
#include "Drawlib/v_entry.h"

// On a failed enter inside keeps its old value, so the result code must be checked before it is
// read.
UInt16 VextypePointInPlacement(UInt8* inside, const Placement* placement, SInt16 x, SInt16 y) {
    Placement copy = *placement;
    if (VextypeEnter(&copy) == 0) *inside = UInt8(PointInPlacement(copy, APoint{x, y}));
    return VextypeExit();
}

UInt16 VextypeMapPlacement(Placement* placement, const Rect* source, const Rotangle* target) {
    Placement copy = *placement;
    if (VextypeEnter(&copy) == 0) {
        RotangleMap(&copy, copy, *source, *target);
        *placement = copy;
    }
    return VextypeExit();
}

UInt16 VextypeLayoutEditPlacement(Placement* placement, UInt16* value, UInt16 oldWidth,
                                  UInt16 oldHeight, UInt16 newWidth, UInt16 newHeight,
                                  SInt16 mode) {
    Placement copy = *placement;
    // The 0 merely fills the copy when no value is given; LayoutEditPlacement then receives a null
    // pointer instead.
    UInt16 valueCopy = value != nullptr ? *value : 0;
    if (VextypeEnter(&copy) == 0) {
        LayoutEditPlacement(&copy, value != nullptr ? &valueCopy : nullptr, oldWidth, oldHeight,
                            newWidth, newHeight, mode);
        *placement = copy;
        if (value != nullptr) *value = valueCopy;
    }
    return VextypeExit();
}

UInt16 VextypeProportionPlacement(Placement* placement, UInt16 width, UInt16 height, UInt8 mode) {
    Placement copy = *placement;
    if (VextypeEnter(&copy) == 0) {
        ProportionPlacement(&copy, width, height, mode);
        *placement = copy;
    }
    return VextypeExit();
}
