/*
 * Does rectangle and point arithmetic on 16-bit coordinates. Sums are formed in wider integers and
 * go through PinCoordinate where they could leave the range. Rectangles are half open, with right
 * and bottom just outside, and HasArea decides for the other functions what counts as empty.
 */
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/QuickDraw/QDCoordinates.h"

#include <algorithm>

namespace {

constexpr Rect kEmptyRect = {0, 0, 0, 0};

bool HasArea(const Rect& r) {
    return r.bottom > r.top && r.right > r.left;
}

} // namespace

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    r->top = top;
    r->left = left;
    r->bottom = bottom;
    r->right = right;
}

// Each edge is pinned by itself, so a rectangle pushed against the end of the range gets smaller:
// top 32760 and bottom 32765 moved down by 5 give 32765 and 32767.
void OffsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    r->top = PinCoordinate(r->top + dv);
    r->left = PinCoordinate(r->left + dh);
    r->bottom = PinCoordinate(r->bottom + dv);
    r->right = PinCoordinate(r->right + dh);
}

// Negative amounts grow the rectangle. A 10 by 10 one inset by 5 has left equal to right and so
// becomes the empty rectangle.
void InsetRect(Rect* r, SInt16 dh, SInt16 dv) {
    Rect result = {PinCoordinate(r->top + dv), PinCoordinate(r->left + dh),
                   PinCoordinate(r->bottom - dv), PinCoordinate(r->right - dh)};
    *r = HasArea(result) ? result : kEmptyRect;
}

// The result is complete before *dst is written, so dst may be a or b. Rectangles that only share
// an edge do not overlap.
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst) {
    Rect result = {std::max(a->top, b->top), std::max(a->left, b->left),
                   std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    bool overlap = HasArea(result);
    *dst = overlap ? result : kEmptyRect;
    return overlap;
}

// When both are empty, *dst is b as it stands, which need not be (0, 0, 0, 0).
void UnionRect(const Rect* a, const Rect* b, Rect* dst) {
    if (!HasArea(*a)) {
        *dst = *b;
    } else if (!HasArea(*b)) {
        *dst = *a;
    } else {
        *dst = {std::min(a->top, b->top), std::min(a->left, b->left),
                std::max(a->bottom, b->bottom), std::max(a->right, b->right)};
    }
}

Boolean EmptyRect(const Rect* r) {
    return !HasArea(*r);
}

Boolean EqualRect(const Rect* a, const Rect* b) {
    return a->top == b->top && a->left == b->left && a->bottom == b->bottom && a->right == b->right;
}

Boolean PtInRect(Point pt, const Rect* r) {
    return pt.v >= r->top && pt.v < r->bottom && pt.h >= r->left && pt.h < r->right;
}

void Pt2Rect(Point a, Point b, Rect* dst) {
    *dst = {std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h)};
}

SInt32 PinRect(const Rect* r, Point pt) {
    // The lower limit is applied last, so a rectangle without width gives its left edge. In (0, 0,
    // 10, 10) a point at h 12, v -3 is pinned to h 9, v 0.
    SInt32 h = std::max<SInt32>(r->left, std::min<SInt32>(pt.h, r->right - 1));
    SInt32 v = std::max<SInt32>(r->top, std::min<SInt32>(pt.v, r->bottom - 1));
    // Going through UInt16 keeps the sign bits of a negative h out of the half that holds v.
    return SInt32((UInt32(UInt16(v)) << 16) | UInt16(h));
}

// The axes are scaled separately: from a source 100 wide to a destination 50 wide, both starting
// at 0, h 40 becomes 20.
void MapPt(Point* pt, const Rect* src, const Rect* dst) {
    if (!HasArea(*src)) return;
    pt->h = PinCoordinate(
        MapCoordinate(pt->h, src->left, src->right - src->left, dst->left, dst->right - dst->left));
    pt->v = PinCoordinate(
        MapCoordinate(pt->v, src->top, src->bottom - src->top, dst->top, dst->bottom - dst->top));
}

// Maps the two corners as points, so rectangles that share an edge still share it afterwards.
void MapRect(Rect* r, const Rect* src, const Rect* dst) {
    Point topLeft = {r->top, r->left};
    Point botRight = {r->bottom, r->right};
    MapPt(&topLeft, src, dst);
    MapPt(&botRight, src, dst);
    *r = {topLeft.v, topLeft.h, botRight.v, botRight.h};
}
