#pragma once
// Handing a mapped path or polylist to the current device. A device that takes paths
// (DrawPathQuery nonzero) gets move-to, line, curve and close commands between DrawPathStart and
// DrawPathStop; any other device gets the polylist to fill and frame, and open lines as one
// polyline. Colours come as a ColorPair (fill, frame; 0 none) and the brush as a packed brush
// size (d_bounds.h).
//
// Device results other than 0 are passed up unchanged; a pair of two zero colours, a null pair
// or an empty polylist draws nothing and gives 0.

#include "Drawlib/d_device.h"
#include "Drawlib/d_polylist_map.h"

// 1 when the mapping bends no straight line and the device takes curves, so that the path can
// go to it as it is.
UInt16 DoMapThePath();
// Draws the path outline mapped by the data: as a path where DoMapThePath allows, else flattened
// into the polylist first. With no pair the polylist is built and mapped but not drawn.
SInt16 DoThePath(const MappingData* data, const ColorPair* colors, UInt32 brush);
// Maps the polylist by the data and draws it.
SInt16 DoThePolylist(const MappingData* data, const ColorPair* colors, UInt32 brush);
// Draws the mapped polylist. 2 when its counts run past its vertices.
SInt16 DrawThePolylist(const ColorPair* colors, UInt32 brush);
// Draws the mapped path outline's commands as a path.
SInt16 DrawThePath(const ColorPair* colors, UInt32 brush);
// Each polygon (counts ended by 0) as a move-to and lines, closed when closeFlag is nonzero,
// between DrawPathStart (given closeFlag as its path code) and DrawPathStop.
SInt16 DrawPolylistAsPath(const ColorPair* colors, UInt32 brush, const SInt16* xs, const SInt16* ys,
                          const UInt16* counts, UInt16 closeFlag);
// An open line through n points in the frame colour.
SInt16 DrawPolylineOrPath(const SInt16* xs, const SInt16* ys, UInt16 n, UInt32 color, UInt32 brush);
// Draws vectorPlacement's box inset by the given design-square units, with a round brush of the
// diameter. 2 without a placement.
SInt16 DoRectanglePolylist(UInt16 insetX, UInt16 insetY, const ColorPair* colors, UInt16 brush);

// True when the polylist's polygon counts end within its count area and take no more vertices
// than it holds; gives the number of points and of polygons.
bool PolylistIsSound(const Outline& polylist, UInt32* points, UInt16* polygons);
