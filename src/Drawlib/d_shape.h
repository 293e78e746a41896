#pragma once
// Warp shapes: the design square bent so that its top follows one edge curve and its bottom
// another. The current shape is kept as two tables sampled at 257 positions across the width:
// the top offset and the height at each, 0x8000 standing for the full height.

#include "Platform/Core/MacTypes.h"

// One edge in a frame 0x4000 wide and high, 0 at the top; control points may lie outside it.
// The control coordinates are stored in 32 bits and read as 16-bit values.
struct ShapeEdge {
    SInt16 leftHeight;
    SInt16 reserved1;
    SInt32 control1X;
    SInt32 control1Y;
    SInt32 control2X;
    SInt32 control2Y;
    SInt16 rightHeight;
    SInt16 reserved2;
};

// Shape flags; the low byte is nonzero when a shape is present. Edge kinds: 0 flat, 1 straight,
// 2 curve, 3 symmetric curve, more: curve. The bottom's kind 0 is flat at the bottom, 4 parallel
// to the top, 5 the top mirrored about the middle, 6 the top turned half a turn.
enum : UInt16 {
    kShapeTopKindMask = 0x000F,
    kShapeBottomKindMask = 0x00F0,
    kShapeNormalize = 0x0100, // lift the top to the top and lower the bottom to the bottom
};

struct ShapeData {
    UInt16 shapeFlags;
    UInt16 reserved;
    ShapeEdge topEdge;
    ShapeEdge bottomEdge;
};

static_assert(sizeof(ShapeEdge) == 24);
static_assert(offsetof(ShapeEdge, rightHeight) == 20);
static_assert(sizeof(ShapeData) == 52);
static_assert(offsetof(ShapeData, bottomEdge) == 28);

constexpr UInt16 kShapeTableSize = 257;

// Entry k belongs to the position k / 256 across the width. While a shape is built the second
// table holds the bottom edge; once built it holds bottom - top.
struct ShapeTable {
    UInt16 top[kShapeTableSize];
    UInt16 height[kShapeTableSize];
};

extern ShapeTable vectorShapeTable;
extern UInt16 vectorShapeTableAverageHeight;
extern ShapeData vectorShapeData;       // the last shape built
extern UInt16 vectorShapeFlags;         // of the current shape, 0 for none
extern UInt16 vectorShapeAverageHeight; // of the current shape, 0x8000 for none

// Makes the shape current (null or a zero low byte: no shape), building its tables unless they
// were built last for the same 52 bytes. Building uses the polylist of the vector workspace.
void SetVectorShape(const ShapeData* shape);
void BuildShapeTableTop(const ShapeData& shape);
void BuildShapeTableBottom(const ShapeData& shape);
void BuildShapeTableHeights(const ShapeData& shape);
// Samples one edge of the given kind (-1: flat at the bottom) into the table.
void BuildShapeTableEdge(UInt16* table, const ShapeEdge& edge, SInt16 kind);
// Samples the polyline held in the workspace's polylist into the table.
void InterpolateShapeTableEdge(UInt16* table);

// Returns the shape state to its state at start-up.
void ResetVectorShape();
