#pragma once
// The perspective effect: each letter extruded towards a vanishing point in stages that shrink
// and may twist, one pass a stage from the farthest to the face. The stages are drawn as solid
// sides, as outlined copies, or as outlined copies with zoom lines.

#include "Drawlib/v_perspective_stages.h"
#include "Drawlib/v_side_array.h"

struct DrawingData;
struct MappingData;
struct Typemessage;

UInt16 PerspectiveDoLevelFunction(const Typemessage* old);
UInt16 PerspectiveBoundsFunction(Rect* rect);
UInt16 SetPerspectiveParameters();
UInt16 PreDrawPerspective();
UInt16 DrawPerspectiveCell(DrawingData* data);

// Whether the cell's stages from..to show.
bool PerspectiveThingInBounds(const MappingData* mapping, UInt16 from, UInt16 to);
// Lines from the letter's corners at the stage to the same corners of the polylist as scaled.
UInt16 DrawZoomLines(UInt16 stage, UInt32 colour);
// The sides between stage k - 1 and stage s, in one colour.
UInt16 DrawSolidPerspectiveSides(UInt16 k, UInt16 s);
// The edge from vertex i to vertex j faces the vanishing point.
bool PerspectiveSegmentVisible(SInt16 i, SInt16 j);
// The side between stage k - 1 and stage s into the polylist, running into the vanishing point
// when the last stage has no depth. 16 when the polylist is full.
UInt16 BuildPerspectiveSidePolylist(const Side* side, UInt16 k, UInt16 s);
