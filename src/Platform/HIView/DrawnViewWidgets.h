#pragma once
// The drawing areas of views that draw themselves (DrawnViews.h). Nothing outside
// src/Platform/HIView includes this.

#include "Platform/HIView/HIView.h"

// A new drawing area as the view's widget, sending its drawing, presses, focus, keys and new
// sizes to the view's handlers.
void DrawnViewMakeWidget(HIViewRef view);
