#pragma once
// The grab handles of a placement: where its eleven handles are and which one lies under a
// point. Handle positions come from the design square mapped through the placement, so they use
// the module-wide placement map.

#include "Drawlib/d_types.h"

// Kept by the caller for each pane across drags and drawings.
struct GrabMetrics {
    SInt16 rotateReach;  // rotation handle's distance from the pivot, 8.8 of the reference's
    SInt16 slantReach;   // slant handle's distance from handle 6, 8.8 of handle 1's
    UInt16 rotateOffset; // turn of the rotation handle about the pivot beyond the angle
    UInt16 handleWidth;  // a handle's square
    UInt16 handleHeight;
    UInt16 showMask;        // bit i: handle i is drawn and can be hit; see the switches below
    UInt16 hiliteMask;      // bit i goes with handle i to DrawGrabHandle
    UInt16 grid;            // drag grid (1 = none), also the smallest size a resize leaves
    UInt32 constrain;       // proportions, 45-degree steps, one axis; stored as 1 by a drag
    UInt32 snapRightAngles; // rotation in 90-degree steps
    UInt32 fromCentre;      // resizing symmetric about the centre
    SInt16 grabDX;          // mouse offset from the handle's centre when it was located
    SInt16 grabDY;
};
static_assert(sizeof(GrabMetrics) == 32);
static_assert(offsetof(GrabMetrics, constrain) == 16);
static_assert(offsetof(GrabMetrics, grabDX) == 28);

// Handle indexes.
enum : SInt16 {
    kGrabTopLeft = 0,
    kGrabTopRight = 1,
    kGrabBottomLeft = 2,
    kGrabBottomRight = 3,
    kGrabLeftMiddle = 4,
    kGrabTopMiddle = 5,
    kGrabRightMiddle = 6,
    kGrabBottomMiddle = 7,
    kGrabPivot = 8,
    kGrabRotate = 9,
    kGrabSlant = 10, // the centre handle of an arc
    kGrabHandleCount = 11,
    kNoGrab = -1,
};

// showMask switches beyond the handle bits.
enum : UInt16 {
    kShowArcRotateLine = 0x0100, // an arc's line from the pivot to the rotation handle
    kShowRotateLine = 0x0200,    // that line for any placement
    kShowHandleOutline = 0x0400, // a frame's outline as a polygon through the handles
    kShowOutline = 0x8000,       // the placement's outline
};

// The order in which overlapping handles are hit: the first wins.
extern const SInt16 locateHandleArray[kGrabHandleCount];

// Fills the eleven handle positions; returns 11.
SInt16 PlacementGrabCoordinates(SInt16 xs[kGrabHandleCount], SInt16 ys[kGrabHandleCount],
                                const Placement& p, const GrabMetrics& metrics);
SInt16 GetPlacementGrabs(APoint points[kGrabHandleCount], const Placement& p,
                         const GrabMetrics& metrics);

// The square of a handle centred on (x, y): left = x - (width - 1) / 2, right = left + width,
// top and bottom alike.
void GrabHandleRect(Rect* r, SInt16 x, SInt16 y, const GrabMetrics& metrics);

// The shown handle under the point, first in the locate order, or -1. A hit records the point's
// offset from the handle's centre in grabDX and grabDY.
SInt16 LocatePlacementGrab(const Placement& p, GrabMetrics* metrics, SInt16 x, SInt16 y);
