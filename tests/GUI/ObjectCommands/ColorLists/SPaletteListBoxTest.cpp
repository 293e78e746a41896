#include "ColorListsSupport.h"

#include "GUI/ObjectCommands/ColorLists/SColorChipDrawTask.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/UReanimator.h"

#include <string>

using namespace ColorListsTest;

namespace {

constexpr UInt32 kWhite = 0xFFFFFF, kBlack = 0;

struct CellCase {
    TableIndexT row, col;
    UInt8 position;
    bool swatch;   // below the swatch count: drawn and selectable
    bool gradient; // still selectable with a gradient
};

// Positions run column by column; cells past the 30 swatches are blank and refused, and with a
// gradient the swatch of no colour is too, drawn again when the gradient goes.
TEST_F(ColorListsWindow, GridCellsHoldTheirPositionsAndRefuseWhatTheyCannotShow) {
    TableIndexT rows = 0, cols = 0;
    grid->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(cols, 8u);
    EXPECT_EQ(grid->GetRowHeight(), kCell);
    EXPECT_EQ(grid->GetColWidth(), kCell);
    EXPECT_EQ(grid->GetSelectionMsg(), 4200);
    const CellCase cases[] = {
        {1, 1, 0, true, false}, {2, 1, 1, true, true},    {1, 2, 4, true, true},
        {2, 8, 29, true, true}, {3, 8, 30, false, false}, {4, 8, 31, false, false},
    };
    for (int gradient : {0, 1, 0, 2}) {
        grid->SetGradientType(gradient);
        window->UpdatePort();
        for (const CellCase& c : cases) {
            const STableCell cell{c.row, c.col};
            const bool selectable = gradient == 0 ? c.swatch : c.gradient;
            const std::string where = "cell " + std::to_string(c.row) + "," +
                                      std::to_string(c.col) + " gradient " +
                                      std::to_string(gradient);
            EXPECT_EQ(grid->CellToColorCode(cell), c.position) << where;
            EXPECT_EQ(grid->IsSelectableCell(cell), selectable) << where;
            // The cross of no colour runs through the chip's middle, a colour fills it.
            const UInt32 drawn = c.position == 0 ? kBlack : PixelOfColor(Swatch(c.position));
            EXPECT_EQ(InCell(c.row, c.col, 5, 5), selectable ? drawn : kWhite) << where;
            // The cell's border of 1 pixel stays the table's.
            EXPECT_EQ(InCell(c.row, c.col, 0, 4), kWhite) << where;
        }
    }
    EXPECT_FALSE(grid->IsSelectableCell({5, 1}));
    EXPECT_FALSE(grid->IsSelectableCell({0, 0}));
}

TEST_F(ColorListsWindow, GridSelectionFollowsColoursAndBroadcastsItsMessage) {
    Heard heard;
    grid->AddListener(&heard);
    // No selection: position 0, value -1.
    EXPECT_EQ(grid->GetSelectedColorCode(), 0);
    EXPECT_EQ(grid->GetValue(), -1);
    struct Step {
        UInt32 color;
        SInt32 value;
    };
    const Step steps[] = {{Swatch(5), 5}, {Swatch(29), 29}, {250, 0}, {0, 0}};
    for (const Step& step : steps) {
        EXPECT_TRUE(grid->SelectSwatchIndex(step.color)) << step.color;
        EXPECT_EQ(grid->GetValue(), step.value) << step.color;
        EXPECT_EQ(grid->GetSelectedColorCode(), UInt8(step.value)) << step.color;
    }
    // Selecting what is selected already tells no one again.
    ASSERT_EQ(heard.messages.size(), 3u) << "selections";
    for (const auto& [message, param] : heard.messages) {
        EXPECT_EQ(message, 4200);
        EXPECT_EQ(param, grid);
    }
    // The selected swatch is framed by exclusive or, in grey while the window is inactive;
    // the others keep the table's border.
    EXPECT_TRUE(grid->SelectSwatchIndex(Swatch(6))); // row 3, column 2
    for (bool active : {true, false}) {
        if (active)
            window->Activate();
        else
            window->Deactivate();
        window->UpdatePort();
        int left = 0, right = 0, top = 0, bottom = 0;
        for (SInt16 i = 0; i < kCell; ++i) {
            left += InCell(3, 2, 0, i) == kBlack;
            right += InCell(3, 2, kCell - 1, i) == kBlack;
            top += InCell(3, 2, i, 0) == kBlack;
            bottom += InCell(3, 2, i, kCell - 1) == kBlack;
        }
        const int solid = kCell, grey = kCell / 2;
        EXPECT_EQ(left, active ? solid : grey) << active;
        EXPECT_EQ(right, active ? solid : grey) << active;
        EXPECT_EQ(top, active ? solid : grey) << active;
        EXPECT_EQ(bottom, active ? solid : grey) << active;
        EXPECT_EQ(InCell(2, 2, 0, 4), kWhite) << "the next cell keeps its border";
    }
    // With a gradient the swatch of no colour stays unselected.
    grid->UnselectAllCells();
    grid->SetGradientType(1);
    grid->SelectSwatchIndex(250);
    EXPECT_EQ(grid->GetValue(), -1);
    EXPECT_EQ(grid->GetSelectedColorCode(), 0);
}

TEST_F(ColorListsWindow, ADoubleClickSelectsThenBroadcastsTheDoubleClickMessage) {
    Heard heard;
    grid->AddListener(&heard);
    SMouseDownEvent down{};
    down.macEvent.what = mouseDown;
    down.wherePort = {SInt16(kGridTop + kCell + 4), SInt16(kGridLeft + 2 * kCell + 4)}; // cell 2,3
    down.macEvent.where = down.wherePort;
    down.macEvent.when = 1000;
    grid->Click(down);
    down.macEvent.when = 1001;
    grid->Click(down);
    EXPECT_EQ(grid->GetValue(), 9);
    ASSERT_EQ(heard.messages.size(), 2u);
    EXPECT_EQ(heard.messages[0].first, 4200);
    EXPECT_EQ(heard.messages[1].first, 4201);
    EXPECT_EQ(heard.messages[1].second, grid);
}

// A chip task paints its rectangle in the colour, unless it was aborted first.
TEST_F(ColorListsWindow, AChipTaskPaintsItsColourUnlessAborted) {
    const Rect chip = {20, 120, 30, 140}; // right of the grid, in the window's free area
    for (bool abort : {true, false}) {
        HORef<SColorChipDrawTask> task = new SColorChipDrawTask(window.get(), chip, 60);
        if (abort) task->Abort();
        task->Run();
        EXPECT_EQ(task->GetState(), abort ? SDrawingTask::kAborted : SDrawingTask::kCompleted);
        EXPECT_EQ(At(130, 25), abort ? kWhite : PixelOfColor(60)) << abort;
        EXPECT_EQ(At(141, 25), kWhite) << "outside the chip";
    }
}

// A layout's grid must have a row and a column and at most 256 cells, whose positions fit a
// byte each.
TEST_F(ColorListsWindow, AGridOfNoRowsOrOfMoreThan256CellsIsADamagedLayout) {
    const struct {
        ResIDT layout;
        bool refused;
    } layouts[] = {{7201, true}, {7202, true}, {7203, false}};
    for (const auto& layout : layouts) {
        std::unique_ptr<LWindow> other;
        try {
            other.reset(LWindow::CreateWindow(layout.layout, &commander));
            EXPECT_FALSE(layout.refused) << layout.layout;
        } catch (const LException& e) {
            EXPECT_TRUE(layout.refused) << layout.layout;
            EXPECT_EQ(e.GetErrorCode(), err_BadLayout) << layout.layout;
        }
        if (other == nullptr) continue;
        auto* big = dynamic_cast<SPaletteListBox*>(other->FindPaneByID(FourCC("Grid")));
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->CellToColorCode({16, 16}), 255);
        EXPECT_EQ(big->CellToColorCode({1, 2}), 16);
    }
}

} // namespace
