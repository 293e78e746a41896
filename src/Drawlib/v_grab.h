#pragma once
// The entry functions of grab handles and of the outlines drawn while objects are edited: each
// works on copies of the caller's placement and grab metrics within the entry frame. The
// drawings here are not the object's: they clear the abort function of the object filled last,
// so an outline is always drawn whole.

#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_grab.h"

// The handles, rotation line and outline the metrics show, in the colour; the outline is always
// shown.
UInt16 VextypeDrawGrabs(Handle device, VexoutType outputType, const Placement* placement,
                        const GrabMetrics* metrics, UInt32 color);
UInt16 VextypeCGDrawGrabs(Handle device, const Placement* placement, const GrabMetrics* metrics,
                          UInt32 color, CGContextRef context, Rect portRect);
// The eleven handle positions and their count.
UInt16 VextypeGetGrabs(UInt16* count, APoint points[kGrabHandleCount], const Placement* placement,
                       const GrabMetrics* metrics);
// The shown handle under (x, y), or -1. A hit's offset from the handle's centre is written back
// into the metrics, for the drag that follows.
UInt16 VextypeLocateGrab(SInt16* grab, const Placement* placement, GrabMetrics* metrics, SInt16 x,
                         SInt16 y);
// The edit that drags the handle to (x, y); placement and metrics are written back.
UInt16 VextypeGrabEditPlacement(Placement* placement, GrabMetrics* metrics, SInt16 grab, SInt16 x,
                                SInt16 y);
// The placement's outline in palette colour 16, grown by twice the grow value on each side
// (nothing when that is negative as 16 bits). DrawOpen's code ends the call.
UInt16 VextypeDrawPlacement(Handle device, VexoutType outputType, const Placement* placement,
                            UInt16 grow);
// One line from (x1, y1) to (x2, y2) as a path on the current device, in the colour with a round
// brush of the diameter.
UInt16 VextypeVectorLine(Handle device, SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, UInt32 color,
                         UInt16 brush);
