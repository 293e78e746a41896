#pragma once
// The strata effect: each letter filled with bands of the face colours, in one pass, and framed
// with the outline colour. An angle below 0x2000 gives upright bands across the letter, a larger
// one level bands down it. Flags 0x01 spreads the bands over the whole text block instead of
// each letter, 0x02 mirrors them about the middle, and 0x04 fits them to each letter's own ink
// and cuts them both ways.

#include "Drawlib/d_types.h"

struct DrawingData;
struct Typemessage;

enum : UInt8 {
    kStrataSpanText = 0x01,
    kStrataMirrored = 0x02,
    kStrataCutBothWays = 0x04,
};

// Where a cell's bands lie, in 8.8 chart units: the cell's origin, and the area the bands divide
// (its left and top, and how far it reaches across and down).
struct StrataData {
    SInt32 originX;
    SInt32 originY;
    SInt32 areaLeft;
    SInt32 areaTop;
    SInt32 widthSpan;
    SInt32 heightSpan;
};

// 0xFFFF when the number of bands changed; else the colour changes' level, at least a redraw
// of everything when the angle or the flags changed.
UInt16 StrataDoLevelFunction(const Typemessage* old);
// The letter in its bands, then its outline; drawn as the plain effect when all bands have one
// colour.
UInt16 DrawStrataCell(DrawingData* data);
// The band area of the cell; with kStrataCutBothWays it reads the letter's polylist.
void SetStrataData(StrataData* strata, const DrawingData* data);
// Draws bands first to last of the cell being drawn (drawingData) in the run's colour, unframed;
// strataData is the cell's StrataData. A colour walk's function (ColorsLoop).
UInt16 DrawStrataStages(UInt16 first, UInt16 last, UInt32* colours, void* strataData);
// Makes the polylist the part of the letter that bands first to last cover. The first run of
// bands that covers the whole letter keeps the letter's polylist as it is. 0, or 16 when the
// slice does not fit the polylist.
UInt16 BuildStrataPolylist(const DrawingData* data, const StrataData* strata, UInt16 first,
                           UInt16 last);
// A vertex sink that turns the vertex a quarter turn back (counterclockwise on the screen)
// before adding it: slices of a path turned clockwise come out upright.
SInt16 AddVertex90Counterclockwise(UInt16 x, UInt16 y);
