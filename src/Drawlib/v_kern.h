#pragma once
// Placing the open message's letters on rows: each letter after the one before it, pulled back
// by the kern of the two letters' silhouettes, rows broken where the text would leave the chart
// width. Charting repeats it with one more row while it asks for more.

#include "Drawlib/v_chart.h"

struct KernData;

// 0 all letters placed, 1 aborted, 2 more rows or a wider chart needed, 5 too many rows or an
// inconsistency, or a kerning hook's error.
UInt16 KernMessage(UInt16 rows, UInt16 options);
UInt16 PlainKernFunction(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options);
// Non-zero when the two letters may have different images.
SInt32 CompareCharImages(SInt16 a, SInt16 b);
