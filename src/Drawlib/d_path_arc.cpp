#include "Drawlib/d_path.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_types.h"

namespace {

constexpr UInt32 kQuarterTurn = 0x4000;

// c + r * t / 0x4000 rounded, for a 2.14 trigonometric value t.
SInt16 Offset(SInt16 c, UInt16 r, SInt16 t) {
    return SaturateSigned(c + DivideRoundedWide(SInt64(r) * t, 0x4000));
}

struct ArcFrame {
    SInt16 cx, cy;
    UInt16 rx, ry;
};

APoint ArcPoint(const ArcFrame& f, UInt16 angle) {
    return {Offset(f.cx, f.rx, Cos(angle)), Offset(f.cy, f.ry, Sin(angle))};
}

// The end of the piece that starts at a: the next quarter turn, or the end angle before it.
UInt16 PieceEnd(UInt16 a, UInt16 end) {
    UInt32 boundary = (UInt32(a) & 0xC000) + kQuarterTurn;
    if (end > a && end < boundary) return end;
    return UInt16(boundary);
}

// One piece from a to b as a cubic segment whose arms are 9/16 of the piece's angle.
UInt16 AddPiece(Outline* o, const ArcFrame& f, UInt16 a, UInt16 b) {
    UInt16 arm = UInt16((UInt32(UInt16(b - a)) * 0x9000) >> 16);
    UInt16 vx = ScaleUnsignedRounded(f.rx, arm, 0x4000);
    UInt16 vy = ScaleUnsignedRounded(f.ry, arm, 0x4000);
    APoint p0 = ArcPoint(f, a);
    APoint p3 = ArcPoint(f, b);
    UInt16 ta = UInt16(a + kQuarterTurn);
    UInt16 tb = UInt16(b - kQuarterTurn);
    return BuildPathCurveTo(o, Offset(p0.x, vx, Cos(ta)), Offset(p0.y, vy, Sin(ta)),
                            Offset(p3.x, vx, Cos(tb)), Offset(p3.y, vy, Sin(tb)), p3.x, p3.y);
}

} // namespace

UInt16 BuildPathArcTo(Outline* o, SInt16 cx, SInt16 cy, UInt16 rx, UInt16 ry, UInt16 startAngle,
                      UInt16 endAngle) {
    const ArcFrame f = {cx, cy, rx, ry};
    if (o->pendingCommand == 0) {
        APoint start = ArcPoint(f, startAngle);
        if (UInt16 err = BuildPathMoveTo(o, start.x, start.y)) return err;
    }
    UInt16 a = startAngle;
    UInt16 b;
    do {
        b = PieceEnd(a, endAngle);
        if (UInt16 err = AddPiece(o, f, a, b)) return err;
        a = b;
    } while (b != endAngle);
    return 0;
}
