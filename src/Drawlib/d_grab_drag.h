#pragma once
// A drag of one grab handle, driven by the window's mouse tracker one position at a time:
// begin on the press, move on each motion, end on the release. Each step edits the placement as
// it was at the press, so rounding does not gather over the drag; the caller shows and keeps
// `current`. A position equal to the last one seen edits nothing, so a press and release
// without motion leaves the placement as it was.

#include "Drawlib/d_grab.h"
#include "Drawlib/d_types.h"

struct PlacementGrabDrag {
    Placement original;   // as at the press
    Placement current;    // the edit for the last position
    GrabMetrics* metrics; // the caller's, updated by the drag
    SInt16 handle;        // kNoGrab: no handle was hit, or the drag has ended
    APoint last;          // the last position seen
};

// Locates the handle under the press; returns it, or kNoGrab when there is none (the later
// steps then change nothing).
SInt16 BeginPlacementGrabDrag(PlacementGrabDrag* drag, const Placement& p, GrabMetrics* metrics,
                              SInt16 x, SInt16 y);
// 1 when the position is new and `current` was edited again, else 0.
SInt16 MovePlacementGrabDrag(PlacementGrabDrag* drag, SInt16 x, SInt16 y);
// The last move; afterwards the drag changes nothing more.
SInt16 EndPlacementGrabDrag(PlacementGrabDrag* drag, SInt16 x, SInt16 y);
