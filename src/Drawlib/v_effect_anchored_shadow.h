#pragma once
// The anchored shadow: each letter casts a slanted shadow from its baseline, like a shadow on
// the ground, in one pass; with several shadow colours the shadow fades in bands away from the
// letter.

#include "Platform/Core/MacTypes.h"

struct DrawingData;
struct Typemessage;

// A new angle or depth rebuilds everything; else the colour changes' level.
UInt16 AnchoredShadowDoLevelFunction(const Typemessage* old);
// The shadow's extent from the baseline; the rows and the margin on the shadow's side grow to
// hold it. The outline diameter when the letters' frame colour is visible.
UInt16 SetAnchoredShadowParameters();
// The line the shadow hangs from, in chart units from the row top.
void CalculateAshadBaseline();
// The letters are drawn away from the shadow's direction, so that no shadow covers a letter.
UInt16 PreDrawAnchoredShadow();
// The letter's shadow, then the letter, both at half size in a cell widened by the shadow.
UInt16 DrawAnchoredShadowCell(DrawingData* data);
// Skews the letter's path onto the ground and draws it in its stages, moved back by back chart
// units.
UInt16 DrawAnchoredShadowShadow(DrawingData* data, SInt16 back);
// A run of equal stages: the band of the shadow they cover (the whole shadow when it is not
// sliced), drawn in their colour. A ColorsLoop function over the slice of the shadow.
UInt16 DrawAnchoredShadowStages(UInt16 first, UInt16 last, UInt32* colours, void* slice);
