#pragma once
// Messages of the control panes.

#include "Platform/Framework/FrameworkTypes.h"

enum : MessageT {
    // A radio button or text button turned on; the parameter is the control. Its radio
    // group turns the others off.
    msg_ControlClicked = 203,
    // A slider's thumb moved while dragged; the parameter is the control. A slider ends every
    // click with msg_ControlClicked.
    msg_ThumbDragged = 204,
};
