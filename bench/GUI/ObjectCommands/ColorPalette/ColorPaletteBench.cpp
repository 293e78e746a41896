// The program's colour palette (layout 10850) in its window on the display: the whole grid of
// 252 swatches (12 rows of 21 chips of 12 pixels) redrawn, each chip painted by a colour chip
// task through the drawing library, beside filling the same 252 rectangles in the same colours
// with Cairo directly on an image surface of the window's size; and one command-status pass of
// the palette (the layers popup and the swatch grid) when nothing changed, over a target of a
// site of six layers.

#include "Drawlib/PairedReporter.h"

#include "GUI/Application/Menus/StatusTableCommander.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Drawlib/d_coloring.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr ResIDT kPaletteLayout = 10850;
// kSelectLayer is also the base of the layers' own commands: layer i answers to kSelectLayer + i,
// 4101 to 4106 for six layers.
constexpr CommandT kSelectLayer = 4100, kLayerColor = 4200;

// Set by main, whose unique_ptr owns the palette; the grid is the palette's own pane, so neither
// pointer may be used after that owner is reset.
SColorPalette* palette = nullptr;
SPaletteListBox* grid = nullptr;

void GridRedraw(benchmark::State& state) {
    for (auto _ : state) {
        // Refresh marks the whole grid and UpdatePort draws it at once, so each iteration pays for
        // a full redraw.
        grid->Refresh();
        palette->UpdatePort();
    }
}

void FillsOnCairo(benchmark::State& state) {
    const SColorRegistry& registry = *SColorRegistry::Registry();
    Rect frame;
    // The frame, the table size and the cell size are read from the live grid, so the fills follow
    // the layout. The frame is in the window's port coordinates, which fit a surface of the
    // window's size without an offset.
    grid->CalcPortFrameRect(frame);
    TableIndexT rows = 0, cols = 0;
    grid->GetTableSize(rows, cols);
    const int width = grid->GetColWidth(), height = grid->GetRowHeight();
    Rect bounds;
    palette->GetGlobalBounds(bounds);
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, bounds.right - bounds.left, bounds.bottom - bounds.top);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        for (TableIndexT col = 0; col < cols; ++col)
            for (TableIndexT row = 0; row < rows; ++row) {
                // Codes run down the columns: with 12 rows, column 3, row 4 is 3 * 12 + 4 = 40.
                // The UInt8 holds the 252 codes, 0 to 251, but would wrap in a table of more than
                // 256 cells.
                const UInt32 color = registry.ColorCodeToSwatchIndex(UInt8(col * rows + row));
                const RGBColor rgb = GetDrawLibColor(SInt16(color));
                cairo_set_source_rgb(cr, rgb.red / 65535.0, rgb.green / 65535.0,
                                     rgb.blue / 65535.0);
                // The chip is the cell less one pixel on each side, 10 by 10 in a cell of 12.
                cairo_rectangle(cr, frame.left + int(col) * width + 1,
                                frame.top + int(row) * height + 1, width - 2, height - 2);
                cairo_fill(cr);
            }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}

void StatusPass(benchmark::State& state) {
    for (auto _ : state) {
        // The target's statuses stay as SixLayers set them and main has already run one update, so
        // these calls measure the pass that finds nothing to change.
        palette->UpdateLayersMenu();
        palette->UpdateColorsSwatch();
    }
}

std::vector<PairedReporter::Pair> RegisterPaletteBenchmarks() {
    benchmark::RegisterBenchmark("ColorPalette/grid-redraw", GridRedraw)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ColorPalette/fills-on-cairo", FillsOnCairo)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ColorPalette/status-pass", StatusPass)
        ->Unit(benchmark::kMicrosecond);
    // The status pass is in no pair: it has no Cairo counterpart and is only timed.
    return {{"The palette's 252 chips redrawn: over the same fills on Cairo",
             "ColorPalette/grid-redraw", "ColorPalette/fills-on-cairo"}};
}

// A site of six layers, the third current, its colour a swatch's.
void SixLayers(StatusTable::StatusTableCommander& target) {
    // The base command carries the number of layers, which main later expects as the popup's
    // maximum value.
    target.mStatus[kSelectLayer] = {true, true, 6, ""};
    for (int i = 1; i <= 6; ++i)
        target.mStatus[kSelectLayer + i] = {true, true, UInt16(i == 3 ? 0x12 : 0),
                                            "Layer " + std::to_string(i)};
    // The status carries the swatch index of code 40, not the code; main checks that the grid's
    // value comes back as 40.
    target.mStatus[kLayerColor] = {
        true, true, UInt16(SColorRegistry::Registry()->ColorCodeToSwatchIndex(40)), ""};
    target.mStatus[SColorPalette::cmd_LinearGradiant] = {true, true, 0, ""};
    target.mStatus[SColorPalette::cmd_RadialGradiant] = {true, true, 0, ""};
}

} // namespace

int main(int argc, char** argv) {
    if (!WindowsOpenDisplay()) {
        std::fprintf(stderr, "%s: no display (run it under tools/with-xvfb.sh)\n", argv[0]);
        return 1;
    }
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err) ==
        -1) {
        std::fprintf(stderr, "%s: cannot open %s (%d)\n", argv[0], BM_RESOURCE_FILE, err);
        return 1;
    }
    // The palette's position is kept in memory only.
    const SInt16 positions = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return OSErr(noErr); }, &err);
    // Set before the palette is created and taken back only after it is destroyed. The fork's
    // callback reports success without storing the bytes it is given.
    SWindowPosition::SetDefaultResFile(positions);
    SVexLib library;
    SColorRegistry registry(140);
    TRegistrar<LPopupButton>::Register();
    TRegistrar<SPaletteListBox>::Register();
    TRegistrar<SColorPalette>::Register();
    // Stands in for the document as the palette's commander and as the current target. It is
    // declared before the palette's owner, so it outlives the palette on the early returns too.
    StatusTable::StatusTableCommander target;
    LCommander::SwitchTarget(&target);
    std::unique_ptr<SColorPalette> owner(
        dynamic_cast<SColorPalette*>(LWindow::CreateWindow(kPaletteLayout, &target)));
    palette = owner.get();
    // A window of another class leaves the palette null, so the one test of the grid below covers
    // both failures.
    grid = palette == nullptr ? nullptr : palette->GetSwatchGrid();
    if (grid == nullptr) {
        std::fprintf(stderr, "%s: layout %d is no colour palette with a grid\n", argv[0],
                     kPaletteLayout);
        return 1;
    }
    // The statuses must be in place before the first update, or the palette would have no six
    // layers to show.
    SixLayers(target);
    palette->Show();
    SPseudoMenu::UpdateAll();
    // Without this check the redraw and the status pass could be timed on a palette that never
    // took up the target's state.
    if (palette->GetLayerPopup() == nullptr || palette->GetLayerPopup()->GetMaxValue() != 6 ||
        grid->GetValue() != 40) {
        std::fprintf(stderr, "%s: the palette does not show the site's six layers\n", argv[0]);
        return 1;
    }
    const int status = RunPairedBenchmarks(argc, argv, RegisterPaletteBenchmarks());
    // A status pass should only read. Commands the target has obeyed are reported here, but the
    // exit status stays that of the benchmarks.
    if (!target.mObeyed.empty())
        std::fprintf(stderr, "%s: the status pass issued commands\n", argv[0]);
    // The target is let go first, then the palette, then the positions fork and the resource
    // files, so nothing is closed while the palette still exists.
    LCommander::SwitchTarget(nullptr);
    owner.reset();
    SWindowPosition::SetDefaultResFile(-1);
    MacResources::CloseAll();
    return status;
}
