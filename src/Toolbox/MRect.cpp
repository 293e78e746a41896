/*
 * Gives Rect its geometry and drawing by handing most of the work to QuickDraw; sizes, edges and
 * the centre are computed here in wider integers and then brought back to 16 bits. The compound
 * operators change the rectangle itself, while the free operator* works on a copy and leaves both
 * operands alone.
 */
#include "Toolbox/MRect.h"

#include "Platform/QuickDraw/QDCoordinates.h"
#include "Platform/QuickDraw/QDRectangles.h"

// QuickDraw's SetRect takes left before top and right before bottom, so the arguments change
// places on the way.
MRect::MRect(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right) : Rect() {
    ::SetRect(this, left, top, right, bottom);
}

MRect::MRect(const Rect& r) : Rect() {
    ::SetRect(this, r.left, r.top, r.right, r.bottom);
}

MRect::MRect(const Point& a, const Point& b) : Rect() {
    ::Pt2Rect(a, b, this);
}

SInt16 MRect::Width() const {
    // With left -30000 and right 30000 the difference is 60000, which is pinned to 32767 instead
    // of wrapping negative.
    return PinCoordinate(right - left);
}

SInt16 MRect::Height() const {
    return PinCoordinate(bottom - top);
}

void MRect::SetWidth(SInt16 width) {
    // Pinning the edge can leave the rectangle narrower than asked: left 32000 and width 1000 give
    // right 32767, a width of 767.
    right = PinCoordinate(left + width);
}

void MRect::SetHeight(SInt16 height) {
    bottom = PinCoordinate(top + height);
}

Point MRect::MidPoint() const {
    // Edges -3 and 0 give -1, not -2, because integer division drops the fraction.
    return {SInt16((SInt32(top) + bottom) / 2), SInt16((SInt32(left) + right) / 2)};
}

void MRect::Offset(SInt16 dh, SInt16 dv) {
    ::OffsetRect(this, dh, dv);
}

void MRect::Inset(SInt16 dh, SInt16 dv) {
    ::InsetRect(this, dh, dv);
}

MRect& MRect::operator*=(const Rect& other) {
    ::SectRect(this, &other, this);
    return *this;
}

MRect& MRect::operator+=(const Rect& other) {
    ::UnionRect(this, &other, this);
    return *this;
}

bool MRect::operator==(const Rect& other) const {
    return ::EqualRect(this, &other);
}

MRect::operator unsigned char() const {
    return ::EmptyRect(this) ? 0 : 1;
}

MRect operator*(const Rect& a, const Rect& b) {
    MRect result(a);
    result *= b;
    return result;
}

void MRect::Frame() const {
    FrameRect(this);
}
void MRect::Paint() const {
    PaintRect(this);
}
void MRect::Erase() const {
    EraseRect(this);
}
void MRect::Invert() const {
    InvertRect(this);
}
void MRect::Fill(const Pattern& pattern) const {
    FillRect(this, &pattern);
}
void MRect::FrameRound(SInt16 ovalWidth, SInt16 ovalHeight) const {
    FrameRoundRect(this, ovalWidth, ovalHeight);
}
void MRect::PaintRound(SInt16 ovalWidth, SInt16 ovalHeight) const {
    PaintRoundRect(this, ovalWidth, ovalHeight);
}
void MRect::EraseRound(SInt16 ovalWidth, SInt16 ovalHeight) const {
    EraseRoundRect(this, ovalWidth, ovalHeight);
}
