#pragma once
// The appearance table tests' window: layout 7600, an outline 200 by 160 at (10, 10) with a
// column as wide as its frame, rows of 16 pixels, leaf rows in 9-point and parent rows in
// 24-point text, a first indent of 16 and 12 per level; and a table 150 wide whose layout asks
// for half its width.

#include "GUI/FileCommands/AppearanceTable/SAppearanceTable.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/Controls/LTableArrayStorage.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// An outline whose rows hold names of up to 8 characters.
class Outline : public SAppearanceTable {
public:
    static constexpr ClassIDT class_ID = FourCC("tapt");
    explicit Outline(LStream* stream) : SAppearanceTable(stream) {
        SetTableStorage(new LTableArrayStorage(this, 8));
    }
    using SAppearanceTable::CellTextHiliteRect;
    using SAppearanceTable::DrawCell;
    using SAppearanceTable::HiliteCellActively;
    void SetHighlightedColumn(TableIndexT column) { mHighlightedColumn = column; }

    // A (A1 (A1a), A2), B, C; all closed.
    void Fill() {
        const TableIndexT a = AddLastChildRow(0, "A", 1, true, false);
        const TableIndexT a1 = AddLastChildRow(a, "A1", 2, true, false);
        AddLastChildRow(a1, "A1a", 3, false, false);
        AddLastChildRow(a, "A2", 2, false, false);
        AddLastChildRow(0, "B", 1, false, false);
        AddLastChildRow(0, "C", 1, false, false);
    }
    std::string Shown() const {
        TableIndexT rows = 0, cols = 0;
        GetTableSize(rows, cols);
        std::string out;
        for (TableIndexT row = 1; row <= rows; ++row) {
            const TableIndexT wideOpen = GetWideOpenIndex(row);
            if (!out.empty()) out += ' ';
            out += std::string(GetNestingLevel(wideOpen), '.') + CellText({wideOpen, 1});
        }
        return out;
    }
    std::string Selected() const {
        STableCell cell;
        return GetSelectedCell(cell) ? CellText({GetWideOpenIndex(cell.row), 1}) : "";
    }
};

class Messages : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
    std::vector<MessageT> heard;
};

class AppearanceTableWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_APPEARANCE_TABLE_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<Outline>::Register();
        window.reset(LWindow::CreateWindow(7600, &commander));
        ASSERT_NE(window, nullptr);
        table = dynamic_cast<Outline*>(window->FindPaneByID(FourCC("Outl")));
        half = dynamic_cast<Outline*>(window->FindPaneByID(FourCC("Half")));
        ASSERT_NE(table, nullptr);
        ASSERT_NE(half, nullptr);
        table->Fill();
        table->AddListener(&messages);
        window->Show();
        window->Select();
    }
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mLayouts);
        WindowsReset();
    }
    // Presses the mouse at the table's local point and lets it go at another.
    void Click(Point down, Point up, EventModifiers modifiers = 0) {
        Point port = down, upGlobal = up;
        table->LocalToPortPoint(port);
        table->LocalToPortPoint(upGlobal);
        table->PortToGlobalPoint(upGlobal);
        EventRecord release{};
        release.what = mouseUp;
        release.where = upGlobal;
        EventsInject(release);
        SMouseDownEvent event{};
        event.macEvent.what = mouseDown;
        event.macEvent.modifiers = modifiers;
        event.macEvent.when = TickCount();
        event.wherePort = port;
        table->FocusDraw();
        table->Click(event);
        FlushEvents(everyEvent, 0);
    }
    // The local point of a shown row at a distance from the cell's left.
    static Point InRow(TableIndexT row, SInt16 h) { return {SInt16((row - 1) * 16 + 8), h}; }
    UInt32 PixelAt(SInt16 h, SInt16 v) {
        Point p{v, h};
        table->LocalToPortPoint(p);
        return WindowTestSupport::PixelAt(window->GetMacWindow(), p.h, p.v);
    }

    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    Outline* table = nullptr;
    Outline* half = nullptr;
    Messages messages;

private:
    SInt16 mLayouts = -1;
};
