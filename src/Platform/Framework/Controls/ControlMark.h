#pragma once
// Check boxes and radio buttons: the mark at the left of the frame, centred vertically, and
// the title after it.

#include "Platform/Framework/Controls/ControlTheme.h"
#include "Platform/Framework/Controls/LControl.h"

#include <algorithm>

namespace ControlMark {

void Draw(const LControl& control, ControlTheme::Part mark, ConstStr255Param title,
          SInt16 textTraitsID, bool pressed);

} // namespace ControlMark
