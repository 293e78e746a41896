#pragma once
// The canned warp shapes that an object's shape code names, and the shape of the turned-about
// object.

#include "Drawlib/d_shape.h"

constexpr UInt8 kCannedShapeCount = 33;
constexpr UInt8 kNoCannedShape = 255; // a shape that is none of the canned ones

// Copies the canned shape; codes past the last canned shape give the last one.
void CannedShapeData(ShapeData* data, UInt8 shapeCode);
// The code of the canned shape that the shape is, or kNoCannedShape. Fields that the shape's edge
// kinds do not read are not compared.
UInt8 CannedShapeCode(const ShapeData* data);
// The shape of the object turned about; codes past the canned shapes stay as they are.
UInt8 ComplementCannedShape(UInt8 shapeCode);
