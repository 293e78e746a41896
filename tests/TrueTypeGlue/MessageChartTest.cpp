// Text messages in DejaVu Sans charted through the TrueType foundry: rows, breaks, fitting and
// the silhouette kerning that places each letter after the one before it.

#include "TrueTypeGlue/TableGlyphCache.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/v_chart_rows.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_silhouette.h"
#include "Drawlib/v_typemessage.h"

#include "Platform/Memory/MacMemory.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace TrueTypeTest;

namespace {

constexpr UInt32 kColours[23] = {0, 0, 0x202020};

class DejaVuMessage : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        InstallFoundryGlyphCache(&mCache);
        InstallTrueTypeFoundry();
        InstallMessageFunction();
        font = FontRecord(kDejaVuSans);
    }
    void TearDown() override {
        Close();
        if (form.chart != nullptr) DisposeHandle(form.chart);
        InstallFoundryGlyphCache(nullptr);
        installedTypeObjectFunctions = {};
    }

    // Opens the message and charts it, leaving the chart open to be read.
    UInt16 Chart(const std::string& characters, Placement placement, UInt16 modifiers = 0,
                 UInt16 options = 0) {
        text = characters;
        VexMessage record{};
        record.placement = placement;
        record.textLength = UInt16(text.size());
        record.text = text.c_str();
        record.font = &font;
        record.fontKind = kTrueTypeFontKind;
        record.rowScale = 1024;
        record.spaceScale = 1024;
        record.fontStretch = 1024;
        record.modifiers = modifiers;
        record.effect.effectCount = 1;
        record.colorTable = kColours;
        record.doLevel = -1;
        EXPECT_EQ(OpenTypemessage(&form, &record), 1);
        EXPECT_EQ(OpenTheTypemessage(&form, 1), 0);
        open = true;
        return GetMessageChart(options);
    }
    void Close() {
        if (!open) return;
        if (form.chart != nullptr) HSetState(form.chart, chartBlockFlags);
        CloseTheTypemessage(&form, 1);
        open = false;
    }

    const Chartcell& Cell(size_t i) const { return firstChartcell[i]; }

    // The ink width of the character in chart units, from the font itself.
    UInt16 InkWidth(char c) {
        FoundryCharMetrics m;
        EXPECT_EQ(TrueTypeGetMetrics(&m, &font, UInt8(c)), 0);
        return UInt16(m.width / 256);
    }

    // The silhouette kern of letter i after letter n and the space share it gives.
    std::pair<UInt16, SInt16> PairKern(SInt16 n, SInt16 i) {
        KernData kd{};
        EXPECT_EQ(BuildChartcellSilhouettes(&kd, n, &Cell(size_t(n))), 0);
        std::memcpy(kd.leftRight, kd.rightRight, sizeof kd.leftRight);
        EXPECT_EQ(BuildChartcellSilhouettes(&kd, i, &Cell(size_t(i))), 0);
        kd.leftIndex = n;
        kd.rightIndex = i;
        const UInt16 kern = CalcKernval(&kd);
        return {kern, spacevalDx != 0 ? CalcSpaceval(&kd, kern) : SInt16(0)};
    }

    // Every cell where the rules place it: a row's first letter at the row start, every other
    // after the one before by its ink width + 1 (a word space after a letter without ink),
    // less the silhouette kern to the nearest inked letter of the row, plus the letter gap.
    void ExpectPlacedByInk() {
        const UInt16 start = UInt16(outlineRadius.x + 65);
        for (size_t i = 0; i < text.size(); ++i) {
            const Chartcell& cell = Cell(i);
            if (text[i] == '\r') {
                EXPECT_EQ(cell.x, 0) << i;
                continue;
            }
            if (i == 0 || Cell(i - 1).row != cell.row || text[i - 1] == '\r' ||
                Cell(i - 1).x == 0) {
                EXPECT_EQ(cell.x, start) << i;
                continue;
            }
            const Chartcell& previous = Cell(i - 1);
            SInt32 x = previous.x + (previous.width != 0 ? previous.width + 1 : spaceDx);
            if (cell.width != 0) {
                SInt16 n = SInt16(i - 1);
                while (n >= 0 && Cell(size_t(n)).row == cell.row && Cell(size_t(n)).width == 0)
                    --n;
                if (n >= 0 && Cell(size_t(n)).row == cell.row) {
                    const auto [kern, space] = PairKern(n, SInt16(i));
                    x += space - kern;
                }
            }
            EXPECT_EQ(cell.x, UInt16(x + gapDx)) << "letter " << i << " '" << text[i] << "'";
        }
    }

    UInt16 Rows() const { return UInt16(theChart.lastRow + 1); }

    TableGlyphCache mCache;
    PolyFont font{};
    std::string text;
    Typemessage form{};
    bool open = false;
};

TEST_F(DejaVuMessage, OneWordIsOneKernedRow) {
    ASSERT_EQ(Chart("Hello", MakeFrame(1000, 200, 0, 0)), 0);
    EXPECT_EQ(Rows(), 1);
    for (size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(Cell(i).row, 0);
        EXPECT_EQ(Cell(i).width, InkWidth(text[i])) << i;
        EXPECT_EQ(Cell(i).leftEdge, 0);
    }
    ExpectPlacedByInk();
    EXPECT_EQ(UInt16(theTypemessage.doLevel), 0xFFFE); // charted
}

TEST_F(DejaVuMessage, WordsWrapIntoRowsBetweenWords) {
    ASSERT_EQ(Chart("The quick brown fox jumps over", MakeFrame(300, 300, 0, 0), 0x0800), 0);
    EXPECT_GT(Rows(), 1);
    for (size_t i = 1; i < text.size(); ++i) {
        if (Cell(i).row != Cell(i - 1).row && Cell(i).x != 0) {
            EXPECT_EQ(text[i - 1], ' ') << "row " << Cell(i).row << " starts inside a word";
        }
    }
    for (UInt16 row = 0; row < Rows(); ++row) {
        RowData data;
        EXPECT_LE(GetRowData(&data, UInt8(row)), theChart.chartWidth) << row;
    }
    ExpectPlacedByInk();
}

TEST_F(DejaVuMessage, ACarriageReturnStartsARow) {
    ASSERT_EQ(Chart("AV\rTo", MakeFrame(400, 200, 0, 0)), 0);
    EXPECT_EQ(Rows(), 2);
    const UInt16 rows[] = {0, 0, 0, 1, 1};
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(Cell(i).row, rows[i]) << i;
    ExpectPlacedByInk();
}

// Without breaks between words a row is never broken: the chart grows, row by row of height,
// until the text fits on its row, so the letters shrink within the frame.
TEST_F(DejaVuMessage, ATextTooLongForItsShapeShrinks) {
    const std::string longText = "Kept on one row in a small box";
    ASSERT_EQ(Chart(longText, MakeFrame(200, 60, 0, 0)), 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_GT(chartingRowCount, 2);
    // The chart was sized for more rows than the text took, then shrunk to the text: its
    // height or its width is the text's own.
    GetChartcellBounds(0);
    const UInt16 textWidth = UInt16(chartcellBounds.right - chartcellBounds.left);
    const UInt16 textHeight = UInt16(chartcellBounds.bottom - chartcellBounds.top);
    EXPECT_TRUE(theChart.chartHeight == textHeight || theChart.chartWidth == textWidth)
        << theChart.chartWidth << " x " << theChart.chartHeight << " for " << textWidth << " x "
        << textHeight;
    EXPECT_GE(theChart.chartWidth, textWidth);
    EXPECT_GE(theChart.chartHeight, textHeight);
    ExpectPlacedByInk();
}

TEST_F(DejaVuMessage, QuickChartingAdvancesTwelveUnitsInsteadOfKerning) {
    ASSERT_EQ(Chart("AVAV", MakeFrame(1000, 200, 0, 0), 0, 0x0200), 0);
    for (size_t i = 1; i < text.size(); ++i)
        EXPECT_EQ(Cell(i).x, Cell(i - 1).x + Cell(i - 1).width + 1 + 12 + gapDx) << i;
}

struct PairCase {
    const char* name;
    bool closesUp;
};

class KernedPair : public DejaVuMessage, public testing::WithParamInterface<PairCase> {};

TEST_P(KernedPair, ClosesUpByItsSilhouettes) {
    ASSERT_EQ(Chart(GetParam().name, MakeFrame(1000, 200, 0, 0)), 0);
    const UInt16 kern = PairKern(0, 1).first;
    if (GetParam().closesUp) {
        EXPECT_GT(kern, 0);
    } else {
        EXPECT_EQ(kern, 0);
    }
    ExpectPlacedByInk();
}

INSTANTIATE_TEST_SUITE_P(Pairs, KernedPair,
                         testing::Values(PairCase{"AV", true}, PairCase{"To", true},
                                         PairCase{"HH", false}),
                         DescribedCaseName());

} // namespace
