#pragma once
// The pictures of picture buttons and icon panes: a 'PICT' drawn into the rectangle, or the
// icon family ('ICN#' and its kin) of the id centred in it. A graphic that is missing draws
// nothing.

#include "Platform/QuickDraw/QDPorts.h"

namespace ControlGraphic {

constexpr ResType kPictureGraphic = FourCharCode('PICT');
constexpr ResType kIconGraphic = FourCharCode('ICN#');

void Draw(ResType graphicsType, SInt16 graphicID, const Rect& rect, bool selected = false);

} // namespace ControlGraphic
