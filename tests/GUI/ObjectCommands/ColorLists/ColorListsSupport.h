#pragma once
// The colour lists' tests: the drawing library's session and the colour registry over the
// application's resources, whose swatch map a fork of the test replaces by one of 30 swatches
// (position p showing colour Swatch(p)), and window 7200 with the grid 'Grid' (4 rows of 8
// swatches of 10 pixels at (10, 10)) and the layers list 'Lays' (rows of 16 by 150 at (10, 60)).

#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ColorListsTest {

constexpr SInt16 kSwatches = 30;
constexpr SInt16 kGridLeft = 10, kGridTop = 10, kCell = 10;
constexpr SInt16 kListLeft = 10, kListTop = 60, kRow = 16, kListWidth = 150;

// The colour of a swatch position of the test's map: none at 0, then hues from 36 on.
inline UInt32 Swatch(SInt32 position) {
    return position == 0 ? 0 : UInt32(35 + position);
}

// The pixel the window shows for a drawing colour: its palette colour in 8 bits a component.
inline UInt32 PixelOfColor(UInt32 color) {
    const RGBColor rgb = GetDrawLibColor(SInt16(color));
    return UInt32(rgb.red >> 8) << 16 | UInt32(rgb.green >> 8) << 8 | UInt32(rgb.blue >> 8);
}

// Messages heard, with the parameter they came with.
struct Heard : LListener {
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back({message, param});
    }
    std::vector<std::pair<MessageT, void*>> messages;
};

class ColorListsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        QDReleaseAllKeys();
        OpenApplicationResources();
        const std::string bytes = TestFiles::ReadFile(BM_COLOR_LISTS_LAYOUTS);
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << err;
        ASSERT_NE(MacResources::NewFork(
                      3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err),
                  -1);
        std::vector<UInt8> map;
        AppendBE16(map, 1);
        AppendBE16(map, kSwatches);
        for (SInt32 p = 0; p < kSwatches; ++p)
            AppendBE16(map, UInt16(Swatch(p)));
        Handle h = NewHandle(Size(map.size()));
        std::memcpy(*h, map.data(), map.size());
        AddResource(h, SColorRegistry::kMapType, SColorRegistry::BmCp_SwatchMap, nullptr);
        library.emplace();
        registry.emplace(140);
        TRegistrar<LWindow>::Register();
        TRegistrar<SPaletteListBox>::Register();
        TRegistrar<SLayersListBox>::Register();
        window.reset(LWindow::CreateWindow(7200, &commander));
        ASSERT_NE(window, nullptr);
        grid = dynamic_cast<SPaletteListBox*>(window->FindPaneByID(FourCC("Grid")));
        layers = dynamic_cast<SLayersListBox*>(window->FindPaneByID(FourCC("Lays")));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(layers, nullptr);
        window->Show();
        window->UpdatePort();
    }
    void TearDown() override {
        window.reset();
        registry.reset();
        library.reset();
        URegistrar::DisposeClassTable();
        MacResources::CloseAll();
        QDReleaseAllKeys();
        WindowsReset();
        EventsReset();
    }
    UInt32 At(SInt16 h, SInt16 v) const {
        return WindowTestSupport::PixelAt(window->GetMacWindow(), h, v);
    }
    // The pixel at (h, v) of the cell's own rectangle.
    UInt32 InCell(TableIndexT row, TableIndexT col, SInt16 h, SInt16 v) const {
        return At(SInt16(kGridLeft + (col - 1) * kCell + h),
                  SInt16(kGridTop + (row - 1) * kCell + v));
    }
    // The middle of the chip of a row of the layers list.
    UInt32 ChipOfRow(TableIndexT row) const {
        return At(SInt16(kListLeft + kListWidth - kRow / 2),
                  SInt16(kListTop + (row - 1) * kRow + kRow / 2));
    }

    LCommander commander{nullptr};
    std::optional<SVexLib> library;
    std::optional<SColorRegistry> registry;
    std::unique_ptr<LWindow> window;
    SPaletteListBox* grid = nullptr;
    SLayersListBox* layers = nullptr;
};

} // namespace ColorListsTest
