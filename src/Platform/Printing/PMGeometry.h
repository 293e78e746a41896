#pragma once
// The Printing Manager's rectangle: page and paper edges in points, as doubles.

struct PMRect {
    double top;
    double left;
    double bottom;
    double right;
};
