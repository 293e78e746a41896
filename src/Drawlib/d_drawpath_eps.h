#pragma once
// Drawing the paths that the PostScript interpreter's driver hands over: a point list with a
// kind per point, walked into the current device's path operations. The driver strokes with
// DrawPolyPathCmds and fills with DrawPolylistAsPathCmds.
//
// Both give 0, or 2, logged with the step that failed, when a device operation answers nonzero
// or the outline is malformed (more than 1800 points, a curve without its three points, no
// colour pair).

#include "Drawlib/d_device.h"

#include <cstddef>

constexpr UInt16 kEPSPointLimit = 1800;

// Point kinds.
enum : UInt8 {
    kEPSMoveTo = 0,
    kEPSLineTo = 1,
    kEPSCurvePoint = 2, // three consecutive points: two control points and the end point
};

struct EPSOutline {
    UInt16 count;
    UInt8 unused[7];
    UInt8 kinds[kEPSPointLimit];
    SInt16 xs[kEPSPointLimit]; // device coordinates
    SInt16 ys[kEPSPointLimit];
};
static_assert(offsetof(EPSOutline, kinds) == 9);
static_assert(offsetof(EPSOutline, xs) == 1810);
static_assert(offsetof(EPSOutline, ys) == 5410);
static_assert(sizeof(EPSOutline) == 9010);

// Strokes the outline in the colour; nothing for colour 0 or no points.
SInt16 DrawPolyPathCmds(const EPSOutline* outline, UInt32 color, UInt32 brush);
// Draws the outline with the caller's pair; nothing for no points.
SInt16 DrawPolylistAsPathCmds(const ColorPair* colors, UInt32 brush, const EPSOutline* outline);
