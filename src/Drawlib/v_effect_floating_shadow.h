#pragma once
// The floating shadow: the whole message casts one shadow, skewed below the layout frame, drawn
// in a first pass under the letters of the second. With several shadow colours the shadow fades
// in bands away from the frame.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_types.h"

struct DrawingData;
struct Typemessage;

// With the angle and depth unchanged, the colour changes' level; else everything is new when
// the frame depends on the shadow (a constrained frame), otherwise the data changed.
UInt16 FloatingShadowDoLevelFunction(const Typemessage* old);
// The rectangle grows to hold the skewed top edge of the layout frame; non-zero when it grew.
UInt16 FloatingShadowBoundsFunction(Rect* rect);
// The shadow hangs from the frame's upright bottom; with several colours its height is what
// the stages divide. The outline diameter when the letters' frame colour is visible.
UInt16 SetFloatingShadowParameters();
UInt16 PreDrawFloatingShadow();
// Pass 1 the letter's shadow, pass 2 its face.
UInt16 DrawFloatingShadowCell(DrawingData* data);
// A run of equal stages: its band of the shadow, drawn in its colour. A ColorsLoop function.
UInt16 DrawFloatingShadowStages(UInt16 first, UInt16 last, UInt32* colours, void* userData);
// Skews a mapped outline (placement units) about the shadow's baseline, in the frame's own
// axes when the frame is turned; FinishWholeSkew turns and stretches it back.
void StartWholeSkew(Outline* outline);
void FinishWholeSkew(Outline* outline);
