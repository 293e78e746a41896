#pragma once
// Charting the open message: every letter measured and placed on a row, and the chart area
// sized so that the rows fit the layout frame's proportions. The chart is kept in the message's
// block and reused until the do-level says everything changed.

#include "Drawlib/v_chart.h"

// Results of charting.
enum : UInt16 {
    kChartMoreRows = 2,    // more rows or a wider chart needed (handled inside charting)
    kChartTooManyRows = 4, // 256 or more rows at the start
    kChartDoesNotFit = 5,  // rows cannot be added, or a size beyond 16 bits
    kChartNoMemory = 14,   // the block cannot be allocated or locked
};

// The block's state as it was before GetMessageChart locked it.
extern SInt8 chartBlockFlags;

// Reuses or builds the open message's chart and leaves its block locked.
UInt16 GetMessageChart(UInt16 options);
// Loads the chart of a locked block of the open message.
void SetupChartData(UInt8* chart);
UInt16 BuildMessageChart(UInt16 options);
void SetChartingFontWidth();
UInt16 InitialRowCount();
// Sizes the chart for chartingRowCount rows; extra adds to the height. 0, 2 or 5.
UInt16 SetChartArea(SInt16 extra, UInt16 options);
// After a chart needed fewer rows than its area holds.
void ShrinkChartArea();
// The size of the open message's chart block.
UInt32 ChartBlockSize();
