// Drawing a text message set in the scripted box font through a recording device: the passes
// and their do-level, the order of rows and cells, the alignments, the background and the
// plain effect's colours.

#include "Drawlib/v_message_draw.h"

#include "Drawlib/MessageDrawTestSupport.h"
#include "Drawlib/d_abort.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_message_background.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_rows.h"

#include "Platform/Memory/MacMemory.h"

#include "Support/CaseNames.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace MessageTest;

namespace {

TEST_F(MessageDraw, DrawsEveryLetterInOnePassAndLeavesNothingToRedo) {
    Set("Hello");
    ASSERT_EQ(DrawMessage(&message), 0);
    const std::vector<int> xs = Xs();
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i], xs[i - 1]) << i;
    EXPECT_EQ(message.doLevel, 0);
    // Nothing left to redo draws nothing.
    ASSERT_EQ(DrawMessage(&message), 0);
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(message.doLevel, 0);
}

TEST_F(MessageDraw, PlainFaceColoursTakeTurnsOverTheDrawnLetters) {
    static const UInt32 colours[23] = {0, 0, 11, 12, 13, 0};
    Set("ab cd");
    message.effect.effectCount = 3;
    message.colorTable = colours;
    ASSERT_EQ(DrawMessage(&message), 0);
    std::vector<std::string> drawn;
    for (const DrawnPath& p : Paths())
        drawn.push_back(p.colours);
    EXPECT_EQ(drawn, (std::vector<std::string>{"11/0", "12/0", "13/0", "11/0"}));
}

TEST_F(MessageDraw, AStopBetweenRowsLeavesThePassToDrawAgain) {
    static int rowsLeft;
    rowsLeft = 1;
    Set("ab\rcd");
    ChartOnly();
    theAbortFunction = [] { return UInt8(rowsLeft-- <= 0); };
    EXPECT_EQ(DrawMessage(&message), 1);
    EXPECT_EQ(Paths().size(), 2u); // the first row
    EXPECT_EQ(message.doLevel, 1);
    theAbortFunction = nullptr;
    EXPECT_EQ(DrawMessage(&message), 0);
    EXPECT_EQ(Paths().size(), 4u);
    EXPECT_EQ(message.doLevel, 0);
}

TEST_F(MessageDraw, AFailingLetterStopsThePassAndIsReported) {
    Set("abc");
    RecordingDevice::pathQueryResult = 0; // letters go as polylists
    RecordingDevice::fillResult = 2;
    EXPECT_EQ(DrawMessage(&message), 2);
    EXPECT_EQ(message.doLevel, 1);
    int fills = 0;
    for (const std::string& line : RecordingDevice::Drawing())
        fills += line.rfind("fill", 0) == 0;
    EXPECT_EQ(fills, 1);
}

TEST_F(MessageDraw, NothingToLayOutLeavesNothingToRedo) {
    Set("abc");
    message.placement.length = 0;
    EXPECT_EQ(DrawMessage(&message), 17);
    EXPECT_EQ(message.doLevel, 0);
}

// A transparent background is not drawn even when everything is new.
TEST_F(MessageDraw, OnlyAVisibleBackgroundIsDrawn) {
    static const UInt32 framed[23] = {0, 30, 11, 0};
    static const UInt32 none[23] = {0, 0, 11, 0};
    for (const UInt32* colours : {none, framed}) {
        Set("a");
        message.colorTable = colours;
        RecordingDevice::pathQueryResult = 0;
        ASSERT_EQ(DrawMessage(&message), 0);
        std::vector<std::string> drawing = RecordingDevice::Drawing();
        RecordingDevice::log.clear();
        ASSERT_FALSE(drawing.empty());
        const bool background = drawing.front().rfind("brush 30", 0) == 0 ||
                                (drawing.size() > 1 && drawing[1].rfind("brush 30", 0) == 0);
        EXPECT_EQ(background, colours == framed);
        if (message.chart != nullptr) DisposeHandle(message.chart);
        message.chart = nullptr;
    }
}

// A background on a rectangle is inset by half its brush and adds nothing to the bounds; on an
// arc it is not inset, so the bounds grow by half the brush.
TEST_F(MessageDraw, AnArcBackgroundWidensTheBounds) {
    static const UInt32 framed[23] = {0, 30, 11, 0};
    Set("a");
    message.colorTable = framed;
    message.outlineDiameter = 2048;
    int grew = -1;
    Rect bounds, own;
    ASSERT_EQ(BoundMessage(&grew, &bounds, &message), 0);
    BoundPlacement(&own, message.placement);
    EXPECT_EQ(Edges(bounds), Edges(own));

    message.placement = MakeArc(ClockwiseArc, 0x6000, 200, 80, 200, 150);
    ASSERT_EQ(BoundMessage(&grew, &bounds, &message), 0);
    BoundPlacement(&own, message.placement);
    const UInt16 half = BrushSizeWidth(BuildBrushSize(UInt16((8192u * 80) >> 16))) / 2;
    EXPECT_EQ(grew, 1);
    EXPECT_EQ(Edges(bounds), Edges(MakeRect(SInt16(own.left - half), SInt16(own.top - half),
                                            SInt16(own.right + half), SInt16(own.bottom + half))));
}

// The message open with its chart, for the steps of a draw.
class OpenChartedMessage : public MessageDraw {
protected:
    void Open(const char* text) {
        Set(text);
        mOpen = std::make_unique<OpenMessage>(message);
        ASSERT_EQ(mOpen->Result(), 0);
        ASSERT_EQ(GetMessageChart(0), 0);
        SetCharMappingSource();
        vectorPlacement = &recipePlacement;
        drawingXProgression = drawingYProgression = 1;
        drawingXstart16 = drawingXreverse16 = 0;
    }
    void TearDown() override {
        if (mOpen) {
            HSetState(theTypemessage.chart, chartBlockFlags);
            mOpen.reset();
        }
        MessageDraw::TearDown();
    }

    // The letters of the row in the order drawn.
    std::vector<int> Order() {
        std::vector<int> xs = Xs(), order;
        std::vector<int> sorted = xs;
        std::sort(sorted.begin(), sorted.end());
        for (int x : xs)
            order.push_back(int(std::find(sorted.begin(), sorted.end(), x) - sorted.begin()));
        return order;
    }

    std::unique_ptr<OpenMessage> mOpen;
};

TEST_F(OpenChartedMessage, ABackwardPassDrawsTheRowFromItsLastLetter) {
    Open("abcde");
    drawingXProgression = -1;
    ASSERT_EQ(DrawMessageRow(0), 0);
    EXPECT_EQ(Order(), (std::vector<int>{4, 3, 2, 1, 0}));
}

// A row drawn outwards from a point: the start and turn points name the cell whose right edge
// first lies beyond each.
struct OutwardsCase {
    const char* name;
    int startCell, turnCell; // -1: point 0; 5: beyond every cell
    std::vector<int> order;
};

void PrintTo(const OutwardsCase& c, std::ostream* os) {
    *os << c.name;
}

class OutwardsRow : public OpenChartedMessage, public testing::WithParamInterface<OutwardsCase> {
protected:
    // The 0.16 fraction of the source width at the middle of the cell.
    UInt16 PointIn(int cell) {
        if (cell < 0) return 0;
        if (cell > 4) return 0xFFFF;
        DrawRowData row;
        ApplyHorizontalAlignment(&row, 0);
        const Chartcell& c = CellOf(UInt16(cell));
        const UInt32 x = UInt32(c.x + row.xOffset) + (c.width + 1) / 2;
        return UInt16((x << 16) / vectorSource.width);
    }
};

TEST_P(OutwardsRow, DrawsEveryLetterOnceInOrder) {
    const OutwardsCase& c = GetParam();
    Open("abcde");
    drawingXstart16 = PointIn(c.startCell);
    drawingXreverse16 = PointIn(c.turnCell);
    ASSERT_EQ(DrawMessageRow(0), 0);
    EXPECT_EQ(Order(), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Points, OutwardsRow,
    testing::Values(OutwardsCase{"from the middle", 2, -1, {2, 3, 4, 1, 0}},
                    OutwardsCase{"turning left of the start", 3, 1, {3, 4, 2, 0, 1}},
                    OutwardsCase{"turning right of the start", 1, 3, {1, 0, 2, 4, 3}},
                    OutwardsCase{"from beyond the right", 5, -1, {4, 3, 2, 1, 0}},
                    OutwardsCase{"from the first cell", 0, -1, {0, 1, 2, 3, 4}}),
    DescribedCaseName());

struct VerticalCase {
    const char* name;
    UInt8 alignment;
    UInt16 lastRow;
    UInt16 alignmentDy, rowDy, sourceHeight;
};

void PrintTo(const VerticalCase& c, std::ostream* os) {
    *os << c.name;
}

class VerticalAlignment : public DrawlibTest, public testing::WithParamInterface<VerticalCase> {};

// A chart 100 high with rows of 20 every 30: the spare height is 100 - (30 x last + 20).
TEST_P(VerticalAlignment, PlacesTheRowsInTheChartHeight) {
    const VerticalCase& c = GetParam();
    theChart.chartHeight = 100;
    theChart.lastRow = c.lastRow;
    rowDy = 30;
    rowHeight = 20;
    vectorSource.height = 100;
    theTypemessage.alignment = c.alignment;
    ApplyVerticalAlignment();
    EXPECT_EQ(alignmentDy, c.alignmentDy);
    EXPECT_EQ(rowDy, c.rowDy);
    EXPECT_EQ(vectorSource.height, c.sourceHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, VerticalAlignment,
    testing::Values(VerticalCase{"top", 0x00, 1, 0, 30, 100},
                    VerticalCase{"centre", 0x01, 1, 25, 30, 100},
                    VerticalCase{"bottom", 0x02, 1, 50, 30, 100},
                    VerticalCase{"justified one row centres it", 0x03, 0, 40, 30, 100},
                    // 20 spare over two gaps: 10 more a row, none left.
                    VerticalCase{"justified rows share the spare height", 0x03, 2, 0, 40, 100},
                    // 50 spare over one gap, remainder 0.
                    VerticalCase{"justified two rows", 0x13, 1, 0, 80, 100},
                    VerticalCase{"fill stretches the rows", 0x04, 1, 0, 30, 50},
                    VerticalCase{"other values are bottom", 0x09, 1, 50, 30, 100}),
    DescribedCaseName());

// A row much narrower than the chart is stretched by halving the vertical stretch until the
// horizontal one fits in 16 bits.
TEST_F(OpenChartedMessage, StretchedRowsKeepTheStretchWithinSixteenBits) {
    Open("ab");
    theTypemessage.alignment = 0x50;
    RowData row;
    const UInt16 width = GetRowData(&row, 0);
    theChart.chartWidth = UInt16(width * 200);
    DrawRowData data;
    ASSERT_EQ(ApplyHorizontalAlignment(&data, 0), 2);
    EXPECT_LT(fontStretchY, 1024);
    EXPECT_GE(fontStretchX, 0x8000);
    const double stretch = double(fontStretchX) / fontStretchY;
    EXPECT_NEAR(stretch, 200.0, 200.0 * 0.02);
}

} // namespace
