#pragma once
// Measuring the open message's letters: each letter's ink extent in chart units, from the
// font's metrics or, when the style modifiers change the letters' shapes, from their paths.

#include "Drawlib/v_chart.h"

// The abort function asked to stop.
constexpr UInt16 kMessageAborted = 1;

// Measures letter i into its cell and gives its top.
UInt16 MeasureChartcell(UInt16* top, Chartcell* cell, SInt16 letter);
UInt16 MeasureChartcells();
// The top and bottom of all letters before the modifiers, into theRawYs.
UInt16 MeasureRawYs();
