// The reference panel of the panel tests (a greeting card's front: a text in an effect, a
// clip-art graphic, a shape, a picture and a group of two shapes) drawn whole at 1000 by 1000
// through the screen device on a 1000 by 1000 offscreen world with the session's Quartz
// context: redrawn as after a change of colours (every site at do-level 0xFFFC) and laid out
// afresh (0xFFFF); beside its raster floor, Cairo filling and stroking the paths the device was
// given in one redraw.

#include "GUI/Sites/ReferencePanel.h"

#include "Drawlib/PairedReporter.h"
#include "Drawlib/QuartzScreen.h"
#include "TrueTypeGlue/CairoPathFloor.h"
#include "TrueTypeGlue/DevicePathRecorder.h"
#include "TrueTypeGlue/KeptGlyphCache.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr SInt16 kSide = 1000;
constexpr Rect kDestination = {0, 0, kSide, kSide};
constexpr UInt16 kRedraw = 0xFFFC;
constexpr UInt16 kRelayout = 0xFFFF;

// The panel on the Quartz screen with what its sites need from the library.
class PanelOnScreen {
public:
    PanelOnScreen()
        : mScreen(kSide), mLibrary(mCache),
          mPanel(reference_panel::NewReferencePanel(kDestination)) {}

    // Every site to be drawn at the level, then the panel; false when a site was not drawn.
    bool Draw(UInt16 doLevel) {
        for (const HORef<SSite>& site : mPanel->GetSiteList())
            site->SetDoLevel(doLevel);
        mPanel->Draw(nullptr, 1, 0, 0, 0, 0, nullptr, nullptr);
        mScreen.Finish();
        for (const HORef<SSite>& site : mPanel->GetSiteList())
            if (site->DoLevel() != 0) return false;
        return true;
    }

private:
    QuartzScreen mScreen;
    KeptGlyphCache mCache;
    reference_panel::PanelLibrary mLibrary;
    HORef<SPanel> mPanel;
};

void Library(benchmark::State& state, UInt16 doLevel) {
    PanelOnScreen panel;
    if (!panel.Draw(kRelayout)) return state.SkipWithError("the panel cannot be drawn");
    for (auto _ : state)
        if (!panel.Draw(doLevel)) state.SkipWithError("a site was not drawn");
}

void CairoFloor(benchmark::State& state) {
    std::vector<RecordedPath> recorded;
    {
        PanelOnScreen panel;
        panel.Draw(kRelayout);
        DevicePathRecorder recorder;
        if (!panel.Draw(kRedraw)) return state.SkipWithError("the panel cannot be drawn");
        recorded = recorder.Paths();
    }
    if (recorded.empty()) return state.SkipWithError("no paths were recorded");
    CairoPathFloor cairo(kSide);
    for (auto _ : state)
        cairo.Paint(recorded);
    state.counters["paths"] = double(recorded.size());
}

BENCHMARK_CAPTURE(Library, redraw, kRedraw)
    ->Name("CardFront/redraw")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Library, relayout, kRelayout)
    ->Name("CardFront/relayout")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CairoFloor)->Name("CardFront/cairo")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"A card's front redrawn on the Quartz screen: panel over Cairo's fills of its paths",
          "CardFront/redraw", "CardFront/cairo"},
         {"A card's front laid out afresh on the Quartz screen: panel over Cairo's fills",
          "CardFront/relayout", "CardFront/cairo"}});
}
