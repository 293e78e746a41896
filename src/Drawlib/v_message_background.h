#pragma once
// The background of the open message: a rectangle in the background shape over the message's
// own placement, filled with colour 0 and framed with colour 1 of its list.

#include "Platform/Core/MacTypes.h"

// 0 without a frame colour; else a 32-bit value whose upper 16 bits are the frame brush's
// diameter in placement units.
UInt32 BackgroundBrushDiameter();
// An arc or quad background is drawn uninset, so its frame reaches beyond the placement: the
// rectangle grows by half the brush. Non-zero when it grew.
UInt16 ExpandBoundsForBackground(Rect* rect);
UInt16 DrawMessageBackground();
