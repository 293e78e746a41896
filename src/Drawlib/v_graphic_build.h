#pragma once
// The writer of the library's own vector format (v_vexgraphic.h) into a caller's block, one
// graphic at a time from GraphicOpen to GraphicClose. Points come in the caller's units,
// stored as fractions of the frame that the origin and extents set (d_path.h).
//
// Results: 0; 7 when no graphic is being built; 15 while a message is open or another graphic
// is being built; 6 for too many colour entries, sets or items, or when the block is full (the
// build then ends); 13 for a block too small for the header; the path builder's codes.

#include "Drawlib/d_types.h"
#include "Platform/Core/MacTypes.h"

// One of the colour entries stored after the header; readers skip them.
struct GraphicRgbFormat {
    UInt8 red, green, blue, flags;
};
static_assert(sizeof(GraphicRgbFormat) == 4);

extern UInt8* buildGraphicBlock;
extern UInt16 buildGraphicBytes;
extern UInt16 buildGraphicOffset; // the write position, 0 while nothing is being built
extern UInt8 buildGraphicHeader[14];

// names: colorSetCount zero-terminated names one after the other.
UInt16 GraphicOpen(void* block, UInt16 blockSize, UInt16 colourEntryCount,
                   const GraphicRgbFormat* colourEntries, UInt16 colorSetCount, const char* names,
                   SInt16 originX, SInt16 originY, SInt16 extentX, SInt16 extentY);
UInt16 GraphicSetOrigin(SInt16 x, SInt16 y);
// The header's width and height keep the largest magnitudes given.
UInt16 GraphicSetExtents(SInt16 x, SInt16 y);

UInt16 GraphicItemOpen();
UInt16 GraphicMoveTo(SInt16 x, SInt16 y);
UInt16 GraphicLineTo(SInt16 x, SInt16 y);
UInt16 GraphicCurveTo(SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, SInt16 x3, SInt16 y3);
// An arc about (x, y) with the radii and the start and end angles of BuildPathArcTo.
UInt16 GraphicArcTo(SInt16 x, SInt16 y, UInt16 radiusX, UInt16 radiusY, UInt16 startAngle,
                    UInt16 endAngle);
// A contour through the points: a move to the first and lines to the others, lineFlags the
// lines' tolerance.
UInt16 GraphicPolygon(const APoint* points, UInt16 count, UInt16 lineFlags);
// Writes the item: flags 1 filled, 2 framed, 4 closed contours; colours hold a (fill, frame) pair
// per colour set. An item of fewer than 2 points or neither filled nor framed is left out (0).
UInt16 GraphicItemClose(UInt8 itemFlags, UInt16 frameWidth, const UInt8* colours);
// The same with 32-bit colour references: 0 none, 0x01000000 + n palette number n, else red,
// green and blue in the low three bytes (red lowest). count references are given; the pairs of
// sets beyond them have no colour.
UInt16 ColorrefGraphicItemClose(UInt8 itemFlags, UInt16 frameWidth, const UInt32* colours,
                                SInt16 count);
// Writes the header, with the given width and height where the extents left them 0, ends the
// build and gives the graphic's length; 0 when none was being built.
UInt16 GraphicClose(SInt16 width, SInt16 height);

// Writes the builder outline's points at the position, 3 bytes each.
void StoreVexPathVertices(UInt16 position);

// Drops a graphic being built, as at start-up.
void ResetGraphicBuilder();
