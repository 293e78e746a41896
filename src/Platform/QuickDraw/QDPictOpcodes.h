#pragma once
// The opcodes of PICT version 2 that the picture codec writes and reads by name. Shape opcodes
// come in groups of five (frame, paint, erase, invert, fill) after their base; the "same" form
// of each group is its base + 8. For the QuickDraw layer's own code.

#include "Platform/Core/MacTypes.h"

namespace PictOp {

enum : UInt16 {
    nop = 0x0000,
    clip = 0x0001,
    bkPat = 0x0002,
    txFont = 0x0003,
    txFace = 0x0004,
    txMode = 0x0005,
    spExtra = 0x0006,
    pnSize = 0x0007,
    pnMode = 0x0008,
    pnPat = 0x0009,
    fillPat = 0x000A,
    ovSize = 0x000B,
    origin = 0x000C,
    txSize = 0x000D,
    fgColor = 0x000E,
    bkColor = 0x000F,
    txRatio = 0x0010,
    version = 0x0011,
    bkPixPat = 0x0012,
    pnPixPat = 0x0013,
    fillPixPat = 0x0014,
    pnLocHFrac = 0x0015,
    chExtra = 0x0016,
    rgbFgCol = 0x001A,
    rgbBkCol = 0x001B,
    hiliteMode = 0x001C,
    hiliteColor = 0x001D,
    defHilite = 0x001E,
    opColor = 0x001F,
    line = 0x0020,
    lineFrom = 0x0021,
    shortLine = 0x0022,
    shortLineFrom = 0x0023,
    longText = 0x0028,
    dhText = 0x0029,
    dvText = 0x002A,
    dhdvText = 0x002B,
    fontName = 0x002C,
    rect = 0x0030,
    rRect = 0x0040,
    oval = 0x0050,
    arc = 0x0060,
    poly = 0x0070,
    rgn = 0x0080,
    bitsRect = 0x0090,
    bitsRgn = 0x0091,
    packBitsRect = 0x0098,
    packBitsRgn = 0x0099,
    directBitsRect = 0x009A,
    directBitsRgn = 0x009B,
    shortComment = 0x00A0,
    longComment = 0x00A1,
    endPic = 0x00FF,
    version2 = 0x02FF,
    headerOp = 0x0C00,
};

constexpr UInt16 kSameShape = 8;

} // namespace PictOp

// Fixed-point resolution of 72 dots per inch.
constexpr Fixed kPict72dpi = 72 << 16;
