#pragma once
// The easing curves of the bundle's zooms (each from 0 to 1 onto 0 to 1), and the side of a
// thumbnail cell at a zoom, which the chooser's grid and the thumbnail viewer's preview share.

#include <cmath>

inline double easeSin(double t) {
    return (std::sin(3.141592654 * t - 1.570796327) + 1) * 0.5;
}

inline double easeQuadratic(double t) {
    return t * t;
}

inline double easeLinear(double t) {
    return t;
}

// The side in pixels of a cell at a zoom of 0 to 100: 64 at 0, 338 at 100, eased.
inline double cp_ZoomCellSide(double zoom) {
    return std::ceil(easeQuadratic(zoom / 100.0) * 274.0 + 64.0);
}
