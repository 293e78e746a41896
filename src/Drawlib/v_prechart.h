#pragma once
// Pre-charting: a message charted ahead of drawing, with the fitting options that may change
// its placement size, alignment and point size.

#include "Drawlib/v_typemessage.h"

// Charts the message with the options; may write the message's placement size, alignment,
// point size, chart and do-level.
UInt16 PreChartMessage(Typemessage* message, UInt16 options);
// Fits the chart and the open message's placement to the charted text.
UInt16 ChartingOptionsAdjust(UInt16 options);
