#pragma once
// The chart of a text message: the message's letters measured and placed on rows, in chart
// units (a letter's em is 256 units high; horizontal units shrink as the font is stretched).
// The chart lives in a movable block that the caller keeps between calls: the header, then the
// raw extents when the style modifiers need them, then one cell per letter in text order.

#include "Platform/Core/MacTypes.h"

struct ChartHeader {
    UInt16 chartWidth;
    UInt16 chartHeight;
    UInt16 lastRow; // index of the last row
    UInt16 widestLetter;
    UInt16 inkTop;
    UInt16 inkBottom;
    UInt16 rowTopOffset;
    UInt16 rowBottom;
};

// Top and bottom of all letters before the style modifiers, in 8.8 chart units.
struct RawYs {
    UInt16 top;
    UInt16 bottom;
};

struct Chartcell {
    UInt16 x;        // position in the row; 0 for a letter that breaks the row
    UInt16 row;      // row index
    UInt16 bottom;   // ink bottom of the letter
    UInt16 leftEdge; // ink left of the letter's path
    UInt16 width;    // ink width; 0 for a letter with no image
};

// One row of the chart.
struct RowData {
    UInt16 first; // first cell index
    UInt16 count;
    UInt16 wordCount;
    UInt16 left; // extents of the row's ink
    UInt16 right;
};

// The charted text's bounds for an alignment.
struct ChartcellBounds {
    UInt16 left;
    UInt16 top;
    UInt16 right;
    UInt16 bottom;
};

static_assert(sizeof(ChartHeader) == 16);
static_assert(sizeof(RawYs) == 4);
static_assert(sizeof(Chartcell) == 10);

// Options of charting; drawing charts with none.
enum : UInt16 {
    kChartUnlimitedWidth = 0x0001,
    kChartShrinkWidth = 0x0002,
    kChartUnlimitedHeight = 0x0010,
    kChartShrinkHeight = 0x0020,
    kChartPointSize = 0x0100, // compute the point size of a fitted message
    kChartQuick = 0x0200,     // letters advanced by 12 units instead of being kerned
};
