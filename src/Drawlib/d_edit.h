#pragma once
// Edits of a placement that no grab handle drives: build from a rectangle, scale, fit, bring to
// a proportion, resize with anchored edges, change between frame and arc, and complement. Each
// edit changes the record in place and leaves it valid (ValidatePlacement).

#include "Drawlib/d_types.h"

// Resize mode: the low nibble says how the breadth changes, the high nibble the length, each
// relative to the placement's own turned frame (for an arc the outer edge is the top and the
// arc's start the left; a widdershins arc exchanges the two anchored edges).
enum : UInt8 {
    kResizeKeepTop = 0x00,
    kResizeKeepMiddle = 0x01,
    kResizeKeepBottom = 0x02,
    kResizeKeepBreadth = 0x03,
    kResizeKeepLeft = 0x00,
    kResizeKeepCenter = 0x10,
    kResizeKeepRight = 0x20,
    kResizeKeepLength = 0x30,
};

// A frame filling the rectangle, its length the rectangle's width over the stretch.
void BuildRectanglePlacement(Placement* p, const Rect& r, UInt16 stretch);
// Length and breadth scaled by numerator / denominator; an arc keeps its span.
void ScalePlacement(Placement* p, UInt16 numerator, UInt16 denominator);
// The largest proportional size whose bounding rectangle fits, centred in the rectangle.
void FitPlacementToRectangle(Placement* p, const Rect& r);
// Shortens one side to bring length : breadth to widthRatio : heightRatio, then resizes.
void ProportionPlacement(Placement* p, UInt16 widthRatio, UInt16 heightRatio, UInt8 resizeMode);
void ResizePlacement(Placement* p, UInt16 newLength, UInt16 newBreadth, UInt8 resizeMode);
// Converts between frame and arc keeping the centre; between the arc types only the type changes.
void ChangePlacementType(Placement* p, UInt8 newType);
// An arc flips to the other side of its circle; a frame near a diagonal is mirrored, any other
// frame moves to the next line below.
void ComplementPlacement(Placement* p);
