#include "Drawlib/d_rect.h"

#include "Drawlib/d_fixed.h"

namespace {

bool IsEmpty(const Rect& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// The nearest multiple of g, ties upward, as a wide value (it may pass 0xFFFF).
SInt32 NearestMultiple(UInt16 a, UInt16 g) {
    SInt32 s = SInt32(a) + g / 2;
    return s - s % g;
}

} // namespace

void EmptyRectangle(Rect* r) {
    r->top = r->left = 0x7FFF;
    r->bottom = r->right = -0x8000;
}

void BuildRectangle(Rect* r, const APoint& a, const APoint& b) {
    EmptyRectangle(r);
    AddAPointToARectangle(r, a);
    AddAPointToARectangle(r, b);
}

SInt16 AddToARectangle(Rect* r, SInt16 x, SInt16 y) {
    // The exclusive edge of a point at 0x7FFF stays at 0x7FFF: it cannot be represented.
    SInt16 x1 = CrementSigned(x, 1);
    SInt16 y1 = CrementSigned(y, 1);
    SInt16 moved = 0;
    if (x < r->left) r->left = x, ++moved;
    if (x1 > r->right) r->right = x1, ++moved;
    if (y < r->top) r->top = y, ++moved;
    if (y1 > r->bottom) r->bottom = y1, ++moved;
    return moved;
}

SInt16 AddAPointToARectangle(Rect* r, const APoint& p) {
    return AddToARectangle(r, p.x, p.y);
}

SInt16 UnionRectangle(Rect* r, const Rect& other) {
    // An empty rectangle holds no point, so it adds none (its corners would add (0x7FFF, 0x7FFF)).
    if (IsEmpty(other)) return 0;
    SInt16 a = AddToARectangle(r, other.left, other.top);
    SInt16 b = AddToARectangle(r, SInt16(other.right - 1), SInt16(other.bottom - 1));
    return SInt16(a | b);
}

SInt16 RectanglesIntersect(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

SInt16 PointInRectangle(const Rect& r, const APoint& p) {
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

void RectangleCenter(APoint* center, const Rect& r) {
    center->x = AverageSigned(r.left, r.right);
    center->y = AverageSigned(r.top, r.bottom);
}

void SetRectangle(Rect* r, SInt16 x, SInt16 y, UInt16 width, UInt16 height) {
    r->left = CrementSigned(x, -SInt32(width / 2));
    r->right = CrementSigned(r->left, width);
    r->top = CrementSigned(y, -SInt32(height / 2));
    r->bottom = CrementSigned(r->top, height);
}

void CenterRectangle(Rect* r, const APoint& p) {
    SetRectangle(r, p.x, p.y, RectangleWidth(*r), RectangleHeight(*r));
}

UInt16 RectangleWidth(const Rect& r) {
    return TruncateToWord(SInt32(r.right) - r.left);
}

UInt16 RectangleHeight(const Rect& r) {
    return TruncateToWord(SInt32(r.bottom) - r.top);
}

UInt16 GridUnsigned(UInt16 a, UInt16 g) {
    if (g == 0) return a;
    SInt32 m = NearestMultiple(a, g);
    // Past the top of the range the nearest multiple that fits is one grid step lower.
    return UInt16(m > 0xFFFF ? m - g : m);
}

SInt16 GridSigned(SInt16 a, UInt16 g) {
    if (g == 0) return a;
    if (a < 0) {
        SInt32 m = NearestMultiple(UInt16(-SInt32(a)), g);
        return SInt16(-(m > 0x8000 ? m - g : m));
    }
    SInt32 m = NearestMultiple(UInt16(a), g);
    return SInt16(m > 0x7FFF ? m - g : m);
}

UInt16 QuantizeUnsigned(UInt16 a, UInt16 q) {
    UInt16 v = GridUnsigned(a, q);
    return v == 0 ? q : v;
}

SInt16 QuantizeSigned(SInt16 a, UInt16 q) {
    SInt16 v = GridSigned(a, q);
    if (v != 0) return v;
    SInt16 step = SaturateSigned(q);
    return a < 0 ? SInt16(-step) : step;
}
