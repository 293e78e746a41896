/*
 * Derives what shadows are drawn with from the message in theTypemessage: the outline diameter,
 * the stage colours inside its colour table, and slices of a letter. Nothing but shadowBaseline is
 * kept between calls, so the answers follow the message's current table.
 */
#include "Drawlib/v_effect_shadow.h"

#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_sliced_polylist.h"

SInt16 shadowBaseline;

namespace {

constexpr UInt16 kFirstStage = 4;
constexpr UInt16 kLetterFrame = 3;
constexpr UInt16 kPolylistFull = 16;

} // namespace

UInt16 ShadowOutlineDiameter() {
    return MessageColor(theTypemessage.colorTable, kLetterFrame) != 0
               ? theTypemessage.outlineDiameter
               : 0;
}

const UInt32* ShadowColours() {
    return theTypemessage.colorTable != nullptr ? theTypemessage.colorTable + kFirstStage : nullptr;
}

UInt16 ShadowStageCount() {
    const UInt16 a = theTypemessage.effect.effectCount;
    return a < kMessageColorCount - kFirstStage ? a : UInt16(kMessageColorCount - kFirstStage);
}

bool ShadowColoursIdentical() {
    return ColorsIdentical(ShadowColours(), ShadowStageCount());
}

ColorPair ShadowStagePair(const UInt32* colours) {
    // The array must hold two entries when recipeColors[1] is nonzero: that value merely switches
    // the frame on, and the frame's colour is colours[1].
    return {colours[0], recipeColors[1] != 0 ? colours[1] : 0};
}

UInt16 SliceBand(UInt16 cutA, UInt16 cutB, UInt16 code) {
    return BuildSlicedPolylist(cutA, cutB, code, &AddVertex) < 0 ? kPolylistFull : 0;
}

void ResetShadowBaseline() {
    shadowBaseline = 0;
}
