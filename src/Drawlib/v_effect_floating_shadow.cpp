/*
 * Paints shadows in a first pass and letter faces over them in a second. A shadow is the letter's
 * polylist skewed about shadowBaseline, which must be set before any skewing. The skew comes in
 * two steps: the first levels a tilted frame and skews, the second puts the tilt back. Shadows of
 * several colours are sliced into bands between the two, while the baseline is level. The bounds
 * function sends the frame's top edge through the same steps, so the bounds follow the drawn
 * shadow.
 */
#include "Drawlib/v_effect_floating_shadow.h"

#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_effect_shadow.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
constexpr UInt16 kDataChanged = 0xFFFE;
constexpr UInt16 kUnitStretch = 4096;
// Mapped coordinates are signed; the slicing works on unsigned ones.
constexpr UInt16 kSignedToUnsigned = 0x8000;
// Points along the frame's top edge that the bounds follow; a rectangle needs its corners only.
constexpr UInt16 kEdgePoints = 65, kCornerPoints = 2;

UInt16 Angle() {
    return UInt16(theTypemessage.effect.effectAngle);
}

SInt16* Signed(UInt16* values) {
    return reinterpret_cast<SInt16*>(values);
}

// The stretch of the frame undone about its x, or done again.
void Unstretch(SInt16* xs, UInt16 n) {
    const SInt16 stretch = recipePlacement.stretch;
    // The sign moves to the numerator because the divisor is taken as positive: a stretch of -2048
    // is undone by -4096 / 2048 = -2.
    const SInt16 unit = stretch < 0 ? SInt16(-kUnitStretch) : SInt16(kUnitStretch);
    ScaleCoordinates(xs, n, unit, Abs(stretch), recipePlacement.pivot.x);
}

void Restretch(SInt16* xs, UInt16 n) {
    ScaleCoordinates(xs, n, recipePlacement.stretch, kUnitStretch, recipePlacement.pivot.x);
}

// On a tilted frame the points are left unstretched and level, so UnskewFrame must follow. On a
// level frame the stretch stays in the points, and the sideways shift is scaled to match: a
// stretch of 8192 doubles it.
void SkewPoints(SInt16* xs, SInt16* ys, UInt16 n) {
    const SInt16 depth = theTypemessage.effect.effectDepth;
    SInt16 fx = Scale14Signed(Cos(Angle()), depth);
    const SInt16 fy = Scale14Signed(Sin(Angle()), depth);
    const Placement& frame = recipePlacement;
    if (frame.baselineAngle != 0) {
        Unstretch(xs, n);
        RotateVertices(xs, ys, n, UInt16(-frame.baselineAngle), frame.pivot.x, frame.pivot.y);
    } else {
        fx = ScaleSigned(fx, frame.stretch, kUnitStretch);
    }
    SkewVertices(xs, ys, n, fx, fy, shadowBaseline);
}

// Leaves the skew in place and restores the frame's tilt and stretch, in the reverse order of
// SkewPoints. A level frame needs nothing, as SkewPoints changed neither.
void UnskewFrame(SInt16* xs, SInt16* ys, UInt16 n) {
    const Placement& frame = recipePlacement;
    if (frame.baselineAngle == 0) return;
    RotateVertices(xs, ys, n, frame.baselineAngle, frame.pivot.x, frame.pivot.y);
    Restretch(xs, n);
}

UInt16 DrawShadow(const DrawingData* data) {
    Placement cell;
    CalculateVectorScale(&cell, &data->mapping);
    if (UInt16 err = DoChar(data, nullptr, drawingOutlineBrush)) return err;
    Outline& polylist = ThePolylist();
    StartWholeSkew(&polylist);
    const UInt32* shadow = ShadowColours();
    if (ShadowColoursIdentical()) {
        FinishWholeSkew(&polylist);
        recipeColors[2] = MessageColor(shadow, 0);
        // The shadow is outlined in its own colour when the face has a frame, so that both grow by
        // the same line width.
        recipeColors[3] = recipeColors[1] != 0 ? recipeColors[2] : 0;
        const ColorPair pair = {recipeColors[2], recipeColors[3]};
        return UInt16(DrawThePolylist(&pair, drawingOutlineBrush));
    }
    CopyPolylistToAlternate();
    Outline& alternate = ThePathOutline();
    const UInt16 n = StoredVertices(alternate);
    // The offset makes signed coordinates compare in order as unsigned ones: -1 becomes 0x7FFF and
    // 0 becomes 0x8000.
    OffsetUncoordinates(alternate.xs, n, kSignedToUnsigned);
    OffsetUncoordinates(alternate.ys, n, kSignedToUnsigned);
    return ColorsLoop(shadow, ShadowStageCount(), &DrawFloatingShadowStages, nullptr);
}

} // namespace

UInt16 FloatingShadowDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    if (old->effect.effectAngle == now.effectAngle && old->effect.effectDepth == now.effectDepth) {
        const SInt16 a = SInt16(now.effectCount);
        return NewColorsDoLevel(old->colorTable, old->effect.effectCount == now.effectCount ? 2 : 0,
                                SInt16(a + 4), 2, a, 3, 1, 1);
    }
    return (theTypemessage.modifiers & kModifierConstrainFrame) ? kEverythingNew : kDataChanged;
}

UInt16 SetFloatingShadowParameters() {
    Rect b;
    BoundRightedPlacement(&b, recipePlacement);
    shadowBaseline = SInt16(b.bottom - 1);
    if (!ShadowColoursIdentical()) {
        const SInt16 height = SInt16(b.bottom - b.top);
        // The signed height of the shadow, needed just for slicing into bands. A frame 100 high
        // with a depth of 0x2000 gives 50 at angle 0x4000, below the baseline, and -50 at 0xC000,
        // above it.
        recipeYOffset =
            Scale14Signed(Scale14Signed(height, Sin(Angle())), theTypemessage.effect.effectDepth);
    }
    return ShadowOutlineDiameter();
}

UInt16 FloatingShadowBoundsFunction(Rect* rect) {
    const UInt16 n = (recipePlacement.placementType & RectFrame) ? kCornerPoints : kEdgePoints;
    UInt16 xs[kEdgePoints], ys[kEdgePoints] = {};
    // Spreads the points evenly over 0 to 0xFFFF. With 65 points, point 32 is at 32768, and the
    // last, at 65536, is held to 65535 so that it does not wrap to 0.
    for (UInt16 k = 0; k < n; ++k)
        xs[k] = UInt16(std::min<UInt32>(UInt32(k) * 65536 / (n - 1), 0xFFFF));
    SetUpPlacementMap(recipePlacement);
    PlacementMap(xs, ys, n);
    SetFloatingShadowParameters();
    SkewPoints(Signed(xs), Signed(ys), n);
    UnskewFrame(Signed(xs), Signed(ys), n);
    // The results are gathered with a bitwise or, so that a point that grows the rectangle does
    // not stop the later ones from being added.
    SInt16 grew = 0;
    for (UInt16 k = 0; k < n; ++k)
        grew = SInt16(grew | AddToARectangle(rect, SInt16(xs[k]), SInt16(ys[k])));
    return grew != 0 ? 1 : 0;
}

void StartWholeSkew(Outline* outline) {
    // From 0 to 0x8000 the sine is not negative, so the letter is folded over its baseline; that
    // mirrors the polygons and reverses their direction.
    if (Angle() <= 0x8000) outline->orientation = SInt16(-outline->orientation);
    SkewPoints(Signed(outline->xs), Signed(outline->ys), StoredVertices(*outline));
}

void FinishWholeSkew(Outline* outline) {
    UnskewFrame(Signed(outline->xs), Signed(outline->ys), StoredVertices(*outline));
}

UInt16 PreDrawFloatingShadow() {
    drawingPassCount = 2;
    vectorUseRunArray = 0;
    return 0;
}

UInt16 DrawFloatingShadowCell(DrawingData* data) {
    if (drawingPass != 1) {
        const ColorPair pair = {recipeColors[0], recipeColors[1]};
        return DrawFace(data, &pair, drawingOutlineBrush);
    }
    return DrawShadow(data);
}

UInt16 DrawFloatingShadowStages(UInt16 first, UInt16 last, UInt32* colours, void*) {
    const UInt16 a = ShadowStageCount();
    // Shifted like the sliced coordinates, and kept in 32 bits until the band's edges are found.
    // With a shadow height of 60 and 3 stages, a run of stages 1 to 2 covers base + 20 to base +
    // 60.
    const SInt32 base = SInt32(shadowBaseline) + kSignedToUnsigned;
    const SInt32 lo = base + ScaleSignedRounded(recipeYOffset, SInt16(first), a);
    const SInt32 hi = base + ScaleSignedRounded(recipeYOffset, SInt16(last + 1), a);
    if (UInt16 err = SliceBand(TruncateToWord(lo), TruncateToWord(hi), kNoLineBreaking)) return err;
    Outline& polylist = ThePolylist();
    const UInt16 n = StoredVertices(polylist);
    // A second shift by 0x8000 cancels the first, giving the signed coordinates that the rotation
    // in FinishWholeSkew needs.
    OffsetUncoordinates(polylist.xs, n, kSignedToUnsigned);
    OffsetUncoordinates(polylist.ys, n, kSignedToUnsigned);
    FinishWholeSkew(&polylist);
    const ColorPair pair = ShadowStagePair(colours);
    return UInt16(DrawThePolylist(&pair, drawingOutlineBrush));
}
