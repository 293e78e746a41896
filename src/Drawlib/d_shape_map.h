#pragma once
// Bending design-square points by the current warp shape.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"

// Moves each point's y between the shape's top and bottom at the point's place across the
// range; x is not changed. Points of a range that reaches past the square take the warp of its
// right edge.
void ShapeMap(UInt16* xs, UInt16* ys, UInt16 count, const MappingRange& range,
              const ShapeTable& table);
// Applies the current shape to the outline, after which the range's vertical part has been
// used up (top 0, height the whole square); without an outline the range is adjusted instead.
void ShapeMapOutline(Outline* outline, MappingRange* range);
// Replaces the range's top and height by the vertical extent the shape gives the columns of the
// range.
void AdjustMappingRange(MappingRange* range, const ShapeTable& table);
