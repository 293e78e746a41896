#pragma once
// The easing curve that turns the grid's zoom into a thumbnail size.

inline double easeQuadratic(double t) {
    return t * t;
}
