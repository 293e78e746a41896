/*
 * Builds the chart of theTypemessage, or loads the one kept from an earlier call, and leaves its
 * block locked for the caller. Building measures the letters, guesses a row count, sizes an area
 * in the frame's proportions and kerns the letters into it, adding a row and trying again while
 * they do not fit. The work goes through globals such as theChart, theMargins, rowHeight and
 * rowDy, so the parameters must be set before the area is sized. A failed build disposes of the
 * block and clears the message's handle.
 */
#include "Drawlib/v_charting.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_kern.h"
#include "Drawlib/v_measure.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

SInt8 chartBlockFlags;

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
constexpr UInt16 kDataChanged = 0xFFFE;
constexpr UInt16 kRowLimit = 255;

UInt32 CellsOffset() {
    return sizeof(ChartHeader) + (ModifiersNeedRawYs() ? sizeof(RawYs) : 0);
}

// Locks the block, keeping its state before; false when it holds no memory.
bool LockChart(Handle chart) {
    chartBlockFlags = HGetState(chart);
    HLockHi(chart);
    if (*chart != nullptr) return true;
    HSetState(chart, chartBlockFlags);
    return false;
}

// The handle is cleared along with the block, so a later GetMessageChart builds a new chart
// instead of using a disposed one.
void Forget(Handle chart) {
    HSetState(chart, chartBlockFlags);
    DisposeHandle(chart);
    theTypemessage.chart = nullptr;
}

} // namespace

// Five letters take 16 + 50 = 66 bytes, or 70 when the modifiers need the raw extents.
UInt32 ChartBlockSize() {
    return CellsOffset() + UInt32(sizeof(Chartcell)) * theTypemessage.textLength;
}

UInt16 GetMessageChart(UInt16 options) {
    // The cached bounds belong to the chart loaded before; 255 marks them as computed for no
    // alignment.
    chartcellBoundsAlignment = 255;
    if (Handle chart = theTypemessage.chart) {
        // A chart kept for another text or other modifiers is too small to hold this one's
        // cells: it is built again rather than read past its end.
        const bool fits = UInt32(GetHandleSize(chart)) >= ChartBlockSize();
        if (UInt16(theTypemessage.doLevel) != kEverythingNew && fits) {
            if (!LockChart(chart)) return kChartNoMemory;
            SetupChartData(reinterpret_cast<UInt8*>(*chart));
            // The block holds only the header, raw extents and cells, so the modifier and
            // parameter globals are worked out again for a reused chart.
            InitializeStyleModifiers();
            SetTheParameters();
            return 0;
        }
        DisposeHandle(chart);
        theTypemessage.chart = nullptr;
    }
    Handle chart = NewHandleClear(Size(ChartBlockSize()));
    if (chart == nullptr) return kChartNoMemory;
    if (!LockChart(chart)) {
        DisposeHandle(chart);
        return kChartNoMemory;
    }
    theTypemessage.chart = chart;
    // Loading the cleared block zeroes theChart and points firstChartcell into the block. The
    // cells are filled in place there, while the header and raw extents are copied back only after
    // a successful build.
    SetupChartData(reinterpret_cast<UInt8*>(*chart));
    if (UInt16 err = BuildMessageChart(options)) {
        Forget(chart);
        return err;
    }
    std::memcpy(*chart, &theChart, sizeof theChart);
    if (ModifiersNeedRawYs()) std::memcpy(*chart + sizeof theChart, &theRawYs, sizeof theRawYs);
    // From now on the next call may reuse this chart.
    if (UInt16(theTypemessage.doLevel) == kEverythingNew)
        theTypemessage.doLevel = SInt16(kDataChanged);
    return 0;
}

void SetupChartData(UInt8* chart) {
    std::memcpy(&theChart, chart, sizeof theChart);
    if (ModifiersNeedRawYs()) std::memcpy(&theRawYs, chart + sizeof theChart, sizeof theRawYs);
    firstChartcell = reinterpret_cast<Chartcell*>(chart + CellsOffset());
    lastChartcell = firstChartcell + (theTypemessage.textLength - 1);
}

UInt16 BuildMessageChart(UInt16 options) {
    if (ModifiersNeedRawYs())
        if (UInt16 err = MeasureRawYs()) return err;
    InitializeStyleModifiers();
    if (UInt16 err = MeasureChartcells()) return err;
    SetTheParameters();
    SetChartingFontWidth();
    chartingRowCount = InitialRowCount();
    if (chartingRowCount > kRowLimit) return kChartTooManyRows;
    // Each round sizes the area for the current row count and kerns the text into it. Only
    // kChartMoreRows leads to another round; a set point size or an unlimited height rules out
    // adding rows, so the message does not fit.
    for (;;) {
        UInt16 r = SetChartArea(0, options);
        if (r == 0) r = KernMessage(chartingRowCount, options);
        if (r == 0) break;
        if (r != kChartMoreRows) return r;
        if (theTypemessage.pointSize != 0 || (options & kChartUnlimitedHeight))
            return kChartDoesNotFit;
        ++chartingRowCount;
    }
    if (theTypemessage.pointSize != 0 || (options & (kChartUnlimitedWidth | kChartUnlimitedHeight)))
        return 0;
    if (theChart.lastRow + 1 < chartingRowCount) ShrinkChartArea();
    return 0;
}

void SetChartingFontWidth() {
    SetVectorShape(&theTypemessage.shape);
    chartingFontWidth =
        ScaleUnsignedRounded(theTypemessage.fontStretch, vectorShapeAverageHeight, 0x8000);
    // 1024 cancels the 1024 in SetChartArea, leaving the width unscaled.
    if (chartingFontWidth == 0) chartingFontWidth = 1024;
}

UInt16 InitialRowCount() {
    const UInt16 n = theTypemessage.textLength;
    if (theTypemessage.modifiers & kModifierOneLetterARow) return n;
    UInt16 rows = 1;
    for (UInt16 i = 0; i < n; ++i)
        if (TestChar(kFoundryIsReturn, SInt16(i))) ++rows;
    return rows;
}

// One row of height 256 without margins, in a frame 400 long and 100 broad, needs a width of 1024;
// a chartingFontWidth of 2048 halves that to 512. With a point size set, the height comes from the
// frame instead of the rows.
UInt16 SetChartArea(SInt16 extra, UInt16 options) {
    const UInt16 frameWidth = recipePlacement.length;
    const UInt16 frameHeight = recipePlacement.breadth;
    UInt32 height;
    if (theTypemessage.pointSize != 0)
        height = ScaleUnsignedRoundedLong(frameHeight, pointsizeHeight, theTypemessage.pointSize);
    else
        height = UInt16(extra + rowHeight + theMargins.top + theMargins.bottom) +
                 UInt32(chartingRowCount - 1) * rowDy;
    if (height >= 0x10000) return kChartDoesNotFit;
    UInt32 width = ScaleUnsignedRoundedLong(height, frameWidth, frameHeight);
    width = ScaleUnsignedRoundedLong(width, 1024, chartingFontWidth);
    if (width >= 0x10000) return kChartDoesNotFit;
    if (options & kChartUnlimitedWidth) width = 0xFFFF;
    if (options & kChartUnlimitedHeight) height = 0xFFFF;
    const SInt32 chartWidth = SInt32(width) - theMargins.left - theMargins.right;
    const SInt32 chartHeight = SInt32(height) - theMargins.top - theMargins.bottom;
    if (chartWidth < 0 || chartHeight < 0) return kChartMoreRows;
    theChart.chartWidth = UInt16(chartWidth);
    theChart.chartHeight = UInt16(chartHeight);
    // The area may hold more rows than asked for, and chartingRowCount rises to that number. A
    // height of 856 with rowHeight 256 and rowDy 300 gives 600 / 300 + 1 = 3 rows. The limit of
    // 255 keeps row indexes within the 8 bits that GetRowData takes.
    SInt32 rows = (chartHeight - rowHeight) / (rowDy != 0 ? rowDy : 1) + 1;
    if (rows > kRowLimit) rows = kRowLimit;
    if (rows < chartingRowCount) return kChartDoesNotFit;
    chartingRowCount = UInt16(rows);
    return 0;
}

void ShrinkChartArea() {
    GetChartcellBounds(0);
    const SInt32 textWidth = chartcellBounds.right - chartcellBounds.left;
    const SInt32 textHeight = chartcellBounds.bottom - chartcellBounds.top;
    const UInt16 dx = UInt16(std::max<SInt32>(theChart.chartWidth - textWidth, 0));
    const UInt16 dy = UInt16(std::max<SInt32>(theChart.chartHeight - textHeight, 0));
    SetCharMappingSource();
    // Free space is compared as a share of the source extent in 1/65536ths: 100 free of 400 is
    // 16384. The smaller share decides the cut, because the larger one would cut into the text in
    // the other direction.
    const UInt16 fx = DivideUnsigned(UInt32(dx) << 16, vectorSource.width);
    const UInt16 fy = DivideUnsigned(UInt32(dy) << 16, vectorSource.height);
    if (fx >= fy) {
        if (dy != 0) SetChartArea(SInt16(-dy), 0);
        return;
    }
    // The width has the smaller share here. The source height shrinks by the same ratio before the
    // margins come off: a 400 by 200 source losing 100 in width becomes 300 by 150.
    theChart.chartWidth = UInt16(theChart.chartWidth - dx);
    theChart.chartHeight =
        UInt16(ScaleUnsignedRounded(vectorSource.height, UInt16(vectorSource.width - dx),
                                    vectorSource.width) -
               theMargins.top - theMargins.bottom);
}
