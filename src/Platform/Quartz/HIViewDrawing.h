#pragma once
// Drawing for views: views see their context with the y axis pointing down, as their frames
// and bounds are (points, origin at the top left).

#include "Platform/Quartz/CGContext.h"

using HIPoint = CGPoint;
using HIRect = CGRect;

// Draws the image scaled into the rectangle of a context whose y axis points down, its first
// row at the rectangle's top (bounds.origin.y), where CGContextDrawImage, which takes y up,
// would put its last. paramErr for a null context, rectangle or image.
OSStatus HIViewDrawCGImage(CGContextRef context, const HIRect* bounds, CGImageRef image);
