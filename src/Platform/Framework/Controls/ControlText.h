#pragma once
// The one line of text that controls show (titles, captions, an edit field's text), drawn in
// the current port with text traits.

#include "Platform/QuickDraw/QDPorts.h"

#include <string_view>

namespace ControlText {

// Draws the text on one line inside the rectangle, centred vertically, placed as the
// justification says (teFlushDefault is flush left), clipped to the rectangle; greyed when
// not enabled. The port's text settings and colours are kept.
void DrawLine(std::string_view text, const Rect& rect, SInt16 textTraitsID, SInt16 justification,
              bool enabled);
// Narrows the port's clip to the rectangle inside the clip already set.
void ClipWithin(const Rect& rect);
// The justification of the text traits.
SInt16 Justification(SInt16 textTraitsID);
// The text of a length-byte string.
std::string_view Of(ConstStr255Param text);

} // namespace ControlText
