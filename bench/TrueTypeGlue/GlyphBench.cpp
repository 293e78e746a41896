// The TrueType glue's benchmark: the outline of every glyph of DejaVu Sans read through the
// glue (GetGlyphOutlineFM, into one outline record), beside FreeType loading the same glyphs
// unscaled and unhinted, with the ratio of the two printed at the end. Both count the points
// they load, and the benchmark stops when the counts differ.

#include "DejaVuSans.h"
#include "FreeTypeBaseline.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/GlyphOutline.h"

#include "Drawlib/PairedReporter.h"

#include <benchmark/benchmark.h>

namespace {

// The points of every glyph read through the glue; -1 when a glyph fails.
long GlueLoadEveryGlyph(const PolyFont& font, SInt32 glyphs, GlyphOutline* outline) {
    long points = 0;
    for (SInt32 glyph = 0; glyph < glyphs; ++glyph) {
        if (GetGlyphOutlineFM(font, glyph, outline, nullptr) != noErr) return -1;
        points += outline->pointCount;
    }
    return points;
}

long FreeTypePoints() {
    FreeTypeBaseline freeType(DejaVuSansFont());
    return freeType.LoadEveryGlyph();
}

void Glue(benchmark::State& state) {
    PolyFont font{};
    font.fontRef = DejaVuSansFont();
    std::unique_ptr<UInt8[]> maxp = GetSfntTablePtrFM(font, FourCC("maxp"));
    if (maxp == nullptr) return state.SkipWithError("DejaVu Sans is not installed");
    const SInt32 glyphs = SInt32((maxp[4] << 8) | maxp[5]);
    GlyphOutline outline;
    InitGlyphOutline(&outline);
    const long points = GlueLoadEveryGlyph(font, glyphs, &outline);
    if (points != FreeTypePoints()) {
        KillGlyphOutline(&outline);
        return state.SkipWithError("the glue and FreeType load different points");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(GlueLoadEveryGlyph(font, glyphs, &outline));
    KillGlyphOutline(&outline);
    state.counters["glyphs"] = glyphs;
    state.counters["points"] = double(points);
    state.SetItemsProcessed(state.iterations() * glyphs);
}

void FreeType(benchmark::State& state) {
    FreeTypeBaseline freeType(DejaVuSansFont());
    if (freeType.GlyphCount() == 0) return state.SkipWithError("FreeType cannot open the font");
    for (auto _ : state)
        benchmark::DoNotOptimize(freeType.LoadEveryGlyph());
    state.counters["glyphs"] = double(freeType.GlyphCount());
    state.SetItemsProcessed(state.iterations() * freeType.GlyphCount());
}

BENCHMARK(Glue)->Name("DejaVuSansOutlines/Glue")->Unit(benchmark::kMicrosecond);
BENCHMARK(FreeType)->Name("DejaVuSansOutlines/FreeType")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"DejaVu Sans, every glyph's outline: glue over FreeType", "DejaVuSansOutlines/Glue",
          "DejaVuSansOutlines/FreeType"},
         {"Hello in the plain effect on the Quartz screen: library over Cairo's fills",
          "HelloPlain/library", "HelloPlain/cairo"},
         {"Hello in the perspective effect on the Quartz screen: library over Cairo's fills",
          "HelloPerspective/library", "HelloPerspective/cairo"}});
}
