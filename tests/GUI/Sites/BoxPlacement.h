#pragma once
// The rectangle a test's box site paints: its placement's frame, unrotated, in layout units, and
// that frame mapped through a panel's mapping into pixels.

#include "GUI/Sites/SSite.h"

#include "Drawlib/v_placement_edit.h"

namespace BoxPlacement {

inline Rect Unmapped(const Placement& p) {
    return {SInt16(p.pivot.y - p.breadth / 2), SInt16(p.pivot.x - p.length / 2),
            SInt16(p.pivot.y + p.breadth / 2), SInt16(p.pivot.x + p.length / 2)};
}

inline Rect Mapped(const Placement& p, const Mapping& mapping) {
    const Rect r = Unmapped(p);
    APoint topLeft = {r.left, r.top};
    APoint bottomRight = {r.right, r.bottom};
    VextypeMapPoint(&topLeft, &mapping.source, &mapping.rotangle.rect);
    VextypeMapPoint(&bottomRight, &mapping.source, &mapping.rotangle.rect);
    return {topLeft.y, topLeft.x, bottomRight.y, bottomRight.x};
}

} // namespace BoxPlacement
