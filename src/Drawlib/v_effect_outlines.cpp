/*
 * Draws each letter once a pass with an ever narrower brush, so that each pass covers the middle
 * of the one before and leaves a ring showing. SetOutlinesParameters works out the widest diameter
 * and, when flags are set, the letter gap; PreDrawOutlines fixes the pass count on which
 * DrawOutlinesCell bases its first and last pass.
 */
#include "Drawlib/v_effect_outlines.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"

#include <algorithm>

namespace {

constexpr UInt8 kRingsMeet = 1;
constexpr UInt8 kFaceRing = 2;
constexpr SInt16 kFaceRingGap = 1638; // a tenth of the text height

UInt16 Rings() {
    return theTypemessage.effect.effectCount;
}

bool WithFaceRing() {
    // Compares the whole flags value and does not test a bit.
    return theTypemessage.effect.effectFlags == kFaceRing;
}

UInt16 Passes() {
    return UInt16(Rings() + (WithFaceRing() ? 1 : 0));
}

} // namespace

UInt16 OutlinesDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    if (old->effect.effectCount != now.effectCount || old->effect.effectFlags != now.effectFlags)
        return 0xFFFF;
    const SInt16 a = SInt16(now.effectCount);
    return NewColorsDoLevel(old->colorTable, SInt16(Passes()), SInt16(a + 3), 1, 1, 3, 1, a);
}

UInt16 OutlinesBoundsFunction(Rect* rect) {
    const UInt16 k = Passes();
    if (k <= 1) return 0;
    const SInt16 d = SInt16(k - 1);
    rect->left = SInt16(rect->left - d);
    rect->top = SInt16(rect->top - d);
    rect->right = SInt16(rect->right + d);
    rect->bottom = SInt16(rect->bottom + d);
    return 1;
}

UInt16 SetOutlinesParameters() {
    const UInt16 a = Rings();
    const UInt32 t = theTypemessage.outlineDiameter;
    const bool ringsShow = OutlineColorsOpaque(theTypemessage.colorTable, 3, 1, SInt16(a)) != 0;
    UInt32 r = ringsShow && a > 0 ? t * (2u * a - 1) : 0;
    const UInt8 flags = theTypemessage.effect.effectFlags;
    // Without flags the letter gap and spacevalDx are left as they were.
    if (flags == 0) return UInt16(std::min<UInt32>(r, 0x7FFF));
    if (flags == kRingsMeet) gapDx = 0;
    if (flags == kFaceRing) {
        gapDx = SInt16(-TypesetXScale(kFaceRingGap));
        r += t;
    }
    r = std::min<UInt32>(r, 0x7FFF);
    // The gap was set afresh above for flags 1 and 2, so repeated calls do not close the letters
    // further. Clearing the low bit takes off an even amount: 25 becomes 24.
    gapDx = SInt16(gapDx - (TypesetXScale(SInt16(r)) & ~1));
    spacevalDx = 0;
    return UInt16(r);
}

UInt16 PreDrawOutlines() {
    drawingPassCount = Passes();
    vectorUseRunArray = 0;
    return 0;
}

UInt16 DrawOutlinesCell(DrawingData* data) {
    const UInt32* colours = theTypemessage.colorTable;
    const UInt16 k = UInt16(Rings() - drawingPass + 1);
    const bool first = drawingPass == 1, last = drawingPass == drawingPassCount;
    ColorPair pair = {0, MessageColor(colours, k + 2)};
    if (last) pair.fill = recipeColors[0];
    // A middle ring in the colour of the next ring out is already covered by that wider pass. The
    // last pass is still drawn, as it fills the face.
    if (!first && !last && pair.frame == MessageColor(colours, k + 3)) return 0;
    // Three rings give brushes of 5, 3 and 1 diameters; with the face ring they are 6, 4 and 2,
    // then 0 for the face. The least size keeps the rings apart when the diameter is tiny or 0.
    const UInt16 w = UInt16(WithFaceRing() ? 2 * k : 2 * k - 1);
    const UInt16 least = UInt16(WithFaceRing() ? w + 1 : w);
    const UInt32 brush = BuildMessageBrush(
        UInt16(std::min<UInt32>(UInt32(theTypemessage.outlineDiameter) * w, 0x7FFF)));
    const UInt32 widened = BrushSizeFromDimensions(std::max(BrushSizeWidth(brush), least),
                                                   std::max(BrushSizeHeight(brush), least));
    return DrawFace(data, &pair, widened);
}
