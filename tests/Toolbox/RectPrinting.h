/*
 * Gives GoogleTest readable text for rectangles and points through PrintTo, which it finds by
 * argument type when an expectation fails, and lets EXPECT_EQ compare two points.
 */
#pragma once
// Readable rectangles and points in test failure messages.

#include "Toolbox/MRect.h"

#include <ostream>

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(t " << r.top << ", l " << r.left << ", b " << r.bottom << ", r " << r.right << ")";
}

inline void PrintTo(const MRect& r, std::ostream* os) {
    // The cast selects the Rect overload; passing r unchanged would call this function again
    // without end.
    PrintTo(static_cast<const Rect&>(r), os);
}

inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(v " << p.v << ", h " << p.h << ")";
}

inline bool operator==(const Point& a, const Point& b) {
    return a.v == b.v && a.h == b.h;
}
