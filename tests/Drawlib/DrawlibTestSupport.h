#pragma once
// Helpers shared by the drawing library's tests: a fixture that resets the library's
// module-wide state, placement builders and readable failure output.

#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_state.h"
#include "Drawlib/d_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <tuple>
#include <utility>

class DrawlibTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDrawlibState(); }
};

inline Placement MakeFrame(UInt16 length, UInt16 breadth, SInt16 x, SInt16 y, UInt16 angle = 0,
                           SInt16 skew = 0) {
    return {length, breadth, {x, y}, angle, UInt16(skew), 4096, RectFrame, 0};
}

// An arc with the given span, outside radius and breadth around the centre (x, y).
inline Placement MakeArc(UInt8 type, UInt16 span, UInt16 radius, UInt16 breadth, SInt16 x, SInt16 y,
                         UInt16 angle = 0) {
    Placement p = {0, breadth, {x, y}, angle, span, 4096, type, 0};
    SetArcPlacementLength(&p, radius);
    return p;
}

inline bool operator==(const Placement& a, const Placement& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline std::ostream& operator<<(std::ostream& os, const Placement& p) {
    return os << "{length " << p.length << ", breadth " << p.breadth << ", pivot (" << p.pivot.x
              << ", " << p.pivot.y << "), angle 0x" << std::hex << p.baselineAngle << ", skew 0x"
              << p.skew << std::dec << ", stretch " << p.stretch << ", type "
              << int(p.placementType) << ", fraction " << int(p.lengthFraction) << "}";
}

// Comparable, printable views of the platform's records: (left, top, right, bottom) and (x, y).
inline std::tuple<int, int, int, int> Edges(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}
inline std::pair<int, int> XY(const APoint& p) {
    return {p.x, p.y};
}

// A rectangle from its left, top, right and bottom, the order in which people read one.
inline Rect MakeRect(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    return {top, left, bottom, right};
}
