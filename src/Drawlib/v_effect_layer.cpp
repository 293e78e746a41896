/*
 * Stacks copies of each letter at even fractions of one offset, ending with the face at no offset.
 * Calculate2DOffsets turns the effect's depth and angle into the shared recipe offsets, which the
 * bounds step and PreDrawLayer each refresh. PreDrawLayer must come before the cells, since it
 * sets the drawingPassCount from which DrawLayerCell takes its fraction and LayerColors its colour
 * entries.
 */
#include "Drawlib/v_effect_layer.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_trig.h"
#include "Drawlib/v_chart.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

UInt16 recipeAngle;
SInt16 recipeXOffset, recipeYOffset;

namespace {

constexpr UInt8 kSmallerSide = 0x02;

// The header of the message's chart, read from its block; false without one.
bool ReadChartHeader(ChartHeader* header) {
    Handle chart = theTypemessage.chart;
    if (chart == nullptr || *chart == nullptr || UInt32(GetHandleSize(chart)) < sizeof(ChartHeader))
        return false;
    // The earlier lock state is put back afterwards, so a block the caller had locked stays
    // locked.
    const SInt8 state = HGetState(chart);
    HLock(chart);
    std::memcpy(header, *chart, sizeof *header);
    HSetState(chart, state);
    // Calculate2DOffsets divides by both sizes, so a header with a zero counts as no chart.
    return header->chartWidth != 0 && header->chartHeight != 0;
}

UInt16 Layers() {
    return theTypemessage.effect.effectCount;
}

} // namespace

UInt16 LayerDoLevelFunction(const Typemessage* old) {
    const EffectData& now = theTypemessage.effect;
    // The count decides which colour entries belong to which pass, so the two tables cannot be
    // compared entry by entry once it differs.
    if (old->effect.effectCount != now.effectCount) return 0xFFFF;
    if (old->effect.effectAngle == now.effectAngle && old->effect.effectDepth == now.effectDepth)
        return LayerColorDoLevel(old->colorTable);
    // The narrowed frame depends on the offset.
    if (theTypemessage.modifiers & kModifierConstrainFrame) return 0xFFFF;
    // Calculate2DOffsets ignores the chart at 0xFFFF; this value still lets it measure the
    // letters.
    theTypemessage.doLevel = SInt16(0xFFFE);
    return LayerColorDoLevel(old->colorTable);
}

UInt16 LayerColorDoLevel(const UInt32* oldColours) {
    const SInt16 a = SInt16(Layers());
    if (a == 2) return NewColorsDoLevel(oldColours, 3, 8, 2, 2, 3, 2, 3);
    return NewColorsDoLevel(oldColours, SInt16(a + 1), SInt16(a + 5), 1, 2, 3, SInt16(a + 1), 2);
}

UInt16 LayerBoundsFunction(Rect* rect) {
    Calculate2DOffsets();
    ExpandBoundsFor2D(rect);
    return 1;
}

UInt16 SetLayerParameters() {
    return LayerOutlineDiameter();
}

UInt16 LayerOutlineDiameter() {
    const SInt16 a = SInt16(Layers());
    // LayerColors takes its frames from entries 3, 5 and 7 with two layers, otherwise from 3 and a
    // + 4. Start, step and count here span the same entries: three layers give 3 and 3 + 4 = 7.
    const SInt16 step = a == 2 ? a : SInt16(a + 1);
    const SInt16 count = a == 2 ? 3 : 2;
    return OutlineColorsOpaque(theTypemessage.colorTable, 3, step, count) != 0
               ? theTypemessage.outlineDiameter
               : 0;
}

UInt16 PreDrawLayer() {
    drawingPassCount = UInt16(Layers() + 1);
    Calculate2DOffsets();
    if (recipeColors[1] == 0 && outlineRadius.y != 0) recipeColors[1] = recipeColors[0];
    return 0;
}

void LayerColors(ColorPair* pair) {
    const UInt32* colours = theTypemessage.colorTable;
    const SInt32 n = drawingPassCount;
    // With two layers the passes use the pairs 6/7, 4/5 and 2/3. With three, passes 1 to 3 take
    // fills 6, 5 and 4 and share frame 7, and the face in pass 4 takes 2/3.
    if (n < 4 || drawingPass == n) {
        const SInt32 index = 2 * n - 2 * drawingPass + 2;
        *pair = {MessageColor(colours, index), MessageColor(colours, index + 1)};
    } else {
        *pair = {MessageColor(colours, n + 3 - drawingPass), MessageColor(colours, n + 3)};
    }
    if (pair->frame == 0 && outlineRadius.y != 0) pair->frame = pair->fill;
}

UInt16 DrawLayerCell(DrawingData* data) {
    const SInt16 n = SInt16(drawingPassCount);
    // With three layers n is 4, and passes 1 to 4 move the letter by 3/3, 2/3, 1/3 and 0 of the
    // offset. The floor of 1 below keeps the divisor from being 0 when there are no layers.
    const SInt16 k = SInt16(n - drawingPass);
    const UInt16 steps = UInt16(std::max<SInt16>(SInt16(n - 1), 1));
    const SInt16 dx = ScaleSignedRounded(recipeXOffset, k, steps);
    const SInt16 dy = ScaleSignedRounded(recipeYOffset, k, steps);
    ColorPair pair;
    LayerColors(&pair);
    APoint& pivot = recipePlacement.pivot;
    pivot.x = SInt16(pivot.x + dx);
    pivot.y = SInt16(pivot.y + dy);
    const UInt16 err = DrawFace(data, &pair, drawingOutlineBrush);
    // The pivot is shared by all cells, so the shift is taken out again even when the draw failed.
    pivot.x = SInt16(pivot.x - dx);
    pivot.y = SInt16(pivot.y - dy);
    return err;
}

void Calculate2DOffsets() {
    const EffectData& effect = theTypemessage.effect;
    UInt16 w = recipePlacement.length, h = recipePlacement.breadth;
    ChartHeader chart;
    if (UInt16(theTypemessage.doLevel) != 0xFFFF && ReadChartHeader(&chart)) {
        // Scales the frame's length down to the widest letter: length 1000, widestLetter 49 and
        // chartWidth 200 give 250.
        w = ScaleUnsignedRounded(w, UInt16(chart.widestLetter + 1), chart.chartWidth);
        h = ScaleUnsignedRounded(h, UInt16(chart.inkBottom + 1), chart.chartHeight);
    }
    // The floor of a sixteenth keeps a very thin letter from losing its offset: sides of 20 and
    // 800 give 50, not 20.
    if (effect.effectFlags & kSmallerSide)
        h = std::max(std::min(w, h), UInt16(std::max(w, h) / 16));
    // 0x4000 stands for one whole, so a depth of 0x2000 on a height of 400 gives 200.
    const UInt16 distance = ScaleUnsignedRounded(h, UInt16(effect.effectDepth), 0x4000);
    recipeAngle = UInt16(effect.effectAngle + recipePlacement.baselineAngle);
    recipeYOffset = SInt16(SInt32(distance) * Sin(recipeAngle) / 0x4000);
    const SInt16 x = SInt16(SInt32(distance) * Cos(recipeAngle) / 0x4000);
    recipeXOffset = ScaleSignedRounded(x, recipePlacement.stretch, 4096);
}

void ExpandBoundsFor2D(Rect* rect) {
    if (recipeXOffset < 0)
        rect->left = SInt16(rect->left + recipeXOffset);
    else
        rect->right = SInt16(rect->right + recipeXOffset);
    if (recipeYOffset < 0)
        rect->top = SInt16(rect->top + recipeYOffset);
    else
        rect->bottom = SInt16(rect->bottom + recipeYOffset);
}

void ResetLayerOffsets() {
    recipeAngle = 0;
    recipeXOffset = recipeYOffset = 0;
}
