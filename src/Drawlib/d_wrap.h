#pragma once
// Wrap tables: for each point of a polylist's closed contours the index of the next and of the
// previous point along its contour (vectorWorkspace.wrap), oriented so that walking "next" turns
// the same way for every outline. Contours whose counts run past the outline's points are cut
// at its last point.

#include "Drawlib/d_outline.h"

// The direction (Arctan) from one point of the outline to another, in signed coordinates.
UInt16 VertexDirection(const Outline& outline, UInt16 from, UInt16 to);
// The number of points the tables link: those that the contour counts cover, within the
// outline's points.
UInt16 WrapTablePoints(const Outline& outline);
// Links the points in the outline's current orientation: a negative orientation walks next in
// index order, zero or positive against it.
void BuildTheWrapTable(Outline* outline);
// The same, first settling an orientation of 0 from the turn at the topmost point (signed
// coordinates): 1 when the tables as built turn the right way, else -1 and the tables rebuilt.
void BuildSafeWrapTable(Outline* outline);
// The same for outlines in unsigned design-square coordinates.
void BuildSafe64KWrapTable(Outline* outline);
// Exchanges the next and previous links of every point when walking "next" from the topmost
// point turns counterclockwise on the screen (y growing downwards), so that the walk turns
// clockwise; signed coordinates, or the unsigned ones of the design square. The outline's
// orientation is left as it was.
void TurnWrapTableClockwise(const Outline& outline, bool designSquare);
