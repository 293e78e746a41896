/*
 * Gives callers the editing, mapping and measuring of placements. Most entries pass a lambda to
 * EditPlacementCopy, which enters, runs it on a copy, writes that back and exits; the lambdas
 * capture by reference, which holds because they run before that call returns. Entries whose
 * result is a point, a rectangle or a freshly built placement do the same steps themselves.
 */
#include "Drawlib/v_placement_edit.h"

#include "Drawlib/d_align.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_layout_edit.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_rectmap.h"
#include "Drawlib/v_placement_copy.h"

UInt16 VextypeLikewiseEditPlacement(Placement* target, const Placement* before,
                                    const Placement* after) {
    // Copied before the entry frame, so the edit reads neither record through the caller's
    // pointers.
    const Placement beforeCopy = *before;
    const Placement afterCopy = *after;
    return EditPlacementCopy(
        target, [&](Placement* copy) { LikewiseEditPlacement(copy, beforeCopy, afterCopy); });
}

UInt16 VextypeGroupEditPlacement(Placement* member, UInt16* value, const Placement* oldFrame,
                                 const Placement* newFrame, SInt16 mode) {
    const Placement oldCopy = *oldFrame;
    const Placement newCopy = *newFrame;
    UInt16 valueCopy = value != nullptr ? *value : 0;
    const UInt16 result = EditPlacementCopy(member, [&](Placement* copy) {
        GroupEditPlacement(copy, value != nullptr ? &valueCopy : nullptr, oldCopy, newCopy, mode);
    });
    // Written even when the enter failed; the lambda did not run then, so the caller gets back the
    // value it passed in.
    if (value != nullptr) *value = valueCopy;
    return result;
}

UInt16 VextypePivotEditPlacement(Placement* placement, UInt16 numerator, UInt16 denominator,
                                 UInt16 angle, SInt16 x, SInt16 y) {
    return EditPlacementCopy(placement, [&](Placement* copy) {
        PivotEditPlacement(copy, numerator, denominator, angle, x, y);
    });
}

// Has its own enter and exit because EditPlacementCopy handles only a Placement.
UInt16 VextypeMapPoint(APoint* point, const Rect* source, const Rect* destination) {
    APoint copy = *point;
    if (VextypeEnter(&copy) == 0) {
        RectangleCenterMapPoint(&copy, *source, *destination);
        *point = copy;
    }
    return VextypeExit();
}

UInt16 VextypeBoundPlacement(Rect* bounds, const Placement* placement) {
    const Placement copy = *placement;
    // The bounds are gathered here, so the caller's rectangle stays as it was if the enter fails.
    Rect result = {};
    if (VextypeEnter(&result) == 0) {
        BoundPlacement(&result, copy);
        *bounds = result;
    }
    return VextypeExit();
}

UInt16 VextypeScalePlacement(Placement* placement, UInt16 numerator, UInt16 denominator) {
    return EditPlacementCopy(
        placement, [&](Placement* copy) { ScalePlacement(copy, numerator, denominator); });
}

UInt16 VextypeResizePlacement(Placement* placement, UInt16 width, UInt16 height, UInt8 mode) {
    return EditPlacementCopy(placement,
                             [&](Placement* copy) { ResizePlacement(copy, width, height, mode); });
}

UInt16 VextypeAlignPlacement(Placement* placement, UInt8 code, UInt16, UInt16,
                             const Placement* reference, UInt8 referenceCode, UInt16, UInt16,
                             UInt16 directions) {
    const Placement referenceCopy = *reference;
    // Only the two codes and the directions go on to AlignPlacement; the unnamed parameters merely
    // hold their places in the signature.
    return EditPlacementCopy(placement, [&](Placement* copy) {
        AlignPlacement(copy, code, referenceCopy, referenceCode, directions);
    });
}

UInt16 VextypeCenterPlacement(Placement* placement, SInt16 x, SInt16 y) {
    return EditPlacementCopy(placement, [&](Placement* copy) {
        CenterPlacement(copy, APoint{x, y});
    });
}

UInt16 VextypeFitPlacementToRectangle(Placement* placement, const Rect* rect) {
    const Rect rectCopy = *rect;
    return EditPlacementCopy(placement,
                             [&](Placement* copy) { FitPlacementToRectangle(copy, rectCopy); });
}

UInt16 VextypeBuildRectanglePlacement(Placement* placement, const Rect* rect, UInt16 stretch) {
    const Rect rectCopy = *rect;
    // Starts from zeros, not from the caller's record, so the old contents of placement are never
    // read and need not be set.
    Placement fresh = {};
    if (VextypeEnter(&fresh) == 0) {
        BuildRectanglePlacement(&fresh, rectCopy, stretch);
        *placement = fresh;
    }
    return VextypeExit();
}

UInt16 VextypeChangePlacementType(Placement* placement, UInt8 type) {
    return EditPlacementCopy(placement, [&](Placement* copy) { ChangePlacementType(copy, type); });
}
