#pragma once
// The block effect: each letter extruded along the layer offset, in two passes. The first paints
// the sides of the extrusion that face the viewer, behind ones first, in one colour or graded in
// stages, framed and edged with lines where the outline turns sharply; the second the faces.

#include "Drawlib/v_side_array.h"

struct DrawingData;
struct Typemessage;

UInt16 BlockDoLevelFunction(const Typemessage* old);
// The outline diameter when the face frame or the side frame shows, else 0.
UInt16 SetBlockParameters();
UInt16 PreDrawBlock();
UInt16 DrawBlockCell(DrawingData* data);

// In the turned frame of a letter, where the extrusion runs towards growing y: the edge from
// vertex i to vertex j faces the viewer when its x does not increase.
bool BlockSegmentVisible(SInt16 i, SInt16 j);
// Draws every side of the side array in its order; the first error stops.
UInt16 DrawTheSideArray(DrawingData* data);
UInt16 DrawSide(Side* side, DrawingData* data);
// The side between two depths (the offset times the stages over the stage count) into the
// polylist: the side's vertices moved by (x0, y0), then back moved by (x1, y1). 16 when the
// polylist is full.
UInt16 BuildSidePolylist(const Side* side, SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
// Lines along the extrusion from the corners where the side turns by more than about 70 degrees.
UInt16 DrawLinesAtHarshAngles(const Side* side, DrawingData* data);
