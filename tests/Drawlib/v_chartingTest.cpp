// The chart block of a message: built, reused while the do-level allows, and never read past.

#include "Drawlib/v_charting.h"

#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_prechart.h"

#include "MessageTestSupport.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

using namespace MessageTest;

namespace {

class MessageChart : public DrawlibTest {
protected:
    void TearDown() override {
        if (chart != nullptr) DisposeHandle(chart);
    }
    // Pre-charts the message and keeps its chart for the next one.
    UInt16 Chart(Typemessage& m, UInt16 options = 0) {
        m.chart = chart;
        const UInt16 result = PreChartMessage(&m, options);
        chart = m.chart;
        return result;
    }
    Handle chart = nullptr;
};

TEST_F(MessageChart, IsBuiltOnceAndReusedUntilEverythingChanges) {
    Typemessage m = Message("Box");
    m.doLevel = -1;
    ASSERT_EQ(Chart(m), 0);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(UInt16(m.doLevel), 0xFFFE);
    EXPECT_EQ(HGetState(chart) & kHandleLockedMask, 0); // pre-charting leaves it as it was
    const Handle first = chart;
    const ChartHeader header = *reinterpret_cast<ChartHeader*>(*chart);
    EXPECT_EQ(header.lastRow, 0);

    m.doLevel = 0;
    ASSERT_EQ(Chart(m), 0);
    EXPECT_EQ(chart, first);
    m.doLevel = -1;
    ASSERT_EQ(Chart(m), 0);
    EXPECT_EQ(UInt16(m.doLevel), 0xFFFE);
}

// A chart kept for a shorter text would be read and written past its end: it is built again.
TEST_F(MessageChart, AChartTooSmallForTheTextIsBuiltAgain) {
    Typemessage shorter = Message("AB");
    shorter.doLevel = -1;
    ASSERT_EQ(Chart(shorter), 0);
    Typemessage longer = Message("ABCDEFGHIJ");
    longer.doLevel = 0;
    ASSERT_EQ(Chart(longer), 0);
    ASSERT_NE(chart, nullptr);
    EXPECT_GE(GetHandleSize(chart), Size(sizeof(ChartHeader) + 10 * sizeof(Chartcell)));
    const auto* cells = reinterpret_cast<const Chartcell*>(*chart + sizeof(ChartHeader));
    EXPECT_GT(cells[9].x, cells[8].x);
}

TEST_F(MessageChart, ACarriageReturnBreaksTheRow) {
    Typemessage m = Message("AB\rCD\rE");
    m.doLevel = -1;
    ASSERT_EQ(Chart(m), 0);
    const auto* header = reinterpret_cast<const ChartHeader*>(*chart);
    const auto* cells = reinterpret_cast<const Chartcell*>(*chart + sizeof(ChartHeader));
    EXPECT_EQ(header->lastRow, 2);
    const UInt16 rows[] = {0, 0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cells[i].row, rows[i]) << i;
    EXPECT_EQ(cells[2].x, 0);
    EXPECT_EQ(cells[5].x, 0);
    EXPECT_EQ(cells[3].x, cells[0].x); // every row starts at the same place
    EXPECT_EQ(cells[6].x, cells[0].x);
}

TEST_F(MessageChart, TooManyRowsAtTheStart) {
    Typemessage m = Message(std::string(256, 'A').c_str());
    m.modifiers = 0x4000; // one letter a row
    m.doLevel = -1;
    EXPECT_EQ(Chart(m), kChartTooManyRows);
    EXPECT_EQ(chart, nullptr);
    EXPECT_EQ(fontStretchY, 0);
}

TEST_F(MessageChart, AFixedSizeThatDoesNotFitIsRefused) {
    Typemessage m = Message("AAAA AAAA AAAA AAAA AAAA AAAA AAAA AAAA");
    m.pointSize = 90; // rows of 90 in a frame 100 high: one row only
    m.modifiers = 0x0800;
    m.doLevel = -1;
    EXPECT_EQ(Chart(m), kChartDoesNotFit);
    EXPECT_EQ(chart, nullptr);
}

TEST_F(MessageChart, FittingNarrowsTheFrameToTheText) {
    Typemessage m = Message("AB AB");
    m.placement = MakeFrame(4000, 100, 0, 0);
    m.alignment = 0x41; // word-justified, centred
    m.doLevel = -1;
    ASSERT_EQ(Chart(m, kChartShrinkWidth | kChartPointSize), 0);
    EXPECT_LT(m.placement.length, 4000);
    EXPECT_GT(m.placement.length, 0);
    EXPECT_EQ(m.placement.breadth, 100);
    EXPECT_EQ(m.alignment, 0x11); // justified text in a frame of its own width is centred
    const auto* header = reinterpret_cast<const ChartHeader*>(*chart);
    // The frame's width over its height is the chart's with its margins.
    EXPECT_NEAR(double(m.placement.length) / m.placement.breadth,
                double(header->chartWidth) / header->chartHeight, 0.05);
    EXPECT_GT(m.pointSize, 0);
}

// Rows are broken between words; the spaces that end a wrapped row are not part of its width.
TEST_F(MessageChart, AWrappedRowLeavesOutItsTrailingSpaces) {
    Typemessage m = Message("AAAA   AAAA AAAA");
    m.placement = MakeFrame(100, 100, 0, 0);
    m.modifiers = 0x0800;
    m.doLevel = -1;
    ASSERT_EQ(Chart(m), 0);
    m.doLevel = 0;
    OpenMessage open(m);
    ASSERT_EQ(open.Result(), 0);
    ASSERT_EQ(GetMessageChart(0), 0);
    EXPECT_GT(theChart.lastRow, 0);
    RowData row;
    const UInt16 width = GetRowData(&row, 0);
    EXPECT_EQ(row.first, 0);
    EXPECT_EQ(row.count, 4);
    EXPECT_EQ(row.wordCount, 1);
    EXPECT_EQ(width, CellOf(3).x + CellOf(3).width - CellOf(0).x + 2 * outlineRadius.x + 1);
    HSetState(chart, chartBlockFlags);
}

} // namespace
