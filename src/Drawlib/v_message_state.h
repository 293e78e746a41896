#pragma once
// The message engine's working state: the open text message and what is computed from it while
// it is open. One message is open at a time; every entry call opens it, works and closes it.

#include "Drawlib/v_chart.h"
#include "Drawlib/v_foundry.h"
#include "Drawlib/v_typemessage.h"

// The open message: a copy of the caller's with its redundant modifiers folded in.
extern Typemessage theTypemessage;
// The frame in which the text is laid out.
extern Placement recipePlacement;
// Face colours of the effect: colour table entries 2 and 3 at open, then two more.
extern UInt32 recipeColors[4];
// 1024 = 1.0. fontStretchY is 0 while no message is open.
extern UInt16 fontStretchX, fontStretchY;
// The font's metrics; the five heights and widths in chart units once the font is open.
extern FoundryFontMetrics theGlobalMetrics;

// Layout parameters of the open message, in chart units.
struct Margins {
    UInt16 left, top, right, bottom;
};
struct OutlineRadius {
    UInt16 x, y;
};
extern UInt16 pointsizeHeight;
extern UInt16 rowHeight;
extern UInt16 rowDy; // row pitch
extern UInt16 alignmentDy;
extern SInt16 spacevalDx; // allowance of the space kerning
extern SInt16 gapDx;      // gap between letters
extern SInt16 spaceDx;    // width of a word space
extern Margins theMargins;
extern UInt16 theOutlineDiameter;
extern OutlineRadius outlineRadius;

// The open chart: its header, raw extents and cells (in the locked block).
extern ChartHeader theChart;
extern RawYs theRawYs;
extern Chartcell* firstChartcell;
extern Chartcell* lastChartcell;

// Charting state.
extern UInt16 chartingRowCount;  // rows tried
extern UInt16 chartingFontWidth; // 1024 = 1.0
extern ChartcellBounds chartcellBounds;
extern UInt8 chartcellBoundsAlignment; // 255: none computed

// The cell of letter i of the open chart.
inline Chartcell& CellOf(UInt16 i) {
    return firstChartcell[i];
}

// True when the open message's abort function asks to stop.
bool MessageAbortRequested();

// Every variable above back to its state at start-up: no message open.
void ResetMessageEngine();
