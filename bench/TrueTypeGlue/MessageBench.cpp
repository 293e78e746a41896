// The message engine's benchmark: a 200-character message in DejaVu Sans opened, charted into
// rows between words and kerned by its letters' silhouettes, through the TrueType foundry over a
// glyph cache that keeps each glyph as first read (as the program's cache does).

#include "DejaVuSans.h"
#include "KeptGlyphCache.h"

#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Drawlib/d_state.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_typemessage.h"

#include "Platform/Memory/MacMemory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr UInt32 kColours[23] = {0, 0, 0x202020};

std::string TwoHundredCharacters() {
    const std::string words = "Typesetting a greeting card: AVAST, To Wave & jumpy fox! ";
    std::string text;
    while (text.size() < 200)
        text += words;
    text.resize(200);
    return text;
}

// Opens, charts and closes the message; the chart block is freed. 0 or the engine's result.
UInt16 ChartOnce(const VexMessage& record) {
    Typemessage form;
    OpenTypemessage(&form, &record);
    UInt16 result = OpenTheTypemessage(&form, 1);
    if (result != 0) return result;
    result = GetMessageChart(0);
    if (form.chart != nullptr) HSetState(form.chart, chartBlockFlags);
    CloseTheTypemessage(&form, 1);
    if (form.chart != nullptr) DisposeHandle(form.chart);
    return result;
}

void ChartMessage(benchmark::State& state) {
    ResetDrawlibState();
    KeptGlyphCache cache;
    InstallFoundryGlyphCache(&cache);
    InstallTrueTypeFoundry();
    InstallMessageFunction();
    PolyFont font{};
    font.fontRef = DejaVuSansFont();
    const std::string text = TwoHundredCharacters();
    VexMessage record{};
    record.placement = {1200, 600, {0, 0}, 0, 0, 4096, 1, 0};
    record.textLength = UInt16(text.size());
    record.text = text.c_str();
    record.font = &font;
    record.fontKind = kTrueTypeFontKind;
    record.rowScale = 1024;
    record.spaceScale = 1024;
    record.fontStretch = 1024;
    record.modifiers = 0x0800; // rows break between words
    record.effect.effectCount = 1;
    record.colorTable = kColours;
    record.doLevel = -1;
    if (ChartOnce(record) != 0) {
        InstallFoundryGlyphCache(nullptr);
        return state.SkipWithError("the message cannot be charted");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ChartOnce(record));
    state.SetItemsProcessed(state.iterations() * SInt64(text.size()));
    InstallFoundryGlyphCache(nullptr);
}

BENCHMARK(ChartMessage)->Name("DejaVuSansMessage/OpenChartKern")->Unit(benchmark::kMicrosecond);

} // namespace
