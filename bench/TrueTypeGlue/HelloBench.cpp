// The word "Hello" in DejaVu Sans drawn in the plain effect (black faces framed in red) and in
// the perspective effect (the same faces over two stages of solid sides) through the screen
// device on a 1000 by 1000 offscreen world with the session's Quartz context, its chart kept as
// after an edit of its colours, beside its raster floor: Cairo filling and stroking the same
// paths the device was given.

#include "CairoPathFloor.h"
#include "DejaVuSans.h"
#include "DevicePathRecorder.h"
#include "KeptGlyphCache.h"

#include "Drawlib/QuartzScreen.h"

#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_code.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_typemessage.h"

#include "Platform/Memory/MacMemory.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr SInt16 kSide = 1000;
// Faces and their frame; then the perspective's two stage colours.
constexpr UInt32 kColours[23] = {0, 0, 17, 89, 40, 60};
// Two stages of solid sides towards the middle of the right edge.
constexpr UInt16 kPerspective = 0x6043;
constexpr UInt16 kRedrawAll = 0xFFFC;

// "Hello" bound to the foundry over a kept glyph cache, on the Quartz screen.
class HelloOnScreen {
public:
    // The plain effect, or the effect of the canned code.
    explicit HelloOnScreen(UInt16 effectCode = kPlainEffects) : mScreen(kSide) {
        InstallFoundryGlyphCache(&mCache);
        InstallTrueTypeFoundry();
        InstallMessageFunction();
        mFont.fontRef = DejaVuSansFont();
        mRecord.placement = {800, 300, {500, 500}, 0, 0, 4096, 1, 0};
        mRecord.textLength = 5;
        mRecord.text = "Hello";
        mRecord.font = &mFont;
        mRecord.fontKind = kTrueTypeFontKind;
        mRecord.rowScale = 1024;
        mRecord.spaceScale = 1024;
        mRecord.fontStretch = 1024;
        mRecord.outlineDiameter = 300;
        mRecord.alignment = 0x11;
        mRecord.effect.effectType = 0;
        mRecord.effect.effectCount = 1;
        if (effectCode != kPlainEffects)
            CannedEffectData(&mRecord.effect, effectCode, kTextObjectClass);
        mRecord.colorTable = kColours;
        mRecord.doLevel = -1;
    }
    ~HelloOnScreen() {
        if (mRecord.chart != nullptr) DisposeHandle(mRecord.chart);
        InstallFoundryGlyphCache(nullptr);
        installedTypeObjectFunctions = {};
    }

    // Draws the message again with its chart; 0 or the library's result.
    UInt16 Draw() {
        Typemessage form;
        if (OpenTypemessage(&form, &mRecord) != 1) return 3;
        const UInt16 result = DrawMessage(&form);
        CloseTypemessage(&form, &mRecord);
        mRecord.doLevel = SInt16(kRedrawAll);
        mScreen.Finish();
        return result;
    }

private:
    QuartzScreen mScreen;
    KeptGlyphCache mCache;
    PolyFont mFont{};
    VexMessage mRecord{};
};

// One draw with the device's path operations recorded into the floor's paths.
UInt16 RecordOneDraw(HelloOnScreen& hello, std::vector<RecordedPath>& recorded) {
    DevicePathRecorder recorder;
    const UInt16 result = hello.Draw();
    recorded = recorder.Paths();
    return result;
}

void Library(benchmark::State& state, UInt16 effectCode) {
    HelloOnScreen hello(effectCode);
    if (hello.Draw() != 0) return state.SkipWithError("Hello cannot be drawn");
    for (auto _ : state)
        if (hello.Draw() != 0) state.SkipWithError("the draw failed");
}

void CairoFloor(benchmark::State& state, UInt16 effectCode) {
    std::vector<RecordedPath> recorded;
    {
        HelloOnScreen hello(effectCode);
        hello.Draw();
        if (RecordOneDraw(hello, recorded) != 0 || recorded.empty())
            return state.SkipWithError("no paths were recorded");
    }
    CairoPathFloor cairo(kSide);
    for (auto _ : state)
        cairo.Paint(recorded);
    state.counters["paths"] = double(recorded.size());
}

BENCHMARK_CAPTURE(Library, plain, kPlainEffects)
    ->Name("HelloPlain/library")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CairoFloor, plain, kPlainEffects)
    ->Name("HelloPlain/cairo")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Library, perspective, kPerspective)
    ->Name("HelloPerspective/library")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CairoFloor, perspective, kPerspective)
    ->Name("HelloPerspective/cairo")
    ->Unit(benchmark::kMicrosecond);

} // namespace
