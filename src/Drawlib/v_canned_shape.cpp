/*
 * Holds the table of canned warp shapes and converts between shape codes and shape records.
 * CannedShapeData goes from code to record by index; CannedShapeCode goes back by reducing a copy
 * of the record to the form the table uses and searching for an identical row.
 * ComplementCannedShape maps a code to that of the turned-about object through a second table,
 * which must be kept in step with the first.
 */
#include "Drawlib/v_canned_shape.h"

#include <array>
#include <cstring>

namespace {

// Each edge: left height, the two control points, right height; in a frame 0x4000 wide and high.
constexpr std::array<ShapeData, kCannedShapeCount> kCannedShapes = {{
    {0x0000, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                      // 0
    {0x0051, 0, {0, 0, 0, 0, 0, 0, 8192, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 1
    {0x0051, 0, {8192, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 2
    {0x0051, 0, {0, 0, 0, 0, 0, 0, 6144, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 3
    {0x0051, 0, {6144, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 4
    {0x0041, 0, {6144, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 5
    {0x0041, 0, {0, 0, 0, 0, 0, 0, 6144, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 6
    {0x0001, 0, {6144, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 7
    {0x0001, 0, {0, 0, 0, 0, 0, 0, 6144, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 8
    {0x0010, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {16384, 0, 0, 0, 0, 0, 10240, 0}},              // 9
    {0x0010, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {10240, 0, 0, 0, 0, 0, 16384, 0}},              // 10
    {0x0020, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {16384, 0, 3072, 8192, 8192, 8192, 8192, 0}},   // 11
    {0x0020, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {8192, 0, 8192, 8192, 13312, 8192, 16384, 0}},  // 12
    {0x0052, 0, {5120, 0, 8192, 5120, 13312, 5120, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},      // 13
    {0x0052, 0, {0, 0, 3072, 5120, 8192, 5120, 5120, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},       // 14
    {0x0020, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {16384, 0, 4096, 8192, 12288, 8192, 16384, 0}}, // 15
    {0x0142, 0, {4096, 0, 4096, 0, 12288, 0, 4096, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 16
    {0x0102, 0, {8192, 0, 4096, 0, 12288, 0, 8192, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 17
    {0x0002, 0, {0, 0, 4096, 8192, 12288, 8192, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 18
    {0x0142, 0, {0, 0, 4096, 4096, 12288, 4096, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 19
    {0x0120, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {8192, 0, 4096, 16384, 12288, 16384, 8192, 0}}, // 20
    {0x0152, 0, {4096, 0, 4096, 0, 12288, 0, 4096, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 21
    {0x0052, 0, {0, 0, 4096, 6144, 12288, 6144, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 22
    {0x0142, 0, {4096, 0, 4096, 0, 12288, 8192, 4096, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},      // 23
    {0x0142, 0, {4096, 0, 4096, 8192, 12288, 0, 4096, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},      // 24
    {0x0022,
     0,
     {6144, 0, 5120, 0, 15360, 8192, 0, 0},
     {16384, 0, 5120, 8192, 15360, 16384, 10240, 0}}, // 25
    {0x0022,
     0,
     {6144, 0, 15360, 0, 5120, 12288, 0, 0},
     {16384, 0, 15360, 4096, 5120, 16384, 10240, 0}},                                       // 26
    {0x0152, 0, {10920, 0, 5440, 0, 10944, 0, 10920, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},         // 27
    {0x0152, 0, {10225, 0, 8256, 10225, 16384, -8192, 10225, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}, // 28
    {0x0022,
     0,
     {16384, 0, 4032, -3781, 16384, -3781, 8192, 0},
     {16384, 0, 5248, -3781, 16384, 17960, 8192, 0}}, // 29
    {0x0022,
     0,
     {8192, 0, 0, -1576, 11072, 20165, 0, 0},
     {8192, 0, 0, 20165, 12288, 20165, 0, 0}},                                            // 30
    {0x0152, 0, {13358, 0, 2240, 21280, 0, 0, 16683, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},       // 31
    {0x0152, 0, {4871, 0, 2240, 13802, 16384, -8192, 8192, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}, // 32
}};

// The entries pair up, so applying the table twice gives the first code back: 7 gives 9 and 9
// gives 7. Shape 7 has its top edge at 6144 on the left; turned about, that is the bottom edge at
// 16384 - 6144 = 10240 on the right, which is shape 9. A shape that is its own complement, such as
// 21, holds its own code. A new or moved shape needs its entry here as well.
constexpr std::array<UInt8, kCannedShapeCount> kComplementShape = {
    0,  2,  1,  4,  3,  6,  5,  9,  10, 7,  8,  12, 11, 14, 13, 17, 19,
    15, 20, 16, 18, 21, 22, 24, 23, 25, 26, 27, 28, 30, 29, 31, 32};

// A straight edge is given by its two heights, and the table holds zero control points for it.
// Leftover control points in a caller's record would otherwise prevent a match.
void ClearControls(ShapeEdge* edge) {
    edge->control1X = edge->control1Y = edge->control2X = edge->control2Y = 0;
}

void ClearEdge(ShapeEdge* edge) {
    ClearControls(edge);
    edge->leftHeight = edge->rightHeight = 0;
}

} // namespace

// Code 40 gives shape 32, and so does kNoCannedShape (255). A caller that wants to keep a shape of
// its own has to test for that code before calling.
void CannedShapeData(ShapeData* data, UInt8 shapeCode) {
    *data = kCannedShapes[shapeCode < kCannedShapeCount ? shapeCode : kCannedShapeCount - 1];
}

UInt8 CannedShapeCode(const ShapeData* data) {
    // The clearing below is done on this copy, so the caller's record keeps its unused fields.
    ShapeData shape = *data;
    // Brings the edges to the form of the table rows. For example, flags 0x0051 with a right top
    // height of 8192 match shape 1 even if the control points or the bottom heights hold old
    // values. A new row in the table must have zeros in the fields cleared here, or it can never
    // be found.
    switch (shape.shapeFlags & kShapeTopKindMask) {
    case 0: // flat
        ClearEdge(&shape.topEdge);
        break;
    case 1: // straight
        ClearControls(&shape.topEdge);
        break;
    default:
        break;
    }
    // The bottom kind is shifted down to be compared as a small number. Flags 0x0142 give 4 and
    // 0x0152 give 5; both take the default branch, since the bottom edge's own values play no part
    // there.
    switch ((shape.shapeFlags & kShapeBottomKindMask) >> 4) {
    case 1: // straight
        ClearControls(&shape.bottomEdge);
        break;
    case 2: // curves
    case 3:
        break;
    default: // none, or made from the top edge
        ClearEdge(&shape.bottomEdge);
        break;
    }
    // The comparison is byte for byte and includes the flags, which is what separates shapes 16
    // and 21: their edges are equal, but their flags are 0x0142 and 0x0152. The field after the
    // flags is 0 in every row, so a record with another value there matches none.
    for (UInt8 code = 0; code < kCannedShapeCount; ++code)
        if (std::memcmp(&shape, &kCannedShapes[code], sizeof shape) == 0) return code;
    return kNoCannedShape;
}

// The range test protects the table lookup and also lets kNoCannedShape pass through as 255, so a
// shape that is not canned stays marked as such.
UInt8 ComplementCannedShape(UInt8 shapeCode) {
    return shapeCode < kCannedShapeCount ? kComplementShape[shapeCode] : shapeCode;
}
