#pragma once
// The rows of the open message as they are drawn: each row placed by the horizontal alignment
// and its cells drawn in the order of the pass, from one end, or outwards from a given point.

#include "Drawlib/v_message_draw.h"

// Prepares the row; gives its cell count (0: nothing to draw).
UInt16 ApplyHorizontalAlignment(DrawRowData* rowData, UInt8 row);
UInt16 DrawMessageRow(UInt8 row);
