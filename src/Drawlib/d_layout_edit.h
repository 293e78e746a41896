#pragma once
// Edits that follow a change of the surroundings: of the containing frame's size (layout), of a
// group's frame, or of another placement (likewise), and the turn about a point. Each leaves the
// placement valid.

#include "Drawlib/d_types.h"

// Layout modes.
enum : SInt16 {
    kLayoutMoveOnly = 0,
    kLayoutMoveProportional = 1,
    kLayoutMoveFollowing = 2,
    kLayoutResizeProportional = 3,
    kLayoutResizeFollowing = 4,
};

// Follows the containing frame from oldWidth x oldHeight to newWidth x newHeight. The extra
// value (a point size, for example), when given, scales with the size.
void LayoutEditPlacement(Placement* p, UInt16* extra, UInt16 oldWidth, UInt16 oldHeight,
                         UInt16 newWidth, UInt16 newHeight, SInt16 mode);
// The size part of a layout edit.
void LayoutResizePlacement(Placement* p, UInt16* extra, UInt16 oldWidth, UInt16 oldHeight,
                           UInt16 newWidth, UInt16 newHeight, SInt16 mode);
// Scales by numerator / denominator about (px, py), then turns by the angle about it.
void PivotEditPlacement(Placement* p, UInt16 numerator, UInt16 denominator, UInt16 angle, SInt16 px,
                        SInt16 py);
// Follows the group's frame from oldFrame to newFrame.
void GroupEditPlacement(Placement* p, UInt16* extra, const Placement& oldFrame,
                        const Placement& newFrame, SInt16 mode);
// Applies to the placement the change that turned before into after.
void LikewiseEditPlacement(Placement* p, const Placement& before, const Placement& after);
