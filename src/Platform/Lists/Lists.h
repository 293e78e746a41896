#pragma once
// The List Manager: a list's cells live in our record, rows and columns in cell units. The data
// bounds are the cells that exist (rows top to bottom - 1, columns left to right - 1); the
// visible rectangle is the cells in view, from the scroll position as far as the view's
// rectangle reaches, and may run past the data bounds. Where the list has a view (a GtkTreeView
// in its window, ListsGtk.h), drawing shows the cells there; with drawing off nothing is shown
// until it is on again.

#include "Platform/Windows/Windows.h"

using Cell = Point; // v the row, h the column

struct ListRec;
using ListPtr = ListRec*;
using ListHandle = ListRec**;

// A list in the window, its cells shown in rView (port coordinates). A cell size of 0 takes 16
// pixels for the height and the view's width shared by the columns for the width. Data bounds that
// do not fit in 16 bits of rows or columns, or a negative extent, are refused: null.
ListHandle LNew(const Rect* rView, const Rect* dataBounds, Point cSize, SInt16 theProc,
                WindowRef theWindow, Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz,
                Boolean scrollVert);
void LDispose(ListHandle list);

// Insert count rows (columns) before row (column) number, or at the end when the number is
// outside the data bounds; the number of the first one added. No more are added than keep
// the bounds within 16 bits.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list);
SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list);
// Delete count rows (columns) from number on, as many as there are; a count of 0 deletes all.
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list);
void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list);

// A cell outside the data bounds, a negative length or null data with a length change nothing.
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list);
void LClrCell(Cell theCell, ListHandle list);
// Copies at most *dataLen bytes and sets *dataLen to the number copied (0 outside the bounds).
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list);

void LSetSelect(Boolean setIt, Cell theCell, ListHandle list);
// With next, the first selected cell from *theCell on in row-major order, into *theCell;
// without, whether *theCell is selected.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list);

// The cell's rectangle in the port; (0, 0, 0, 0) for a cell outside the data bounds.
void LRect(Rect* cellRect, Cell theCell, ListHandle list);
// Moves the visible rectangle by whole cells, staying within the data bounds' top left.
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list);

void LSetDrawingMode(Boolean drawIt, ListHandle list);
// Draws the cells whose rectangles meet the region (when drawing is on).
void LUpdate(RgnHandle theRgn, ListHandle list);
void LDraw(Cell theCell, ListHandle list);

Rect* GetListDataBounds(ListHandle list, Rect* bounds);
Rect* GetListVisibleCells(ListHandle list, Rect* visible);
Rect* GetListViewBounds(ListHandle list, Rect* view);
Point* GetListCellSize(ListHandle list, Point* size);
CGrafPtr GetListPort(ListHandle list);
SRefCon GetListRefCon(ListHandle list);
void SetListRefCon(ListHandle list, SRefCon refCon);

namespace Lists {

bool DrawingIsOn(ListHandle list);
// How many times the list drew its cells (into its view where it has one); for tests.
UInt32 DrawCount(ListHandle list);

} // namespace Lists
