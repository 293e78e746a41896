#pragma once
// Quartz graphics contexts. Contexts are made on a port (QDCGContext.h), on memory
// (CGBitmapContext.h) or by the printing layer; each starts in Quartz's default user space:
// origin at the bottom left, y up, one unit a pixel (a point when printing).
//
// The state that SaveGState and RestoreGState keep: transform, clip, colours, alpha, line
// width, join, cap, miter limit and dash, and antialiasing. The path is not part of it:
// painting and clipping use it up. While the transform cannot be inverted nothing is drawn.

#include "Platform/Quartz/CGAffineTransform.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/Quartz/CGShading.h"

struct CGContext;
using CGContextRef = CGContext*;

enum CGPathDrawingMode : SInt32 {
    kCGPathFill = 0,
    kCGPathEOFill = 1,
    kCGPathStroke = 2,
    kCGPathFillStroke = 3,
    kCGPathEOFillStroke = 4,
};

enum CGLineJoin : SInt32 {
    kCGLineJoinMiter = 0,
    kCGLineJoinRound = 1,
    kCGLineJoinBevel = 2,
};

enum CGLineCap : SInt32 {
    kCGLineCapButt = 0,
    kCGLineCapRound = 1,
    kCGLineCapSquare = 2,
};

CGContextRef CGContextRetain(CGContextRef c);
void CGContextRelease(CGContextRef c);

void CGContextSaveGState(CGContextRef c);
// Does nothing when nothing was saved.
void CGContextRestoreGState(CGContextRef c);

// Finishes drawing: a context on an 8-bit port writes its pixels back into the port.
void CGContextFlush(CGContextRef c);
void CGContextSynchronize(CGContextRef c);

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(CGContextRef c, CGFloat angle);
// transform applied first, then the current transform.
void CGContextConcatCTM(CGContextRef c, CGAffineTransform transform);
// User space to the context's default space.
CGAffineTransform CGContextGetCTM(CGContextRef c);

void CGContextBeginPath(CGContextRef c);
void CGContextMoveToPoint(CGContextRef c, CGFloat x, CGFloat y);
// Lines and curves need a current point; without one they add nothing.
void CGContextAddLineToPoint(CGContextRef c, CGFloat x, CGFloat y);
void CGContextAddCurveToPoint(CGContextRef c, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x,
                              CGFloat cp2y, CGFloat x, CGFloat y);
void CGContextAddQuadCurveToPoint(CGContextRef c, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y);
void CGContextClosePath(CGContextRef c);
void CGContextAddRect(CGContextRef c, CGRect rect);
void CGContextAddEllipseInRect(CGContextRef c, CGRect rect);
// An arc from startAngle to endAngle (radians, counter-clockwise from the x axis when
// clockwise is 0), after a line from the current point to its start.
void CGContextAddArc(CGContextRef c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle,
                     CGFloat endAngle, int clockwise);
bool CGContextIsPathEmpty(CGContextRef c);
// CGRectNull for an empty path.
CGRect CGContextGetPathBoundingBox(CGContextRef c);
CGPoint CGContextGetPathCurrentPoint(CGContextRef c);

void CGContextDrawPath(CGContextRef c, CGPathDrawingMode mode);
void CGContextFillPath(CGContextRef c);
void CGContextEOFillPath(CGContextRef c);
void CGContextStrokePath(CGContextRef c);
// These replace the path.
void CGContextFillRect(CGContextRef c, CGRect rect);
void CGContextStrokeRect(CGContextRef c, CGRect rect);
void CGContextStrokeRectWithWidth(CGContextRef c, CGRect rect, CGFloat width);
void CGContextFillEllipseInRect(CGContextRef c, CGRect rect);
// Makes the rectangle fully transparent, within the clip; the path and the state stay.
void CGContextClearRect(CGContextRef c, CGRect rect);

// Intersect the clip with the path (using it up) or with a rectangle (keeping the path).
void CGContextClip(CGContextRef c);
void CGContextEOClip(CGContextRef c);
void CGContextClipToRect(CGContextRef c, CGRect rect);

void CGContextSetRGBFillColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue,
                              CGFloat alpha);
void CGContextSetRGBStrokeColor(CGContextRef c, CGFloat red, CGFloat green, CGFloat blue,
                                CGFloat alpha);
void CGContextSetGrayFillColor(CGContextRef c, CGFloat gray, CGFloat alpha);
void CGContextSetGrayStrokeColor(CGContextRef c, CGFloat gray, CGFloat alpha);
// Multiplies everything drawn.
void CGContextSetAlpha(CGContextRef c, CGFloat alpha);

void CGContextSetLineWidth(CGContextRef c, CGFloat width);
void CGContextSetLineJoin(CGContextRef c, CGLineJoin join);
void CGContextSetLineCap(CGContextRef c, CGLineCap cap);
void CGContextSetMiterLimit(CGContextRef c, CGFloat limit);
// No lengths (or a negative one, or none above 0) draws solid lines.
void CGContextSetLineDash(CGContextRef c, CGFloat phase, const CGFloat lengths[], size_t count);
void CGContextSetShouldAntialias(CGContextRef c, bool shouldAntialias);
void CGContextSetShouldSmoothFonts(CGContextRef c, bool shouldSmoothFonts);

// The image scaled into the rectangle, its first row at the top.
void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image);
// Paints the shading over the whole clip.
void CGContextDrawShading(CGContextRef c, CGShadingRef shading);
