// Speed of the screen device in Quartz mode on a 1000 by 1000 offscreen world, each drawing
// beside Cairo doing the same work directly (CairoBaseline), as benchmarks of their own so
// neither side's time depends on what ran before it in the same loop:
//  - an 1800-vertex polylist as the library draws it (sent as a path, filled), against Cairo
//    filling the same polygon;
//  - the same polylist through the device's own fill slot (filled, then stroked with the pen),
//    against Cairo filling and stroking it with the same pen;
//  - a closed path of 200 curves, filled, against Cairo filling the same curves.

#include "DeviceBench.h"

#include "BenchShapes.h"
#include "CairoBaseline.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_drawpath.h"
#include "QuartzScreen.h"

#include <benchmark/benchmark.h>

using namespace BenchShapes;

namespace {

const ColorPair kBlack = {17, 0};

// Runs the drawing on the screen device once per iteration; a result other than 0 is a failure.
template <class Draw> void OnScreen(benchmark::State& state, Draw draw) {
    QuartzScreen screen(kSide);
    for (auto _ : state) {
        if (draw() != 0) state.SkipWithError("the device failed");
        screen.Finish();
    }
}

template <class Draw> void OnCairo(benchmark::State& state, Draw draw) {
    CairoBaseline cairo;
    for (auto _ : state)
        draw(cairo);
}

const Polygon kPolygon = FlowerPolygon();
const Curves kCurves = FlowerCurves();

void DevicePolylistAsPath(benchmark::State& state) {
    const Polygon& p = kPolygon;
    OnScreen(state, [&] {
        return DrawPolylistAsPath(&kBlack, 1, p.xs.data(), p.ys.data(), p.counts.data(), 1);
    });
}

void CairoPolylistAsPath(benchmark::State& state) {
    OnCairo(state, [](CairoBaseline& cairo) { cairo.FillPolygon(kPolygon); });
}

void DeviceFillPolylist(benchmark::State& state) {
    const Polygon& p = kPolygon;
    OnScreen(state, [&] {
        return FillPolylist(p.xs.data(), p.ys.data(), kVertices, nullptr, nullptr, p.counts.data());
    });
}

void CairoFillPolylist(benchmark::State& state) {
    OnCairo(state, [](CairoBaseline& cairo) { cairo.FillAndStrokePolygon(kPolygon); });
}

void DevicePath(benchmark::State& state) {
    const Curves& c = kCurves;
    OnScreen(state, [&] {
        DrawPathStart(&kBlack, 1, 1);
        DrawPathMoveto(c.startX, c.startY);
        for (const auto& k : c.curves) {
            const SInt16 xs[3] = {k[0], k[2], k[4]}, ys[3] = {k[1], k[3], k[5]};
            DrawPathCurveto(xs, ys);
        }
        DrawPathClose();
        return DrawPathStop();
    });
}

void CairoPath(benchmark::State& state) {
    OnCairo(state, [](CairoBaseline& cairo) { cairo.FillCurves(kCurves); });
}

struct Paired {
    const char* label;
    const char* name;
    void (*device)(benchmark::State&);
    void (*cairo)(benchmark::State&);
};

const Paired kPaired[] = {
    {"1800-vertex polylist as a path, filled", "QuartzPolylistAsPath", DevicePolylistAsPath,
     CairoPolylistAsPath},
    {"1800-vertex polylist through the fill slot, filled and stroked", "QuartzFillPolylist",
     DeviceFillPolylist, CairoFillPolylist},
    {"200-curve path, filled", "QuartzPath", DevicePath, CairoPath},
};

} // namespace

std::vector<PairedReporter::Pair> RegisterDeviceBenchmarks() {
    std::vector<PairedReporter::Pair> pairs;
    for (const Paired& p : kPaired) {
        const std::string device = std::string(p.name) + "/device";
        const std::string cairo = std::string(p.name) + "/cairo";
        benchmark::RegisterBenchmark(device.c_str(), p.device)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(cairo.c_str(), p.cairo)->Unit(benchmark::kMicrosecond);
        pairs.push_back({p.label, device, cairo});
    }
    return pairs;
}
