#pragma once
// What the two shadow effects share: the line the shadow hangs from, the outline of their
// letters, and the pair a run of equal shadow stages is drawn with.

#include "Drawlib/d_device.h"
// The shadow's extent is kept in the layer effect's offsets (recipeXOffset, recipeYOffset): the
// anchored shadow's in chart units, the floating shadow's height in placement units.
#include "Drawlib/v_effect_layer.h"

// The anchored shadow's baseline in chart units, the floating shadow's in placement units.
extern SInt16 shadowBaseline;

// The outline diameter when the letters' frame colour is visible, else 0.
UInt16 ShadowOutlineDiameter();
// The shadow stages' colours: colour table entries 4 onwards, one per stage; a count that would
// run past the table is cut to what it holds.
const UInt32* ShadowColours();
UInt16 ShadowStageCount();
bool ShadowColoursIdentical();
// A run of stages in its colour, framed only when the letters are.
ColorPair ShadowStagePair(const UInt32* colours);
// A sliced polylist's result as the effects give it: a band that came out empty draws nothing,
// a full polylist gives 16.
UInt16 SliceBand(UInt16 cutA, UInt16 cutB, UInt16 code);

// The baseline back to its state at start-up.
void ResetShadowBaseline();
