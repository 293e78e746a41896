#pragma once
// Dragging a grab handle: the edit of the placement that brings the handle to the mouse. Each
// step edits the placement as it was at mouse-down; the metrics carry the rotation and slant
// handles' reach and the rotation handle's offset from one step to the next.
//
// Handle 9 turns the placement (snapping to 90 or, constrained, 45 degrees), handle 10 slants a
// frame or moves an arc, handle 8 moves, and the corners and edge middles resize, keeping the
// opposite corner or edge in place unless the resize is about the centre. Handles outside 0 to
// 10 change nothing.

#include "Drawlib/d_grab.h"
#include "Drawlib/d_types.h"

// Applies a drag of the handle to the mouse position (x, y).
void DragGrabEditPlacement(Placement* p, GrabMetrics* metrics, SInt16 x, SInt16 y, SInt16 handle);

// A corner or edge-middle drag by (dx, dy) from the pivot, for a frame and for an arc.
void DragParaPlacement(Placement* p, const GrabMetrics& metrics, SInt16 dx, SInt16 dy,
                       SInt16 handle);
void DragArcPlacement(Placement* p, const GrabMetrics& metrics, SInt16 dx, SInt16 dy,
                      SInt16 handle);

// The same in handle terms. Frame: a and b move the dragged vertical and horizontal edges (right
// and down positive). Arc: a is the change of the dragged end's angle, b that of its edge's
// radius.
void GrabParaPlacement(Placement* p, const GrabMetrics& metrics, SInt16 a, SInt16 b, SInt16 handle);
void GrabArcPlacement(Placement* p, const GrabMetrics& metrics, SInt16 a, SInt16 b, SInt16 handle);
