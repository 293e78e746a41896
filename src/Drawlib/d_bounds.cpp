/*
 * Packs brush sizes into 32-bit values and answers whether shapes fall inside the drawing area.
 * Two separate areas are involved: the setters store drawingBounds in theMainDevice, which
 * LineOutOfBounds reads, while the getters and the rectangle tests ask the port's clip region
 * afresh on each call. Setting the drawing bounds therefore has no effect on RectangleVisible.
 */
#include "Drawlib/d_bounds.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_shims.h"

namespace {

bool Within(const Rect& r, SInt16 x, SInt16 y) {
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

Rect ClipBounds() {
    Rect bounds;
    GetDrawingBoundsInRect(&bounds);
    return bounds;
}

} // namespace

UInt32 BrushSizeFromDimensions(UInt16 width, UInt16 height) {
    return (UInt32(height) << 16) | width;
}

UInt16 BrushSizeWidth(UInt32 brush) {
    return UInt16(brush & 0xFFFF);
}

UInt16 BrushSizeHeight(UInt32 brush) {
    return UInt16(brush >> 16);
}

UInt32 BuildBrushSize(UInt16 diameter) {
    return BrushSizeFromDimensions(diameter, diameter);
}

UInt32 FixBrushAspectRatio(UInt32 brush) {
    // The smaller side wins, so a brush 8 wide and 5 high becomes 5 by 5.
    return BuildBrushSize(MinUnsigned(BrushSizeWidth(brush), BrushSizeHeight(brush)));
}

UInt32 GetBrushSize() {
    return BrushSizeFromDimensions(theMainDevice.brushWidth, theMainDevice.brushHeight);
}

void BrushWithOval(UInt32 brush) {
    UInt16 w = BrushSizeWidth(brush);
    UInt16 h = BrushSizeHeight(brush);
    theMainDevice.brushWidth = w == 0 ? 1 : w;
    theMainDevice.brushHeight = h == 0 ? 1 : h;
}

void SetDrawingBounds(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    // Rect lists its members as top, left, bottom, right, unlike the parameters.
    theMainDevice.drawingBounds = {top, left, bottom, right};
}

void SetDrawingRect(const Rect& r) {
    SetDrawingBounds(r.left, r.top, r.right, r.bottom);
}

void GetDrawingBoundsInRect(Rect* r) {
    *r = {0, 0, 0, 0};
    RgnHandle clip = NewRgn();
    // Without a region the caller still gets the zero rectangle stored above.
    if (clip == nullptr) return;
    ASM_GetClip(clip);
    GetRegionBounds(clip, r);
    DisposeRgn(clip);
}

void GetDrawingBoundsInRectangle(Rect* r) {
    GetDrawingBoundsInRect(r);
}

void GetDrawingBounds(SInt16* left, SInt16* top, SInt16* right, SInt16* bottom) {
    Rect r = ClipBounds();
    *left = r.left;
    *top = r.top;
    *right = r.right;
    *bottom = r.bottom;
}

SInt16 RectangleVisible(const Rect& r) {
    return RectanglesIntersect(r, ClipBounds());
}

SInt16 BrushedRectangleVisible(const Rect& r, UInt32 brush) {
    // Halves round down: a brush 5 wide adds 2 on each side, and one 1 wide adds nothing.
    SInt32 halfWidth = BrushSizeWidth(brush) >> 1;
    SInt32 halfHeight = BrushSizeHeight(brush) >> 1;
    Rect reach = {SaturateSigned(r.top - halfHeight), SaturateSigned(r.left - halfWidth),
                  SaturateSigned(r.bottom + halfHeight), SaturateSigned(r.right + halfWidth)};
    return RectanglesIntersect(reach, ClipBounds());
}

SInt16 LineOutOfBounds(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    const Rect& r = theMainDevice.drawingBounds;
    // Only the end points are tested, so a line that crosses the bounds from outside to outside
    // also gives 1.
    return Within(r, x0, y0) && Within(r, x1, y1) ? 0 : 1;
}
