#pragma once
// A QuickDraw rectangle with its geometry as member functions. It is exactly a Rect (no
// members or virtual functions of its own), so either is read as the other.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawing.h"

class MRect : public Rect {
public:
    MRect(SInt16 top = 0, SInt16 left = 0, SInt16 bottom = 0, SInt16 right = 0);
    MRect(const Rect& r);
    // The smallest rectangle holding both points.
    MRect(const Point& a, const Point& b);

    // Sizes beyond the 16-bit range are pinned to it.
    SInt16 Width() const;
    SInt16 Height() const;
    // Keep the top-left corner and move the right (bottom) edge.
    void SetWidth(SInt16 width);
    void SetHeight(SInt16 height);

    Point& TopLeft() { return reinterpret_cast<Point&>(top); }
    const Point& TopLeft() const { return reinterpret_cast<const Point&>(top); }
    Point& BotRight() { return reinterpret_cast<Point&>(bottom); }
    const Point& BotRight() const { return reinterpret_cast<const Point&>(bottom); }
    // The centre, each half rounded toward zero.
    Point MidPoint() const;

    void Offset(SInt16 dh, SInt16 dv);
    // Moves left and right inward by dh, top and bottom by dv; negative values grow it.
    void Inset(SInt16 dh, SInt16 dv);

    // Becomes the intersection, (0, 0, 0, 0) when the two do not overlap.
    MRect& operator*=(const Rect& other);
    // Becomes the smallest rectangle holding both.
    MRect& operator+=(const Rect& other);
    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }

    // 1 when the rectangle has area, 0 when it is empty.
    operator unsigned char() const;

    // Drawing in the current port with its pen, its background or the pattern.
    void Frame() const;
    void Paint() const;
    void Erase() const;
    void Invert() const;
    void Fill(const Pattern& pattern) const;
    void FrameRound(SInt16 ovalWidth, SInt16 ovalHeight) const;
    void PaintRound(SInt16 ovalWidth, SInt16 ovalHeight) const;
    void EraseRound(SInt16 ovalWidth, SInt16 ovalHeight) const;
};

static_assert(sizeof(MRect) == sizeof(Rect));
static_assert(offsetof(Rect, top) == 0 && offsetof(Rect, left) == 2);
static_assert(offsetof(Rect, bottom) == 4 && offsetof(Rect, right) == 6);
static_assert(offsetof(Point, v) == 0 && offsetof(Point, h) == 2);

// The intersection of two rectangles, (0, 0, 0, 0) when they do not overlap.
MRect operator*(const Rect& a, const Rect& b);
