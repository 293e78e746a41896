#pragma once
// Copies a rectangle between the rectangle forms of the program (QuickDraw's Rect and MRect,
// the printing TypeRect and STypeRect, the Printing Manager's PMRect), coordinate by
// coordinate to the one of the same meaning, whatever order each form keeps them in.
//
// Per coordinate: 16 to 32 bits sign-extends; 32 to 16 bits keeps the low 16 bits; a double
// is rounded toward zero to 32 bits (pinned to that range, NaN giving 0) and then treated as
// a 32-bit value.

#include "Platform/Core/MacTypes.h"

#include <cmath>
#include <concepts>
#include <limits>

template <class R>
concept RectForm = requires(R r) {
    r.top;
    r.left;
    r.bottom;
    r.right;
};

namespace RectToRectDetail {

inline SInt32 ToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= double(std::numeric_limits<SInt32>::min())) {
        return std::numeric_limits<SInt32>::min();
    }
    if (value >= double(std::numeric_limits<SInt32>::max())) {
        return std::numeric_limits<SInt32>::max();
    }
    return SInt32(value);
}

template <class To, class From> To Coordinate(From value) {
    if constexpr (std::floating_point<From> && !std::floating_point<To>) {
        return To(ToInt32(value));
    } else {
        // Integer narrowing keeps the low bits; widening sign-extends.
        return To(value);
    }
}

} // namespace RectToRectDetail

template <RectForm To, RectForm From> void RectToRect(To& to, const From& from) {
    using namespace RectToRectDetail;
    to.top = Coordinate<decltype(to.top)>(from.top);
    to.left = Coordinate<decltype(to.left)>(from.left);
    to.bottom = Coordinate<decltype(to.bottom)>(from.bottom);
    to.right = Coordinate<decltype(to.right)>(from.right);
}
