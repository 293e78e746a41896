/*
 * Draws single rectangles and grab handles, either through the current device's polylist
 * operations or straight onto a Quartz context. The polylist route turns the rectangle into a
 * one-contour list, so there a device without the operation, or drawing colour 0, draws nothing
 * and still reports success. DeviceFillRect and DrawGrabHandle pick their route by whether
 * theContext is set, while DrawCGGrabHandle works on the context it is given.
 */
#include "Drawlib/d_device_rect.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_quartz.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace {

struct RectangleContour {
    SInt16 xs[4];
    SInt16 ys[4];
    // A 0 entry ends the count list, so a single contour needs two slots.
    UInt16 counts[2];
};

RectangleContour ContourOf(const Rect& r) {
    return {{r.left, r.right, r.right, r.left}, {r.top, r.top, r.bottom, r.bottom}, {4, 0}};
}

// One square of a grab handle, inset by 2 and moved by (dx, dy).
void FillHandleSquare(CGContextRef context, CGRect q, CGFloat dx, CGFloat dy,
                      const CGFloat (&rgba)[4]) {
    CGContextSaveGState(context);
    CGContextSetRGBFillColor(context, rgba[0], rgba[1], rgba[2], rgba[3]);
    CGContextBeginPath(context);
    CGContextAddRect(context, CGRectMake(q.origin.x + 2 + dx, q.origin.y + 2 + dy, q.size.width - 4,
                                         q.size.height - 4));
    CGContextFillPath(context);
    CGContextRestoreGState(context);
}

} // namespace

SInt16 FillRectangle(const Rect& r) {
    RectangleContour c = ContourOf(r);
    return FillPolylist(c.xs, c.ys, 4, nullptr, nullptr, c.counts);
}

SInt16 FrameRectangle(const Rect& r) {
    RectangleContour c = ContourOf(r);
    return BrushPolylist(c.xs, c.ys, 4, nullptr, c.counts);
}

SInt16 DeviceFillRect(const Rect& r) {
    if (theContext == nullptr) return FillRectangle(r);
    CGContextFillRect(theContext, Rect2CGRect(r));
    return 0;
}

SInt16 DeviceFrameRect(const Rect& r, UInt16 diameter) {
    UInt32 savedBrush = GetBrushSize();
    BrushWithOval(BuildBrushSize(diameter));
    SInt16 result = FrameRectangle(r);
    // Put back whatever the result was, so a failed frame does not leave the caller with the round
    // brush.
    theMainDevice.brushWidth = BrushSizeWidth(savedBrush);
    theMainDevice.brushHeight = BrushSizeHeight(savedBrush);
    return result;
}

SInt16 DrawGrabHandle(const Rect& r, UInt16, UInt32) {
    if (theContext != nullptr)
        CGContextStrokeRectWithWidth(theContext, Rect2CGRect(r), 1);
    else
        PaintRect(&r);
    return 0;
}

SInt16 DrawCGGrabHandle(const Rect& r, CGContextRef context, Rect portRect) {
    if (context == nullptr) return 0;
    GrafPtr port = nullptr;
    GetPort(&port);
    Rect bounds;
    GetPortBounds(port, &bounds);
    int height = int(portRect.bottom) - portRect.top;
    // Quartz y grows upwards and QuickDraw y downwards, so the bottom edge becomes the origin.
    // With a port height of 400, bounds at 0 and r from 20 to 30, the origin is 370 and the height
    // 11.
    CGRect q = CGRectMake(int(r.left) - bounds.left, height - (int(r.bottom) - bounds.top),
                          int(r.right) - r.left, int(r.bottom) - r.top + 1);
    // With y upwards, (1, -1) moves the shadow right and down; the face comes second so that it
    // covers the overlap.
    FillHandleSquare(context, q, 1, -1, {0, 0, 0.1f, 0.7f});
    FillHandleSquare(context, q, -1, 1, {0.8f, 0.8f, 0.8f, 0.8f});
    return 0;
}
