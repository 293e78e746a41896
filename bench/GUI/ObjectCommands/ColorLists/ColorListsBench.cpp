// The swatch grid of the application's 252 swatches (12 rows of 21 chips of 10 pixels) in a
// window: the grid's whole redraw, each chip painted by a colour chip task through the drawing
// library, beside filling the same 252 rectangles in the same colours with Cairo directly on
// an image surface of the window's size.

#include "Drawlib/PairedReporter.h"

#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// FillsOnCairo works from these numbers and does not ask the grid, so they have to agree with the
// window's layout for the two runs to fill the same rectangles. The surface comes to 10 + 21 * 10
// + 10 = 230 by 10 + 12 * 10 + 10 = 140 pixels.
constexpr int kRows = 12, kCols = 21, kCell = 10, kLeft = 10, kTop = 10;

// Both are set by main before the benchmarks run and own nothing: the window belongs to main's
// unique_ptr, and the grid is a pane inside it.
LWindow* window = nullptr;
SPaletteListBox* grid = nullptr;

void GridRedraw(benchmark::State& state) {
    for (auto _ : state) {
        // Refresh only marks the grid as needing to be drawn; UpdatePort does the drawing, which
        // keeps it inside the timed iteration.
        grid->Refresh();
        window->UpdatePort();
    }
}

void FillsOnCairo(benchmark::State& state) {
    const SColorRegistry& registry = *SColorRegistry::Registry();
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, kLeft + kCols * kCell + 10, kTop + kRows * kCell + 10);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        for (int col = 0; col < kCols; ++col)
            for (int row = 0; row < kRows; ++row) {
                // Colour codes run down each column: column 2, row 3 is code 2 * 12 + 3 = 27. The
                // last is 20 * 12 + 11 = 251, which still fits the UInt8.
                const UInt32 color = registry.ColorCodeToSwatchIndex(UInt8(col * kRows + row));
                const RGBColor rgb = GetDrawLibColor(SInt16(color));
                cairo_set_source_rgb(cr, rgb.red / 65535.0, rgb.green / 65535.0,
                                     rgb.blue / 65535.0);
                // One pixel is left free on each side of a cell, so a chip is 8 by 8; column 1,
                // row 0 starts at (21, 11).
                cairo_rectangle(cr, kLeft + col * kCell + 1, kTop + row * kCell + 1, kCell - 2,
                                kCell - 2);
                cairo_fill(cr);
            }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}

std::vector<PairedReporter::Pair> RegisterGridBenchmarks() {
    benchmark::RegisterBenchmark("SwatchGrid/redraw", GridRedraw)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SwatchGrid/fills-on-cairo", FillsOnCairo)
        ->Unit(benchmark::kMicrosecond);
    return {{"252 swatches as colour chips: over the same fills on Cairo", "SwatchGrid/redraw",
             "SwatchGrid/fills-on-cairo"}};
}

} // namespace

int main(int argc, char** argv) {
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err) ==
        -1) {
        std::fprintf(stderr, "%s: cannot open %s (%d)\n", argv[0], BM_RESOURCE_FILE, err);
        return 1;
    }
    std::ifstream in(BM_COLOR_LISTS_LAYOUTS, std::ios::binary);
    std::vector<UInt8> layouts{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (MacResources::OpenFork(layouts, MacResources::kReadPermission, nullptr, &err) == -1) {
        std::fprintf(stderr, "%s: cannot open %s (%d)\n", argv[0], BM_COLOR_LISTS_LAYOUTS, err);
        return 1;
    }
    SVexLib library;
    SColorRegistry registry(140);
    // The window is built from its layout by class, so its classes must be registered before
    // CreateWindow.
    TRegistrar<LWindow>::Register();
    TRegistrar<SPaletteListBox>::Register();
    LCommander top(nullptr);
    std::unique_ptr<LWindow> owner(LWindow::CreateWindow(7300, &top));
    window = owner.get();
    grid = dynamic_cast<SPaletteListBox*>(window->FindPaneByID(FourCC("Grid")));
    // The cast gives null both when no pane has this ID and when the pane is of another class.
    if (grid == nullptr) {
        std::fprintf(stderr, "%s: the layout holds no grid\n", argv[0]);
        return 1;
    }
    window->Show();
    const int status = RunPairedBenchmarks(argc, argv, RegisterGridBenchmarks());
    // The window goes while the resource files, the registry and the commander above it still
    // exist.
    owner.reset();
    MacResources::CloseAll();
    return status;
}
