/*
 * Charts a message ahead of drawing and, if asked, fits its frame to the text. PreChartMessage
 * opens the message, has GetMessageChart lay it out, lets ChartingOptionsAdjust change theChart
 * and the working form, then copies the fitted results to the caller's record. Once the open has
 * succeeded, every path restores the chart handle's state and closes the message.
 */
#include "Drawlib/v_prechart.h"

#include "Drawlib/d_edit.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>

namespace {

constexpr UInt8 kHorizontalMask = 0xF0;
constexpr UInt8 kVerticalMask = 0x0F;

enum class Fitted { No, Yes, TooLarge };

// Fits one side of the chart to the text's, and the message's side in proportion, when the
// chart is too small for the text or may shrink to it.
Fitted FitSide(UInt16* chartSide, UInt16* messageSide, UInt16 frameSide, UInt16 text,
               UInt16 margins, bool mayShrink) {
    // A chart smaller than the text grows whatever mayShrink says; an equal one is left alone.
    if (!(*chartSide < text || (*chartSide > text && mayShrink))) return Fitted::No;
    // Margins count on both sides of the ratio. Frame side 1000, chart 400, text 650 and margins
    // 100 give 1000 * 750 / 500 = 1500; a message side of 2000 then becomes 3000.
    const UInt32 fitted =
        ScaleUnsignedRoundedLong(frameSide, UInt16(text + margins), UInt16(*chartSide + margins));
    const UInt32 side = ScaleUnsignedRoundedLong(fitted, *messageSide, frameSide);
    // Neither side has been written yet, so a side that is too large leaves both as they were.
    if (side > 0xFFFF) return Fitted::TooLarge;
    *messageSide = UInt16(side);
    *chartSide = text;
    return Fitted::Yes;
}

} // namespace

UInt16 ChartingOptionsAdjust(UInt16 options) {
    GetChartcellBounds(0);
    if (options & (kChartUnlimitedWidth | kChartUnlimitedHeight)) SetChartArea(0, 0);
    Placement& message = theTypemessage.placement;
    UInt8& alignment = theTypemessage.alignment;
    const UInt16 w = UInt16(chartcellBounds.right - chartcellBounds.left);
    const Fitted width =
        FitSide(&theChart.chartWidth, &message.length, recipePlacement.length, w,
                UInt16(theMargins.left + theMargins.right), (options & kChartShrinkWidth) != 0);
    if (width == Fitted::TooLarge) return kChartDoesNotFit;
    if (width == Fitted::Yes) {
        const UInt8 horizontal = alignment & kHorizontalMask;
        // Only the horizontal half changes: 0x43 becomes 0x13. The vertical step below works on
        // that result and can make it 0x11.
        if (horizontal == 0x30 || horizontal == 0x40 || horizontal == 0x50)
            alignment = UInt8((alignment & kVerticalMask) | 0x10);
    }
    const UInt16 h = UInt16(chartcellBounds.bottom - chartcellBounds.top);
    const Fitted height =
        FitSide(&theChart.chartHeight, &message.breadth, recipePlacement.breadth, h,
                UInt16(theMargins.top + theMargins.bottom), (options & kChartShrinkHeight) != 0);
    if (height == Fitted::TooLarge) return kChartDoesNotFit;
    if (height == Fitted::Yes) {
        const UInt8 vertical = alignment & kVerticalMask;
        if (vertical == 3 || vertical == 4) alignment = UInt8((alignment & kHorizontalMask) | 1);
    }
    return 0;
}

UInt16 PreChartMessage(Typemessage* message, UInt16 options) {
    if (UInt16 err = OpenTheTypemessage(message, 1)) {
        // Set in the caller's record, since this path returns without a close.
        if (err == kNothingToLayOut) message->doLevel = 0;
        return err;
    }
    UInt16 result = GetMessageChart(options);
    constexpr UInt16 kFitting =
        kChartUnlimitedWidth | kChartShrinkWidth | kChartUnlimitedHeight | kChartShrinkHeight;
    if (result == 0 && (options & kFitting)) {
        result = ChartingOptionsAdjust(options);
        if (result == 0) {
            // The caller's placement is resized to the fitted sides, using the alignment as
            // adjusted.
            ResizePlacement(&message->placement, theTypemessage.placement.length,
                            theTypemessage.placement.breadth, theTypemessage.alignment);
            message->alignment = theTypemessage.alignment;
            // Replaces just the first two 16-bit values of the chart block.
            std::memcpy(*theTypemessage.chart, &theChart, 2 * sizeof(UInt16));
        }
    }
    // Follows the fitting because it uses the fitted breadth and chart height: breadth 2000,
    // pointsizeHeight 600 and a height of 1000 with margins give 1200.
    if (result == 0 && theTypemessage.pointSize == 0 && (options & kChartPointSize))
        message->pointSize =
            ScaleUnsigned(theTypemessage.placement.breadth, pointsizeHeight,
                          UInt16(theChart.chartHeight + theMargins.top + theMargins.bottom));
    if (theTypemessage.chart != nullptr) HSetState(theTypemessage.chart, chartBlockFlags);
    const UInt16 closed = CloseTheTypemessage(message, 1);
    // A charting error takes precedence over the code of the close.
    return result != 0 ? result : closed;
}
