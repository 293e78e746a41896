#pragma once
// Side arrays of the extruded effects: each polygon of a letter's polylist split into sides,
// the longest chains of consecutive edges that a visibility test accepts (the edges that face
// the extrusion), and the sides ordered so that the ones behind come first.
//
// The sides follow the wrap table's links (vectorWorkspace.wrap) over the current polylist, the
// walk turning clockwise on the screen (TurnWrapTableClockwise); the comparison of two sides
// reads the current polylist's coordinates as unsigned values.

#include "Platform/Core/MacTypes.h"

// A side runs from startVertex along the next links to endVertex; a side whose two ends are
// equal runs once round its whole polygon.
struct Side {
    SInt16 startVertex;
    SInt16 endVertex;
};

constexpr UInt16 kSideArrayLimit = 96;

extern Side theSideArray[kSideArrayLimit];
extern UInt16 theSideCount;

// True when the edge from vertex e to its next vertex f faces the extrusion.
using SegmentVisibleFunction = bool (*)(SInt16 e, SInt16 f);

// Fills the side array from the current polylist's polygons. A wrap table whose links leave
// the polylist ends the walk there.
void BuildTheSideArray(SegmentVisibleFunction visible);
// Appends a side; nothing when the array is full.
void AddToTheSideArray(SInt16 start, SInt16 end);
// Orders the sides from back to front, for sides whose x does not increase along them and an
// extrusion towards growing y.
void SortTheSideArray();

// Negative when the first side lies behind the second, positive when in front, 0 when they do
// not overlap in x.
SInt16 CompareSides(const Side& first, const Side& second);
// The y of the segment i-j at the x of point k, less the y of k; -1 or 1 when the segment lies
// wholly above or below k.
SInt16 CompareSegmentToPoint(SInt16 i, SInt16 j, SInt16 k);

// The vertices of a side of a polylist of n vertices into out (room for n + 1): from its first
// along the next links to its last, or backwards from its last along the previous links to its
// first; both ends included, so a side round a whole polygon gives its first vertex twice.
// Their number; 0 when the links leave the n vertices.
UInt16 SideVertices(const Side& side, bool backwards, UInt16 n, SInt16* out);

void ResetSideArray();
