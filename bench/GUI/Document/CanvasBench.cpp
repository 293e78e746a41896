// The canvas pane's redraw in a project window on the display (1200 by 900 pixels, the pane
// filling it): a greeting card whose front is the reference panel of the panel tests, at 100%
// and at 400%, drawn straight into the window and through the backing store (its offscreen
// drawing and its copy into the window included). One iteration invalidates every site and
// updates to the end. Beside each, its floor: what the redraw handed to Cairo, recorded once
// and replayed by Cairo alone onto an image of the window's size, with Cairo doing what
// QuickDraw's own code draws (the border; with the store the copy). Then the parts on their
// own: the backgrounds, the border, the sites, the offscreen world's erasing and the store's
// copy, the QuickDraw ones beside Cairo doing the same. And colour matching: the card at 100%
// with the project's own profile matched to the display's while it draws, beside the same
// redraw unmatched and beside lcms2 converting the finished pixels in one call.

#include "CairoRedraw.h"
#include "CardCanvas.h"
#include "LcmsFloor.h"

#include "GUI/Printing/MCMProfileRef.h"

#include "Drawlib/PairedReporter.h"

#include "Platform/Files/Locations.h"
#include "Platform/Windows/Windows.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

CanvasSession* session = nullptr;

enum class Store { kOff, kOn };

std::string Zoomed(int percent, const char* what) {
    return "Card" + std::to_string(percent) + "/" + what;
}

// False, the benchmark skipped, when the canvas cannot be had as asked or its redraw does not
// draw the whole card.
bool Measurable(benchmark::State& state, CardCanvas& canvas) {
    std::string problem = canvas.Problem();
    if (problem.empty()) problem = canvas.CheckRedrawDrawsEverything();
    if (problem.empty()) return true;
    state.SkipWithError(problem.c_str());
    return false;
}

void Redraw(benchmark::State& state, int percent, Store store) {
    CardCanvas canvas(*session, store == Store::kOn, percent);
    if (!Measurable(state, canvas)) return;
    for (auto _ : state)
        canvas.Redraw();
}

void Floor(benchmark::State& state, int percent, Store store) {
    CardCanvas canvas(*session, false, percent);
    if (!Measurable(state, canvas)) return;
    CairoRedraw cairo(canvas);
    state.counters["differing"] = double(cairo.DifferingPixels(canvas));
    for (auto _ : state)
        store == Store::kOn ? cairo.PaintAndCopy() : cairo.Paint();
}

// A part of the redraw on a canvas with the backing store or without.
void Part(benchmark::State& state, int percent, Store store, void (CardCanvas::*part)()) {
    CardCanvas canvas(*session, store == Store::kOn, percent);
    if (!Measurable(state, canvas)) return;
    for (auto _ : state)
        (canvas.*part)();
}

void CairoPart(benchmark::State& state, int percent, void (CairoRedraw::*part)()) {
    CardCanvas canvas(*session, false, percent);
    if (!Measurable(state, canvas)) return;
    CairoRedraw cairo(canvas);
    for (auto _ : state)
        (cairo.*part)();
}

// The project's profile: one whose red is sRGB's blue, so that matching changes every colour.
HORef<MCMProfileRef> ProjectProfile() {
    CMProfileLocation location{};
    Location at;
    if (Locations::LocatePath(BM_TEST_DATA "/ColorSync/RedBlueExchanged.icc", at) != noErr)
        return nullptr;
    location.locType = cmFileBasedProfile;
    at.FillSpec(location.u.fileLoc.spec);
    return new MCMProfileRef(location, false);
}

void MatchedRedraw(benchmark::State& state) {
    CardCanvas canvas(*session, false, 100);
    if (!Measurable(state, canvas)) return;
    const HORef<MCMProfileRef> profile = ProjectProfile();
    if (profile == nullptr) return state.SkipWithError("no profile");
    canvas.Pane().Model()->SetProfile(profile);
    for (auto _ : state)
        canvas.Redraw();
    canvas.Pane().Model()->SetProfile(nullptr);
}

void ConvertedPixels(benchmark::State& state) {
    CardCanvas canvas(*session, false, 100);
    if (!Measurable(state, canvas)) return;
    const HORef<MCMProfileRef> profile = ProjectProfile();
    if (profile == nullptr) return state.SkipWithError("no profile");
    const MCMProfileRef display(1);
    std::vector<UInt32> pixels = canvas.Pixels(canvas.WindowPort());
    for (UInt32& p : pixels)
        p |= 0xFF000000;
    LcmsFloor lcms(*profile, display, std::move(pixels));
    if (!lcms.Ready()) return state.SkipWithError("no transform");
    for (auto _ : state)
        lcms.Convert();
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMillisecond);
}

std::vector<PairedReporter::Pair> RegisterCanvasBenchmarks() {
    std::vector<PairedReporter::Pair> pairs;
    for (const int percent : {100, 400}) {
        const std::string at = " at " + std::to_string(percent) + "%";
        Register(Zoomed(percent, "redraw"),
                 [=](benchmark::State& s) { Redraw(s, percent, Store::kOff); });
        Register(Zoomed(percent, "redraw+store"),
                 [=](benchmark::State& s) { Redraw(s, percent, Store::kOn); });
        Register(Zoomed(percent, "cairo"),
                 [=](benchmark::State& s) { Floor(s, percent, Store::kOff); });
        Register(Zoomed(percent, "cairo+copy"),
                 [=](benchmark::State& s) { Floor(s, percent, Store::kOn); });
        Register(Zoomed(percent, "part/backgrounds"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOff, &CardCanvas::DrawBackgrounds);
        });
        Register(Zoomed(percent, "part/border"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOff, &CardCanvas::DrawBorder);
        });
        Register(Zoomed(percent, "part/sites"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOff, &CardCanvas::DrawSites);
        });
        Register(Zoomed(percent, "part/sites+store"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOn, &CardCanvas::DrawSites);
        });
        Register(Zoomed(percent, "part/erase"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOn, &CardCanvas::EraseWorld);
        });
        Register(Zoomed(percent, "part/copy"), [=](benchmark::State& s) {
            Part(s, percent, Store::kOn, &CardCanvas::CopyStore);
        });
        Register(Zoomed(percent, "cairo/border"),
                 [=](benchmark::State& s) { CairoPart(s, percent, &CairoRedraw::FrameBorder); });
        pairs.push_back({"Card face" + at + ", into the window: canvas over Cairo's replay",
                         Zoomed(percent, "redraw"), Zoomed(percent, "cairo")});
        pairs.push_back({"Card face" + at + ", with the store: canvas over replay and copy",
                         Zoomed(percent, "redraw+store"), Zoomed(percent, "cairo+copy")});
        pairs.push_back({"The paper's border" + at + ": QuickDraw's FrameRect over Cairo",
                         Zoomed(percent, "part/border"), Zoomed(percent, "cairo/border")});
    }
    Register(Zoomed(100, "redraw+match"), MatchedRedraw);
    Register(Zoomed(100, "lcms2/convert"), ConvertedPixels);
    pairs.push_back({"Card face at 100%, matched to the display: over the redraw unmatched",
                     Zoomed(100, "redraw+match"), Zoomed(100, "redraw")});
    pairs.push_back({"Card face at 100%: matching's cost over lcms2 converting the pixels once",
                     Zoomed(100, "redraw+match"), Zoomed(100, "lcms2/convert")});
    Register("Window/cairo/erase",
             [](benchmark::State& s) { CairoPart(s, 100, &CairoRedraw::Erase); });
    Register("Window/cairo/copy",
             [](benchmark::State& s) { CairoPart(s, 100, &CairoRedraw::Copy); });
    Register("Window/cairo/replay-nothing",
             [](benchmark::State& s) { CairoPart(s, 100, &CairoRedraw::ReplayNothing); });
    pairs.push_back({"The world's erasing: QuickDraw's EraseRect over Cairo's paint",
                     Zoomed(100, "part/erase"), "Window/cairo/erase"});
    pairs.push_back({"The store's copy: QuickDraw's CopyBits over Cairo's paint",
                     Zoomed(100, "part/copy"), "Window/cairo/copy"});
    return pairs;
}

} // namespace

int main(int argc, char** argv) {
    if (!WindowsOpenDisplay()) {
        std::fprintf(stderr, "%s: no display (run it under tools/with-xvfb.sh)\n", argv[0]);
        return 1;
    }
    CanvasSession canvasSession;
    session = &canvasSession;
    CardCanvas::RegisterLayoutClasses();
    const int status = RunPairedBenchmarks(argc, argv, RegisterCanvasBenchmarks());
    session = nullptr;
    return status;
}
