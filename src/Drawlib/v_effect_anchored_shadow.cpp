/*
 * Draws letters with a shadow that is the letter itself skewed about a baseline, so that the two
 * stay joined there. SetAnchoredShadowParameters turns the angle and depth into offsets and makes
 * room for them in the rows and margins, which must happen before the chart area is sized. Each
 * cell then draws its shadow first and the letter over it. The shadow is drawn in colour stages
 * through ColorsLoop, either whole or cut into bands across its height. The path and polylist are
 * shared buffers that each step overwrites, so the order of building and drawing matters.
 */
#include "Drawlib/v_effect_anchored_shadow.h"

#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_effect_shadow.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include <algorithm>

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
// Letters are built at half size: the outline's range stands for 512 chart units.
constexpr UInt16 kHalfScale = 512;
// The outline's 65536 steps divided by 512 units.
constexpr SInt16 kHalfUnit = 128; // one chart unit in a half-size path
constexpr UInt16 kUpwards = 0x8000;

// The band of the shadow that its stages divide, in half-size units; height 0: not sliced.
struct ShadowSlice {
    UInt16 height;
    UInt16 base;
    SInt16 back;
};

UInt16 Angle() {
    return UInt16(theTypemessage.effect.effectAngle);
}

// The path skewed on the unsigned outline range: the skew works on signed values, so the range
// is moved to be centred on 0 and back.
void SkewUncoordinates(Outline& o, SInt16 fx, SInt16 fy, SInt32 base) {
    const UInt16 n = StoredVertices(o);
    // Adding 0x8000 wraps in 16 bits, so 0x9000 becomes 0x1000 and the second addition restores
    // it. The skew base is moved by the same amount to match.
    OffsetUncoordinates(o.xs, n, 0x8000);
    OffsetUncoordinates(o.ys, n, 0x8000);
    SkewVertices(reinterpret_cast<SInt16*>(o.xs), reinterpret_cast<SInt16*>(o.ys), n, fx, fy,
                 SInt16(base - 0x8000));
    OffsetUncoordinates(o.xs, n, 0x8000);
    OffsetUncoordinates(o.ys, n, 0x8000);
}

} // namespace

UInt16 AnchoredShadowDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    // Angle and depth change the row height and margins, so the old chart cannot be kept; a change
    // of count or colours only goes on to the colour comparison.
    if (old->effect.effectAngle != now.effectAngle || old->effect.effectDepth != now.effectDepth)
        return kEverythingNew;
    const SInt16 a = SInt16(now.effectCount);
    return NewColorsDoLevel(old->colorTable, old->effect.effectCount == now.effectCount ? 1 : 0,
                            SInt16(a + 4), 0, SInt16(a + 2), 3, 1, 1);
}

void CalculateAshadBaseline() {
    SInt16 baseline = SInt16(theChart.rowBottom);
    const UInt16 m = theTypemessage.modifiers;
    const bool cut = (m & kModifierCutout) != 0 && (m & kModifierWacky) == 0;
    // Angles are 16-bit fractions of a full turn, so those above 0x8000 point upwards. Only these
    // move the baseline up from the row's bottom, and a cutout keeps the bottom unless the wacky
    // modifier is set too.
    if (Angle() > kUpwards && !cut) {
        const SInt16 fontBaseline = SInt16(theGlobalMetrics.baseLine);
        if (!ModifiersRotate() && (m & kModifierStaggered) == 0) {
            baseline = SInt16(fontBaseline - theChart.rowTopOffset);
        } else {
            SInt32 h = ModifiersHeightScale(theRawYs.bottom) / 256;
            if (m & kModifierStaggered) h += staggeredStyleMaxOffsetY / 512;
            // The baseline rises by as much as the lowest ink hangs below the font's baseline:
            // with the row bottom at 240, ink down to 230 and a font baseline of 200, it becomes
            // 210.
            if (h - fontBaseline >= 0) baseline = SInt16(baseline - (h - fontBaseline));
        }
    }
    shadowBaseline = baseline;
}

UInt16 SetAnchoredShadowParameters() {
    CalculateAshadBaseline();
    const EffectData& effect = theTypemessage.effect;
    // Needs the baseline just computed. Ink that starts below it gives height 0 and so no shadow
    // length.
    const SInt16 height = SInt16(std::max<SInt32>(shadowBaseline - SInt32(theChart.inkTop), 0));
    const SInt16 length = SInt16(Scale14Unsigned(UInt16(height), UInt16(effect.effectDepth)));
    SInt16 x = Scale14Signed(length, Cos(Angle()));
    // The offset grows by 2 away from zero, 10 to 12 and -10 to -12, while a shadow with no
    // sideways reach stays at 0.
    if (x > 0) x = SInt16(x + 2);
    if (x < 0) x = SInt16(x - 2);
    recipeXOffset = x;
    recipeYOffset = Scale14Signed(length, Sin(Angle()));
    // Only a downward shadow adds to the row height and row distance; an upward one leaves them
    // unchanged.
    if (recipeYOffset > 0) {
        rowHeight = UInt16(rowHeight + recipeYOffset);
        rowDy = UInt16(rowDy + recipeYOffset);
    }
    // Margins are in horizontal chart units, which depend on the font stretch. The room goes on
    // the side the shadow points to; subtracting a negative g enlarges the left margin.
    const SInt16 g = DivideByFontStretch(recipeXOffset);
    if (g < 0)
        theMargins.left = UInt16(theMargins.left - g);
    else
        theMargins.right = UInt16(theMargins.right + g);
    return ShadowOutlineDiameter();
}

UInt16 PreDrawAnchoredShadow() {
    // Adding a quarter turn brings the leftward angles, 0x4000 to 0xBFFF, onto the top bit: 0x5000
    // becomes 0x9000 and gives -1, while 0xC000 wraps to 0 and gives 1.
    drawingXProgression = (UInt16(Angle() + 0x4000) & 0x8000) != 0 ? -1 : 1;
    drawingYProgression = (Angle() & 0x8000) != 0 ? 1 : -1;
    vectorUseRunArray = ShadowColoursIdentical() ? 1 : 0;
    return 0;
}

UInt16 DrawAnchoredShadowCell(DrawingData* data) {
    MappingData& m = data->mapping;
    m.outlineWidth = m.outlineHeight = kHalfScale;
    SInt16 xo = DivideByFontStretch(recipeXOffset);
    SInt16 s, back;
    if (xo < 0) {
        // The shadow reaches left: the letter moves right within the cell by as much.
        xo = SInt16(-xo);
        // The path is built shifted by s for the skew, and back then takes the shadow to its
        // place. The sum s + back is the letter's own shift: with baseline 200 and a reach of 30
        // to the left, s is 200, back is -170 and the letter sits at 30. In the other branch the
        // sum is 1.
        s = shadowBaseline;
        back = SInt16(xo - s);
        m.xStart = m.xStart > UInt16(xo) ? UInt16(m.xStart - xo) : 0;
    } else {
        s = SInt16(256 - shadowBaseline);
        back = SInt16(1 - s);
    }
    m.cellWidth = UInt16(m.cellWidth + xo);
    m.cellHeight = UInt16(std::max<SInt32>(m.cellHeight, shadowBaseline + 1));
    if (recipeYOffset > 0) m.cellHeight = UInt16(m.cellHeight + recipeYOffset);
    // A letter that PreDoChar turns down is skipped without an error.
    if (!PreDoChar(&m, drawingOutlineBrush)) return 0;
    const SInt16 letter = SInt16(data->letter);
    if (UInt16 err = Build32KCharPath(letter, s, 0)) return err;
    if (UInt16 err = DrawAnchoredShadowShadow(data, back)) return err;
    // The path has to be built again, because drawing the shadow skewed it in place and may have
    // reused its storage for the alternate copy.
    if (UInt16 err = Build32KCharPath(letter, SInt16(s + back), 0)) return err;
    if (UInt16 err = BuildCharPolylist(data, kCurvyLineBreaking)) return err;
    const ColorPair pair = {recipeColors[0], recipeColors[1]};
    return UInt16(DoThePolylist(&m, &pair, drawingOutlineBrush));
}

UInt16 DrawAnchoredShadowShadow(DrawingData* data, SInt16 back) {
    const EffectData& effect = theTypemessage.effect;
    const SInt16 fx = Scale14Signed(Cos(Angle()), DivideByFontStretch(effect.effectDepth));
    const SInt16 fy = Scale14Signed(Sin(Angle()), effect.effectDepth);
    SkewUncoordinates(ThePathOutline(), fx, fy,
                      (SInt32(shadowBaseline) + data->rowTop) * kHalfUnit);
    ShadowSlice slice = {0, UInt16(shadowBaseline * kHalfUnit), back};
    // Bands are needed when the shadow's colours differ or the cell reaches below the baseline.
    // Lines are then left unbroken here, as SliceBand breaks them for each band. Otherwise height
    // stays 0 and the stages draw the whole shape.
    if (shadowBaseline < data->mapping.cellHeight - 1 || !ShadowColoursIdentical()) {
        if (UInt16 err = BuildCharPolylist(data, kNoLineBreaking)) return err;
        CopyPolylistToAlternate();
        // An offset of 20 gives a band 21 * 128 = 2688 high; the extra unit keeps the height from
        // being 0, which would mean no slicing.
        slice.height = UInt16((Abs(recipeYOffset) + 1) * kHalfUnit);
        // A shadow cast downwards is the letter mirrored: its winding turns round.
        Outline& alternate = ThePathOutline();
        if (recipeYOffset >= 0) alternate.orientation = SInt16(-alternate.orientation);
    } else if (UInt16 err = BuildCharPolylist(data, kCurvyLineBreaking)) {
        return err;
    }
    return ColorsLoop(ShadowColours(), ShadowStageCount(), &DrawAnchoredShadowStages, &slice);
}

UInt16 DrawAnchoredShadowStages(UInt16 first, UInt16 last, UInt32* colours, void* userData) {
    const ShadowSlice& slice = *static_cast<const ShadowSlice*>(userData);
    if (slice.height != 0) {
        const UInt16 a = ShadowStageCount();
        // Neighbouring stages share an edge, because one's last + 1 is the next one's first. For
        // height 2688 and 4 stages, stages 1 to 2 cover 672 to 2016 from the baseline, counted
        // upwards when the offset is negative.
        SInt32 lo = ScaleUnsignedRounded(slice.height, first, a);
        SInt32 hi = ScaleUnsignedRounded(slice.height, UInt16(last + 1), a);
        if (recipeYOffset < 0) {
            lo = -lo;
            hi = -hi;
        }
        if (UInt16 err = SliceBand(TruncateToWord(slice.base + lo), TruncateToWord(slice.base + hi),
                                   kCurvyLineBreaking))
            return err;
    }
    Outline& polylist = ThePolylist();
    // A negative back wraps to its 16-bit equivalent, so adding it moves the shape left: -170 *
    // 128 is -21760, passed as 43776.
    OffsetUncoordinates(polylist.xs, StoredVertices(polylist), UInt16(slice.back * kHalfUnit));
    const ColorPair pair = ShadowStagePair(colours);
    return UInt16(DoThePolylist(&drawingData->mapping, &pair, drawingOutlineBrush));
}
