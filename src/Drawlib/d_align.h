#pragma once
// Aligning one placement to another by edges, centres or sizes.

#include "Drawlib/d_types.h"

// Alignment code, per placement: high nibble horizontal (0x00 left, 0x10 centre, 0x20 right,
// 0x30..0x50 same width), low nibble vertical (0 top, 1 centre, 2 bottom, 3 or 4 same height).
// Alignism: the edges the code names as they lie on the page once the placement's turn is
// taken into account; no edge bit in a direction means centres.
enum : UInt8 {
    kAlignismLeft = 0x01,
    kAlignismRight = 0x02,
    kAlignismSameWidth = 0x04,
    kAlignismTop = 0x10,
    kAlignismBottom = 0x20,
    kAlignismSameHeight = 0x40,
};

// Directions of AlignPlacement.
enum : UInt16 {
    kAlignHorizontally = 1,
    kAlignVertically = 2,
};

UInt8 GetAlignism(const Placement& p, UInt8 code);
// Moves (and sizes) p to q in the given directions.
void AlignPlacement(Placement* p, UInt8 code, const Placement& q, UInt8 qCode, UInt16 directions);
