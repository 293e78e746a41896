#pragma once
// Quartz geometry: single-precision coordinates with the y axis pointing up.

using CGFloat = float;

struct CGPoint {
    CGFloat x;
    CGFloat y;
};

struct CGSize {
    CGFloat width;
    CGFloat height;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
};

constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) {
    return {x, y};
}
constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) {
    return {width, height};
}
constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
    return {{x, y}, {width, height}};
}

// The rectangle that stands for no rectangle (the bounds of an empty path).
inline const CGRect CGRectNull = {{__builtin_inff(), __builtin_inff()}, {0, 0}};
constexpr CGRect CGRectZero = {{0, 0}, {0, 0}};
constexpr CGPoint CGPointZero = {0, 0};

inline bool CGRectIsNull(const CGRect& r) {
    return r.origin.x == __builtin_inff() || r.origin.y == __builtin_inff();
}
