/*
 * Holds the globals that the engine's layout and drawing code share while a message is open, and
 * resets them together. A fontStretchY of 0 stands for no open message.
 */
#include "Drawlib/v_message_state.h"

Typemessage theTypemessage;
Placement recipePlacement;
UInt32 recipeColors[4];
UInt16 fontStretchX, fontStretchY;
FoundryFontMetrics theGlobalMetrics;

UInt16 pointsizeHeight;
UInt16 rowHeight;
UInt16 rowDy;
UInt16 alignmentDy;
SInt16 spacevalDx;
SInt16 gapDx;
SInt16 spaceDx;
Margins theMargins;
UInt16 theOutlineDiameter;
OutlineRadius outlineRadius;

ChartHeader theChart;
RawYs theRawYs;
Chartcell* firstChartcell;
Chartcell* lastChartcell;

UInt16 chartingRowCount;
UInt16 chartingFontWidth;
ChartcellBounds chartcellBounds;
UInt8 chartcellBoundsAlignment = 255;

bool MessageAbortRequested() {
    // A message without an abort function never asks to stop.
    return theTypemessage.abortFunction != nullptr && theTypemessage.abortFunction() != 0;
}

void ResetMessageEngine() {
    theTypemessage = {};
    recipePlacement = {};
    for (UInt32& c : recipeColors)
        c = 0;
    // Marks the message as closed, but nothing here closes the font or releases the chart's block;
    // the cell pointers are merely dropped.
    fontStretchX = fontStretchY = 0;
    theGlobalMetrics = {};
    pointsizeHeight = rowHeight = rowDy = alignmentDy = 0;
    spacevalDx = gapDx = spaceDx = 0;
    theMargins = {};
    theOutlineDiameter = 0;
    outlineRadius = {};
    theChart = {};
    theRawYs = {};
    firstChartcell = lastChartcell = nullptr;
    chartingRowCount = 0;
    chartingFontWidth = 0;
    chartcellBounds = {};
    // Zero could be a real alignment, so the cached bounds are invalidated with 255.
    chartcellBoundsAlignment = 255;
}
