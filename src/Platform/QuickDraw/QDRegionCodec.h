#pragma once
// The region record in QuickDraw's own form, as pictures store it (big-endian): the record's size
// in bytes, its bounds, then, for a region that is not a rectangle, each row where pixels turn
// from outside to inside or back: the row, the columns of the changes and an end mark 0x7FFF;
// and a final end mark. For the QuickDraw layer's own code.

#include "Platform/QuickDraw/QDRegions.h"

#include <cstddef>
#include <vector>

// The region's record. A region whose record would pass the 16-bit size is recorded as its
// bounding rectangle, the most that form can say of it.
std::vector<UInt8> QDFlattenRegion(RgnHandle rgn);

// Reads one record from the bytes into rgn and gives its size in *used. False, rgn left empty,
// when the record is malformed (a size below the header, rows or columns out of order, a row
// with an odd number of changes, an outline left open) or runs past the bytes.
bool QDUnflattenRegion(const UInt8* data, size_t size, RgnHandle rgn, size_t* used);
