#pragma once
// QuickDraw's geometry records: a rectangle is top, left, bottom, right with the right and
// bottom edges exclusive; a point is vertical then horizontal.

#include "Platform/Core/MacTypes.h"

struct Point {
    SInt16 v;
    SInt16 h;
};

struct Rect {
    SInt16 top;
    SInt16 left;
    SInt16 bottom;
    SInt16 right;
};

static_assert(sizeof(Point) == 4);
static_assert(sizeof(Rect) == 8);
