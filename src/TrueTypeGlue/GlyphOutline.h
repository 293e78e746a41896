#pragma once
// A TrueType glyph's outline: its contours as end points and its points as on-curve flags and
// coordinates, each list in a relocatable block that the record owns, and the operations on
// such records. After reading, coordinates are whole font units with y upwards, the origin is
// (0, 0) and the advance is the 'hmtx' advance width.
//
// A record copied as a whole shares its blocks with the original; only one of them may kill it.

#include "TrueTypeGlue/PolyFont.h"

struct GlyphOutline {
    SInt32 contourCount;
    SInt32 pointCount;
    SInt32 originX, originY;
    SInt32 advanceX, advanceY;
    Handle endPoints; // contourCount UInt16: each contour's last point
    Handle onCurve;   // pointCount UInt8: 1 on the curve, 0 a quadratic control point
    Handle xCoords;   // pointCount SInt32
    Handle yCoords;   // pointCount SInt32
};

// Rows multiply x, y and 1; columns give x, y (16.16) and the perspective divisor (its first
// two entries 2.30).
using GlyphMatrix = Fixed[3][3];

// Counts 0 and four empty blocks: 0, or kSfntResizeFailed (and no blocks) when memory is short.
SInt32 InitGlyphOutline(GlyphOutline* outline);
// Disposes of the four blocks: 0.
SInt32 KillGlyphOutline(GlyphOutline* outline);
void LockGlyphOutline(GlyphOutline* outline);
void UnlockGlyphOutline(GlyphOutline* outline);

// Adds (dx, dy) to every point and to the origin.
void MoveGlyphOutline(GlyphOutline* outline, SInt32 dx, SInt32 dy);
// Moves the outline so that its origin is (x, y).
void MoveToGlyphOutline(GlyphOutline* outline, SInt32 x, SInt32 y);
// Multiplies x, the origin's x and the advance's x by sx (16.16), and y likewise by sy.
void ScaleGlyphOutline(GlyphOutline* outline, Fixed sx, Fixed sy);

// The identity with all three diagonal entries 1.0 in 16.16.
void InitMatrix(GlyphMatrix matrix);
// The identity with the last diagonal entry 1.0 in 2.30.
void MakeIdentityMatrix(GlyphMatrix matrix);
// Maps every point through the matrix, less the origin; the origin stays.
void MapGlyphOutline(GlyphOutline* outline, const GlyphMatrix matrix);

// Grows the destination by the source's size and copies the source after its old end; the
// Memory Manager's result (the destination unchanged on failure).
OSErr AppendHandle(Handle destination, Handle source);
// Appends the source's contours and points: 0, or kSfntResizeFailed with the destination
// unchanged.
SInt32 AppendGlyphOutline(GlyphOutline* destination, const GlyphOutline* source);

// Reads the glyph into the outline, resizing its blocks: 0, kSfntTableMissing ('head', 'hhea'
// or 'hmtx' missing), kSfntResizeFailed, kSfntBadGlyphData or kSfntGlyphNotLocated. A composite
// glyph's components are read, scaled and placed as the glyph says; one that cannot be read,
// refers back to a glyph being read or nests too deep fails the glyph. On failure the outline is
// left empty. The matrix is not applied (MapGlyphOutline does that) and may be null.
SInt32 GetGlyphOutline(Handle font, SInt32 glyph, GlyphOutline* outline, const GlyphMatrix matrix);
// The same through the Font Manager.
SInt32 GetGlyphOutlineFM(const PolyFont& font, SInt32 glyph, GlyphOutline* outline,
                         const GlyphMatrix matrix);
