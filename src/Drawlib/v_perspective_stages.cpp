/*
 * Works out where the copies of a letter shrink to and moves points from the face to a given
 * stage. SetPerspectiveGlobals must run first: it fills vanishingPoint and facesCenter from
 * recipePlacement and the open message's effect. ScaleForPerspective reads both for each stage,
 * and BoundPerspectiveStages sends a rectangle's corners through it to find the area covered.
 */
#include "Drawlib/v_perspective_stages.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_state.h"

APoint vanishingPoint;
APoint facesCenter;

namespace {

const EffectData& Effect() {
    return theTypemessage.effect;
}

// A count of 0 is taken as 1, since the result serves as a divisor.
UInt16 Stages() {
    return Effect().effectCount != 0 ? Effect().effectCount : 1;
}

// a + d * k / 4096, in the full range of the product.
SInt16 MovedAway(SInt16 a, SInt16 d, UInt16 k) {
    // Saturated, so a far point stops at the 16-bit limit instead of wrapping. With a 1000, d 200
    // and k 8192 the result is 1400.
    return SaturateSigned(a + DivideRoundedWide(SInt64(d) * k, 4096));
}

} // namespace

void SetPerspectiveGlobals() {
    vanishingPoint = {Effect().effectPointX, Effect().effectPointY};
    MapVanishingPoint();
    PlacementCenter(&facesCenter, recipePlacement);
    // facesCenter is already set at this point, as a flat perspective can still twist about it.
    if (Effect().effectFlags & kPerspectiveFlat) {
        vanishingPoint = recipePlacement.pivot;
        return;
    }
    // Half of a 16-bit value is at most 0x7FFF, so the divisor stays above 0. An extra of 0x8000
    // doubles the depth, and a k of 4096 doubles the point's distance from the centre.
    const UInt16 extra = UInt16(Effect().effectExtra);
    const UInt16 k =
        ScaleUnsigned(UInt16(Effect().effectDepth), 0x8000, UInt16(0x8000 - extra / 2));
    vanishingPoint.x = MovedAway(vanishingPoint.x, SInt16(vanishingPoint.x - facesCenter.x), k);
    vanishingPoint.y = MovedAway(vanishingPoint.y, SInt16(vanishingPoint.y - facesCenter.y), k);
}

void MapVanishingPoint() {
    const Placement& frame = recipePlacement;
    if (frame.placementType & RectFrame) {
        UInt16 x = UInt16(vanishingPoint.x), y = UInt16(vanishingPoint.y);
        SetUpPlacementMap(frame);
        PlacementMap(&x, &y, 1);
        vanishingPoint = {SInt16(x), SInt16(y)};
        return;
    }
    Rect b;
    BoundRightedPlacement(&b, frame);
    // Fractions in 65536ths: 0x8000 across a width of 400 from left 100 gives 300. The point is
    // found in the unturned frame, then turned and stretched about the pivot.
    const UInt32 fx = UInt16(vanishingPoint.x), fy = UInt16(vanishingPoint.y);
    APoint p = {SInt16(b.left + SInt32((UInt32(UInt16(b.right - b.left)) * fx) >> 16)),
                SInt16(b.top + SInt32((UInt32(UInt16(b.bottom - b.top)) * fy) >> 16))};
    RotatePoint(&p, frame.baselineAngle, &frame.pivot);
    ScaleCoordinates(&p.x, 1, frame.stretch, 4096, frame.pivot.x);
    vanishingPoint = p;
}

void ScaleForPerspective(SInt16* xs, SInt16* ys, UInt16 n, UInt16 stage) {
    // Also keeps the true divide from 0 over 0, which a q of 0 would give at this stage.
    if (stage == 0) return;
    const EffectData& effect = Effect();
    const UInt16 q = UInt16(effect.effectExtra) / 4;
    const UInt16 e = ScaleUnsignedRounded(UInt16(0x4000 - q), stage, Stages());
    // Both forms start at full size (0x4000) and end at q. With q 0x2000, stage 1 of 2 has e
    // 0x1000: linear gives 0.75, true about 0.67.
    const UInt16 f = (effect.effectFlags & kPerspectiveTrue) ? Normalize14Unsigned(q, UInt16(e + q))
                                                             : UInt16(0x4000 - e);
    const APoint vp = vanishingPoint;
    ScaleCoordinates(xs, n, SInt16(f), 0x4000, vp.x);
    ScaleCoordinates(ys, n, SInt16(f), 0x4000, vp.y);
    const SInt16 r = ScaleSignedRounded(effect.effectAngle, SInt16(stage), Stages());
    const UInt16 twist = UInt16(r * 16);
    if (twist == 0) return;
    APoint centre = vp;
    // The frame's centre is shrunk like the points, so each stage twists about its own centre.
    if (!(effect.effectFlags & kPerspectiveTwistAboutPoint)) {
        centre = facesCenter;
        ScaleCoordinates(&centre.x, 1, SInt16(f), 0x4000, vp.x);
        ScaleCoordinates(&centre.y, 1, SInt16(f), 0x4000, vp.y);
    }
    RotateStretchedVertices(xs, ys, n, twist, centre.x, centre.y, recipePlacement.stretch, 4096);
}

void BoundPerspectiveStages(Rect* out, const Rect& in, UInt16 from, UInt16 to) {
    EmptyRectangle(out);
    for (UInt16 stage = from; stage <= to; ++stage) {
        // A rectangle's right and bottom lie one past its last point, hence the - 1.
        SInt16 xs[4] = {in.left, SInt16(in.right - 1), SInt16(in.right - 1), in.left};
        SInt16 ys[4] = {in.top, in.top, SInt16(in.bottom - 1), SInt16(in.bottom - 1)};
        ScaleForPerspective(xs, ys, 4, stage);
        for (int k = 0; k < 4; ++k)
            AddToARectangle(out, xs[k], ys[k]);
        // Without this a to of 0xFFFF would wrap the counter to 0 and the loop would not end.
        if (stage == 0xFFFF) break;
    }
    const SInt16 w = SInt16(BrushSizeWidth(drawingOutlineBrush) / 2);
    const SInt16 h = SInt16(BrushSizeHeight(drawingOutlineBrush) / 2);
    out->left = SInt16(out->left - w);
    out->right = SInt16(out->right + w);
    out->top = SInt16(out->top - h);
    out->bottom = SInt16(out->bottom + h);
}

void ResetPerspectiveStages() {
    vanishingPoint = facesCenter = {0, 0};
}
