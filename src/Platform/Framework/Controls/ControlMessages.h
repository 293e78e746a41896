#pragma once
// Messages of the control panes.

#include "Platform/Framework/FrameworkTypes.h"

enum : MessageT {
    // A radio button or text button turned on; the parameter is the control. Its radio
    // group turns the others off.
    msg_ControlClicked = 203,
};
