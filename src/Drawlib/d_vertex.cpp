/*
 * Transforms vertex arrays in place, one vertex at a time and without shared state. The signed
 * operations take offsets from a centre or base in more than 16 bits and saturate the result, so a
 * far point sticks at the coordinate limit instead of jumping to the other side. Most of the
 * unsigned ones work modulo 65536 on the design square. The rotations all end in
 * RotateVerticesTrig, which the others feed with a sine and cosine.
 */
#include "Drawlib/d_vertex.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_trig.h"

namespace {

// d * factor / 16384 rounded half away from zero, for offsets wider than 16 bits.
SInt64 Scale14Rounded(SInt64 d, SInt16 factor) {
    // An offset between two 16-bit coordinates can reach 65535, and times a 16-bit factor that no
    // longer fits 32 bits.
    return DivideRoundedWide(d * factor, 16384);
}

} // namespace

void RotateVerticesTrig(SInt16* xs, SInt16* ys, UInt16 n, SInt16 c, SInt16 s, SInt16 cx,
                        SInt16 cy) {
    for (UInt16 i = 0; i < n; ++i) {
        // Both offsets are taken before either coordinate is written, since each result needs the
        // old x and the old y. A quarter turn has c = 0 and s = 16384, so (10, 0) about the origin
        // becomes (0, 10), clockwise on the screen.
        SInt64 dx = SInt32(xs[i]) - cx;
        SInt64 dy = SInt32(ys[i]) - cy;
        xs[i] = SaturateSigned(cx + Scale14Rounded(dx, c) - Scale14Rounded(dy, s));
        ys[i] = SaturateSigned(cy + Scale14Rounded(dy, c) + Scale14Rounded(dx, s));
    }
}

void RotateVertices(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 cx, SInt16 cy) {
    if (angle == 0) return;
    RotateVerticesTrig(xs, ys, n, Cos(angle), Sin(angle), cx, cy);
}

void RotateAndScale(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 scale, SInt16 cx,
                    SInt16 cy) {
    if (angle == 0) return;
    // Scaling the sine and cosine once scales all vertices in the same pass: a factor of 8192
    // halves both, and with them the distance from the centre.
    RotateVerticesTrig(xs, ys, n, Scale14Signed(Cos(angle), scale),
                       Scale14Signed(Sin(angle), scale), cx, cy);
}

void RotatePoint(APoint* p, UInt16 angle, const APoint* center) {
    SInt16 cx = center ? center->x : 0;
    SInt16 cy = center ? center->y : 0;
    RotateVertices(&p->x, &p->y, 1, angle, cx, cy);
}

void RotateStretchedVertices(SInt16* xs, SInt16* ys, UInt16 n, UInt16 angle, SInt16 cx, SInt16 cy,
                             SInt16 e, UInt16 f) {
    if (angle == 0) return;
    // The factor e acts through its magnitude: a mirrored stretch turns like an unmirrored one.
    ScaleCoordinates(xs, n, SaturateSigned(f), Abs(e), cx);
    // The turn happens between two opposite x scalings. With e = 8192 and f = 4096, (20, 0) about
    // the origin narrows to (10, 0), a quarter turn makes it (0, 10), and widening leaves x at 0.
    RotateVertices(xs, ys, n, angle, cx, cy);
    ScaleCoordinates(xs, n, SaturateSigned(Abs(e)), f, cx);
}

void ScaleCoordinates(SInt16* values, UInt16 n, SInt16 numerator, UInt16 denominator,
                      SInt16 origin) {
    for (UInt16 i = 0; i < n; ++i) {
        SInt64 d = SInt32(values[i]) - origin;
        values[i] = SaturateSigned(origin + DivideTruncatedWide(d * numerator, denominator));
    }
}

void ScaleVerticesTowardsPoint(SInt16* xs, SInt16* ys, UInt16 n, SInt16 factor, SInt16 px,
                               SInt16 py) {
    for (UInt16 i = 0; i < n; ++i) {
        // A factor of 0 leaves the vertex and 16384 puts it on the point; 8192 moves x = 100
        // halfway to px = 0, giving 50.
        xs[i] = SaturateSigned(xs[i] + (SInt64(SInt32(px) - xs[i]) * factor) / 16384);
        ys[i] = SaturateSigned(ys[i] + (SInt64(SInt32(py) - ys[i]) * factor) / 16384);
    }
}

void SkewVertices(SInt16* xs, SInt16* ys, UInt16 n, SInt16 fx, SInt16 fy, SInt16 base) {
    for (UInt16 i = 0; i < n; ++i) {
        // The distance is positive above the base and comes from the old y, which is overwritten
        // last. With base 100 and y 60 it is 40: fx = 8192 shifts x by 20, fy = -16384 keeps y at
        // 60, and fy = 16384 mirrors it to 140.
        SInt64 d = SInt32(base) - ys[i];
        xs[i] = SaturateSigned(xs[i] + (d * fx) / 16384);
        ys[i] = SaturateSigned(base + (d * fy) / 16384);
    }
}

void ItalicizeVertices(UInt16* xs, const UInt16* ys, UInt16 n, UInt16 base, UInt16 factor) {
    for (UInt16 i = 0; i < n; ++i) {
        // With base 0x8000, y 0x4000 and factor 0x4000, the distance 0x4000 shifts x by 0x1000.
        UInt16 d = UInt16(base - ys[i]);
        xs[i] = UInt16(xs[i] + ((UInt32(d) * factor) >> 16));
    }
}

void OffsetUncoordinates(UInt16* values, UInt16 n, UInt16 d) {
    for (UInt16 i = 0; i < n; ++i)
        values[i] = UInt16(values[i] + d);
}

void Scale16Uncoordinates(UInt16* values, UInt16 n, UInt16 f) {
    for (UInt16 i = 0; i < n; ++i)
        values[i] = UInt16((UInt32(values[i]) * f) >> 16);
}

void Normalize16Uncoordinates(UInt16* values, UInt16 n, UInt16 f) {
    for (UInt16 i = 0; i < n; ++i)
        values[i] = DivideUnsigned(UInt32(values[i]) << 16, f);
}

void InvertUncoordinates(UInt16* values, UInt16 n) {
    for (UInt16 i = 0; i < n; ++i)
        values[i] = UInt16(0xFFFF - values[i]);
}

void FlipVerticesClockwise(UInt16* xs, UInt16* ys, UInt16 n) {
    for (UInt16 i = 0; i < n; ++i) {
        UInt16 x = xs[i];
        xs[i] = UInt16(0xFFFF - ys[i]);
        ys[i] = x;
    }
}

void FlipVerticesCounterclockwise(UInt16* xs, UInt16* ys, UInt16 n) {
    for (UInt16 i = 0; i < n; ++i) {
        UInt16 x = xs[i];
        xs[i] = ys[i];
        ys[i] = UInt16(0xFFFF - x);
    }
}

UInt16 BoundUncoordinates(UInt16* minimum, const UInt16* values, UInt16 n) {
    UInt16 lo = 0xFFFF;
    UInt16 hi = 0;
    for (UInt16 i = 0; i < n; ++i) {
        // Two separate tests, because a first value has to set both bounds.
        if (values[i] < lo) lo = values[i];
        if (values[i] > hi) hi = values[i];
    }
    *minimum = lo;
    return hi;
}

SInt16 BoundCoordinates(SInt16* minimum, const SInt16* values, UInt16 n) {
    SInt16 lo = 0x7FFF;
    SInt16 hi = -0x8000;
    for (UInt16 i = 0; i < n; ++i) {
        if (values[i] < lo) lo = values[i];
        if (values[i] > hi) hi = values[i];
    }
    *minimum = lo;
    return hi;
}

void ExpandPathVertices(UInt16* xs, UInt16* ys, UInt16 n, const UInt8* packed) {
    for (UInt16 i = 0; i < n; ++i, packed += 3) {
        // The third byte holds the low four bits of x above those of y, and 8 is half a cell:
        // 0x12, 0x34, 0xAB give x = 0x12A8 and y = 0x34B8.
        xs[i] = UInt16((packed[0] << 8) + (packed[2] & 0xF0) + 8);
        ys[i] = UInt16((packed[1] << 8) + ((packed[2] & 0x0F) << 4) + 8);
    }
}

void FillAPointArray(APoint* points, const SInt16* xs, const SInt16* ys, UInt16 n) {
    for (UInt16 i = 0; i < n; ++i)
        points[i] = {xs[i], ys[i]};
}
