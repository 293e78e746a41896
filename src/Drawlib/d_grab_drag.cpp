/*
 * Carries one handle drag from press to release in a PlacementGrabDrag, whose handle field decides
 * whether later steps do anything.
 */
#include "Drawlib/d_grab_drag.h"

#include "Drawlib/d_grab_edit.h"

SInt16 BeginPlacementGrabDrag(PlacementGrabDrag* drag, const Placement& p, GrabMetrics* metrics,
                              SInt16 x, SInt16 y) {
    drag->original = p;
    drag->current = p;
    drag->metrics = metrics;
    drag->last = {x, y};
    drag->handle = LocatePlacementGrab(p, metrics, x, y);
    return drag->handle;
}

SInt16 MovePlacementGrabDrag(PlacementGrabDrag* drag, SInt16 x, SInt16 y) {
    if (drag->handle == kNoGrab) return 0;
    if (x == drag->last.x && y == drag->last.y) return 0;
    drag->last = {x, y};
    // Restarts from the press, but the metrics are not reset, so reach changes carry over between
    // steps.
    drag->current = drag->original;
    DragGrabEditPlacement(&drag->current, drag->metrics, x, y, drag->handle);
    return 1;
}

SInt16 EndPlacementGrabDrag(PlacementGrabDrag* drag, SInt16 x, SInt16 y) {
    SInt16 edited = MovePlacementGrabDrag(drag, x, y);
    // Cleared after the final move, which would otherwise return early.
    drag->handle = kNoGrab;
    return edited;
}
