/*
 * Fits placements to picture proportions and derives the numbers that DrawPrologue prints.
 * FitPlacement does the resizing both for the PICT preview, through RecalcEpsPlacement, and for
 * ComputeEpsPrologue, and it changes the caller's placement in place.
 */
#include "GUI/FileCommands/EPS/EPSPlacement.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/v_typegraphic.h"
#include "Platform/PostScript/PSKit.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

SInt32 WidthOf(const Rect& r) {
    return SInt32(r.right) - r.left;
}
SInt32 HeightOf(const Rect& r) {
    return SInt32(r.bottom) - r.top;
}
// Only a zero side counts as empty. Reversed rectangles pass, which is why FitPlacement takes
// absolute sizes.
bool IsEmptyRect(const Rect& r) {
    return WidthOf(r) == 0 || HeightOf(r) == 0;
}

void FitPlacement(Placement& p, MRect& out, const Rect& bounds) {
    const UInt32 w = UInt32(std::abs(WidthOf(bounds)));
    const UInt32 h = UInt32(std::abs(HeightOf(bounds)));
    const UInt16 pw = p.length;
    const UInt16 ph = p.breadth;
    // Nothing to take proportions from, or no size to keep: the placement stays.
    if (w != 0 && h != 0 && pw != 0 && ph != 0) {
        // The side with the larger ratio keeps its length. Bounds of 200 by 100 in a 100 by 100
        // placement give ratios 2 and 1, so the width stays 100 and the height becomes 50.
        const UInt32 rw = DivideUnsignedLong(w << 16, pw);
        const UInt32 rh = DivideUnsignedLong(h << 16, ph);
        if (rw >= rh)
            ResizePlacement(&p, pw, ScaleUnsignedRounded(pw, UInt16(h), UInt16(w)), 0);
        else
            ResizePlacement(&p, ScaleUnsignedRounded(ph, UInt16(w), UInt16(h)), ph, 0);
    }
    BoundPlacement(&out, p);
}

} // namespace

void RecalcEpsPlacement(MRect& out, const MRect& bounds, Typegraphic* record) {
    FitPlacement(record->placement, out, bounds);
}

UInt16 DegreesToAngle(float degrees) {
    if (degrees == 0.0f) return 0;
    const float turned = 65536.0f - degrees * 65536.0f / 360.0f;
    if (!std::isfinite(turned)) return 0;
    // The low 16 bits of the integer part, without converting a value beyond any integer.
    double low = std::fmod(std::trunc(double(turned)), 65536.0);
    // fmod keeps the sign of its input. 450 degrees gives 65536 - 81920 = -16384, which becomes
    // 49152, the same as for 90 degrees.
    if (low < 0) low += 65536.0;
    return UInt16(low);
}

float SkewTangent(UInt16 skew) {
    const float sine = float(Sin(skew) / 16384.0);
    const float cosine = float(Cos(skew) / 16384.0);
    if (cosine == 0.0f) return FLT_MAX;
    return sine / cosine;
}

MRect PSBoundsOfObserved(const Rect& observed) {
    if (IsEmptyRect(observed)) return MRect();
    return MRect(SInt16(kPSPageHeight - observed.bottom), observed.left,
                 SInt16(kPSPageHeight - observed.top), observed.right);
}

bool ComputeEpsPrologue(Placement& placement, const MRect& o0, MRect p0, const MRect& ok, MRect pk,
                        EPSPrologueNumbers& n) {
    // Tested before the placement is touched; it also keeps the divisions by the size of ok from
    // dividing by zero.
    if (IsEmptyRect(ok) || IsEmptyRect(o0)) return false;
    if (IsEmptyRect(p0)) p0 = PSBoundsOfObserved(o0);
    if (IsEmptyRect(pk)) pk = PSBoundsOfObserved(ok);
    const UInt16 angle = placement.baselineAngle;
    const UInt16 skew = placement.skew;

    MRect fitted;
    // The first fit keeps the skew but not the angle and gives h1; the second drops both and gives
    // r and h2. The third, with both restored, is made for its effect on the placement.
    placement.baselineAngle = 0;
    FitPlacement(placement, fitted, ok);
    const SInt32 h1 = HeightOf(fitted);
    placement.skew = 0;
    MRect r;
    FitPlacement(placement, r, ok);
    const SInt32 h2 = HeightOf(r);
    placement.baselineAngle = angle;
    placement.skew = skew;
    FitPlacement(placement, fitted, ok);

    n.sy = std::fabs(float(h1) / float(HeightOf(ok)));
    n.sx = std::fabs(float(WidthOf(r)) / float(WidthOf(ok)));
    // Scaling moves the picture's left edge, and the translation makes up for it: with r.left 50,
    // o0.left 20 and sx 2, tx1 is 50 - 40 = 10.
    n.tx1 = float(r.left) - float(o0.left) * n.sx;
    n.ty1 = -(float(SInt32(r.top) - o0.top - p0.bottom) + float(p0.bottom) * n.sy);
    n.tx2 = float(r.left) - float(ok.left) * n.sx;
    n.ty2 = -(float(SInt32(r.top) - ok.top - pk.bottom) + float(pk.bottom) * n.sy) -
            float((h2 - h1) / 2);
    // The scaled centre of the PostScript box, which DrawPrologue uses as the pivot of the
    // rotation.
    n.cx = float(WidthOf(pk) / 2 + pk.left) * n.sx;
    n.cy = float(HeightOf(pk) / 2 + pk.top) * n.sy;
    n.degrees = BaselineAngleToDegrees(angle);
    n.tangent = SkewTangent(skew);
    return true;
}
