#pragma once
// Drawing and bounding the open text message: its background, then its letters row by row and
// pass by pass through the cell hook of its effect. The passes run from the do-level down, so a
// draw that stopped in a pass leaves that pass as the do-level and the next draw resumes there.

#include "Drawlib/d_polylist_map.h"
#include "Drawlib/v_typemessage.h"

// One cell being drawn: its mapping in chart units (the outline's range stands for 256 units),
// its letter, row, the ink left edge of the letter's path and the chart's row top offset.
struct DrawingData {
    MappingData mapping;
    UInt16 letter;
    UInt16 row;
    UInt16 leftEdge;
    UInt16 rowTop;
};

// A row prepared for drawing.
struct DrawRowData {
    UInt16 first;
    UInt16 count;
    UInt16 last;
    SInt16 xOffset;
    UInt16 letterGap;
    UInt16 wordGap;
};

// The cell being drawn.
extern DrawingData* drawingData;
// The packed brush of the message's outline.
extern UInt32 drawingOutlineBrush;
extern UInt16 drawingPassCount;
extern UInt16 drawingPass; // 1 for the first pass drawn
// +1 or -1: the order of the cells in a row and of the rows; each pass flips both.
extern SInt16 drawingXProgression, drawingYProgression;
// Fractions (0.16) of the source width from which a row is drawn outwards, and at which it turns;
// both 0: no such point.
extern UInt16 drawingXstart16, drawingXreverse16;
// Cells drawn so far in the pass.
extern UInt16 drawnCellCount;

UInt16 DrawMessage(Typemessage* message);
// The bounds of the message with its background and effect; grew is non-zero when anything
// reached beyond the placement's own bounds.
UInt16 BoundMessage(int* grew, Rect* rect, Typemessage* message);

// Moves the rows within the chart's height by the vertical alignment.
void ApplyVerticalAlignment();
// Sets up the passes: one, both progressions forwards, then the effect's own set-up.
UInt16 PreDraw();
// The packed brush of a diameter given as a 2.14 fraction of the text height, in the placement.
UInt32 BuildMessageBrush(UInt16 diameter);
UInt16 DrawMessageForeground();
UInt16 DrawMessagePass();
UInt16 DrawMessageCell(DrawingData* data);

// The drawing state back to its state at start-up.
void ResetMessageDrawing();
