#pragma once
// Wrap tables: for each point of a polylist's closed contours the index of the next and of the
// previous point along its contour (vectorWorkspace.wrap), oriented so that walking "next" turns
// the same way for every outline. Contours whose counts run past the outline's points are cut
// at its last point.

#include "Drawlib/d_outline.h"

// Links the points in the outline's current orientation: a negative orientation walks next in
// index order, zero or positive against it.
void BuildTheWrapTable(Outline* outline);
// The same, first settling an orientation of 0 from the turn at the topmost point (signed
// coordinates): 1 when the tables as built turn the right way, else -1 and the tables rebuilt.
void BuildSafeWrapTable(Outline* outline);
// The same for outlines in unsigned design-square coordinates.
void BuildSafe64KWrapTable(Outline* outline);
