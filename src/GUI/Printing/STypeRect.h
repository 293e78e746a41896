#pragma once
// The printing subsystem's rectangle: 32-bit coordinates in printer dots, x before y.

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
    SInt32 Width() const { return right - left; }
    SInt32 Height() const { return bottom - top; }
    // Both keep the left and top.
    void SetWidth(SInt32 width) { right = left + width; }
    void SetHeight(SInt32 height) { bottom = top + height; }
};
