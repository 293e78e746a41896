#pragma once
// The printing subsystem's rectangle: 32-bit coordinates in printer dots, x before y.
// Conversions to and from QuickDraw rectangles and MRect go through RectToRect (to 16 bits
// they keep the low bits).

#include "Platform/Core/MacTypes.h"

// A plain record; default construction leaves the coordinates unset.
struct TypeRect {
    SInt32 left;
    SInt32 top;
    SInt32 right;
    SInt32 bottom;
};

static_assert(sizeof(TypeRect) == 16);

class STypeRect : public TypeRect {
public:
    STypeRect() = default;
    // In the order of a QuickDraw rectangle.
    STypeRect(SInt32 t, SInt32 l, SInt32 b, SInt32 r) : TypeRect{l, t, r, b} {}
    explicit STypeRect(const Rect& r) : TypeRect{r.left, r.top, r.right, r.bottom} {}

    SInt32 Width() const { return right - left; }
    SInt32 Height() const { return bottom - top; }
    // Both keep the left and top.
    STypeRect& SetWidth(SInt32 width) {
        right = left + width;
        return *this;
    }
    STypeRect& SetHeight(SInt32 height) {
        bottom = top + height;
        return *this;
    }
    void Offset(SInt32 dx, SInt32 dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void Inset(SInt32 dx, SInt32 dy) {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    bool operator==(const TypeRect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    // The union.
    STypeRect& operator+=(const TypeRect& other) {
        left = left < other.left ? left : other.left;
        top = top < other.top ? top : other.top;
        right = right > other.right ? right : other.right;
        bottom = bottom > other.bottom ? bottom : other.bottom;
        return *this;
    }
    // The intersection; disjoint rectangles give one with right before left (or bottom above
    // top), not an empty one.
    STypeRect& operator*=(const TypeRect& other) {
        left = left > other.left ? left : other.left;
        top = top > other.top ? top : other.top;
        right = right < other.right ? right : other.right;
        bottom = bottom < other.bottom ? bottom : other.bottom;
        return *this;
    }
};
