#pragma once
// The frame of the open message: its background, the source of the chart's mapping, and the
// layout frame narrowed to the message's bounds.

#include "Platform/Core/MacTypes.h"

// True when the list is given and its background fill (0) or frame (1) is not transparent.
bool BackgroundVisible(const UInt32* colours);
// The mapping's source: the chart with its margins.
void SetCharMappingSource();
// Widens the rectangle by what the effect draws beyond the letters; non-zero when it did.
UInt16 ExpandMessageBounds(Rect* rect);
// Narrows the layout frame so that the text with its effect stays within the message's bounds.
void ConstrainRecipePlacement();
