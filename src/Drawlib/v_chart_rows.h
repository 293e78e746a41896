#pragma once
// Queries of the open chart's rows: a row's cells and extent, whether its words may be spread,
// and the bounds of the charted text for an alignment.

#include "Drawlib/v_chart.h"

// Fills chartcellBounds for the alignment (low nibble vertical, high nibble horizontal); nothing
// when they are computed for it already.
void GetChartcellBounds(UInt8 alignment);
// The row's cells and extent; gives the row's width. A wrapped row leaves out its trailing
// spaces.
UInt16 GetRowData(RowData* rowData, UInt8 row);
bool RowWordJustifyable(UInt8 row, const RowData* rowData);
