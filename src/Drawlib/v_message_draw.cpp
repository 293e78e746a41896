/*
 * Draws or bounds one message between OpenTheTypemessage and CloseTheTypemessage. Drawing goes
 * from the chart through alignment and background to PreDraw, then over passes and their rows;
 * DrawMessageCell hands a cell to the effect hook. The do-level decides how much of this is
 * repeated, and the globals below hold the current pass, directions and brush.
 */
#include "Drawlib/v_message_draw.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_rect.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_effect_hooks.h"
#include "Drawlib/v_measure.h"
#include "Drawlib/v_message_background.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_rows.h"
#include "Drawlib/v_message_state.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>

DrawingData* drawingData;
UInt32 drawingOutlineBrush;
UInt16 drawingPassCount;
UInt16 drawingPass;
SInt16 drawingXProgression, drawingYProgression;
UInt16 drawingXstart16, drawingXreverse16;
UInt16 drawnCellCount;

namespace {

// Do-levels above this redraw the background.
constexpr UInt16 kBackgroundLevel = 0xFFFB;

// Read unsigned, so that special levels such as 0xFFFC compare as large instead of negative.
UInt16 DoLevel() {
    return UInt16(theTypemessage.doLevel);
}

// The background, then the letters in the text shape over the layout frame.
UInt16 DrawOpenMessage() {
    vectorUseRunArray = 1;
    SetCharMappingSource();
    // Comes before PreDraw, because alignment 4 changes the source height that BuildMessageBrush
    // reads.
    ApplyVerticalAlignment();
    if (DoLevel() > kBackgroundLevel && BackgroundVisible(theTypemessage.colorTable))
        if (UInt16 err = DrawMessageBackground()) return err;
    SetVectorShape(&theTypemessage.shape);
    vectorPlacement = &recipePlacement;
    if (UInt16 err = PreDraw()) return err;
    return DrawMessageForeground();
}

} // namespace

UInt16 DrawMessage(Typemessage* message) {
    if (UInt16 err = OpenTheTypemessage(message, 1)) {
        if (err == kNothingToLayOut) message->doLevel = 0;
        return err;
    }
    UInt16 err = GetMessageChart(0);
    if (err == 0) {
        err = DrawOpenMessage();
        HSetState(theTypemessage.chart, chartBlockFlags);
    }
    // Closing follows a failed draw as well, and an error from drawing takes precedence over one
    // from closing.
    const UInt16 closed = CloseTheTypemessage(message, 1);
    return err != 0 ? err : closed;
}

UInt16 BoundMessage(int* grew, Rect* rect, Typemessage* message) {
    *grew = 0;
    // Set before opening, so rect holds the placement's bounds even when opening fails.
    BoundPlacement(rect, message->placement);
    if (UInt16 err = OpenTheTypemessage(message, 0)) return err;
    *grew |= ExpandBoundsForBackground(rect);
    Rect frame;
    BoundPlacement(&frame, recipePlacement);
    ExpandMessageBounds(&frame);
    *grew |= UnionRectangle(rect, frame);
    return CloseTheTypemessage(message, 0);
}

void ApplyVerticalAlignment() {
    // lastRow counts the gaps: 2 gaps of 100 and a row height of 90 make 290, so a chart of height
    // 325 leaves 35 spare. Alignment 1 then starts at 17; alignment 3 widens each gap by 17 and
    // halves the remaining 1 to 0.
    const SInt32 rows = SInt32(theChart.lastRow) * rowDy + rowHeight;
    UInt16 spare = UInt16(std::max<SInt32>(SInt32(theChart.chartHeight) - rows, 0));
    switch (theTypemessage.alignment & 0x0F) {
    case 0:
        alignmentDy = 0;
        break;
    case 1:
        alignmentDy = spare / 2;
        break;
    case 3:
        if (theChart.lastRow > 0) {
            rowDy = UInt16(rowDy + spare / theChart.lastRow);
            spare = UInt16(spare % theChart.lastRow);
        }
        alignmentDy = spare / 2;
        break;
    case 4: // the rows are stretched to the frame
        vectorSource.height = UInt16(vectorSource.height - spare);
        alignmentDy = 0;
        break;
    default:
        alignmentDy = spare;
        break;
    }
}

UInt16 PreDraw() {
    drawingOutlineBrush = BuildMessageBrush(theOutlineDiameter);
    // Defaults for a single forward pass, in place before the hook runs.
    drawingPassCount = 1;
    drawingXProgression = drawingYProgression = 1;
    drawingXstart16 = drawingXreverse16 = 0;
    return EffectPreDraw();
}

UInt32 BuildMessageBrush(UInt16 diameter) {
    const UInt16 bx = ScaleUnsigned(UInt16(TypesetXScale(SInt16(diameter))),
                                    vectorPlacement->length, vectorSource.width);
    const UInt16 by = ScaleUnsigned(UInt16(TypesetYScale(SInt16(diameter))),
                                    vectorPlacement->breadth, vectorSource.height);
    return BuildBrushSize(std::min(bx, by));
}

UInt16 DrawMessageForeground() {
    drawingPass = 1;
    UInt16 err = 0;
    UInt16 n = drawingPassCount;
    // Passes run from the highest number down to 1. A skipped pass still flips the directions and
    // advances drawingPass, so the later ones run as in a full drawing.
    for (; n >= 1; --n) {
        if (n <= DoLevel()) {
            err = DrawMessagePass();
            if (err != 0) break;
        }
        drawingXProgression = SInt16(-drawingXProgression);
        drawingYProgression = SInt16(-drawingYProgression);
        ++drawingPass;
    }
    // With 3 passes, a stop in pass 2 leaves 2 here; drawing at that level skips 3 and takes up 2
    // and 1.
    theTypemessage.doLevel = SInt16(err != 0 ? n : 0);
    return err;
}

UInt16 DrawMessagePass() {
    drawnCellCount = 0;
    // lastRow is an index, hence the + 1; the cap at 255 keeps each row number within the UInt8
    // passed on.
    const UInt16 rows = UInt16(std::min<UInt16>(theChart.lastRow, 0xFF) + 1);
    for (UInt16 k = 0; k < rows; ++k) {
        if (MessageAbortRequested()) return kMessageAborted;
        const UInt16 row = drawingYProgression < 0 ? UInt16(rows - 1 - k) : k;
        if (UInt16 err = DrawMessageRow(UInt8(row))) return err;
    }
    return 0;
}

UInt16 DrawMessageCell(DrawingData* data) {
    // The pointer is borrowed and stays set after the call, until it is replaced or reset.
    drawingData = data;
    return EffectCell(data);
}

void ResetMessageDrawing() {
    drawingData = nullptr;
    drawingOutlineBrush = 0;
    drawingPassCount = drawingPass = 0;
    drawingXProgression = drawingYProgression = 0;
    drawingXstart16 = drawingXreverse16 = 0;
    drawnCellCount = 0;
}
