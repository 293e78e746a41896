// Speed of mapping a full outline (1800 vertices) from the design square into a placement.

#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>

namespace {

constexpr UInt16 kVertexCount = 1800;

struct Outline {
    std::array<UInt16, kVertexCount> xs;
    std::array<UInt16, kVertexCount> ys;
};

// Vertices spread over the whole design square.
Outline DesignOutline() {
    Outline o;
    for (UInt16 i = 0; i < kVertexCount; ++i) {
        o.xs[i] = UInt16(i * 36);
        o.ys[i] = UInt16(i * 7919);
    }
    return o;
}

Placement Straight() {
    return {3000, 1200, {400, 300}, 0, 0, 4096, RectFrame, 0};
}

Placement Slanted() {
    return {3000, 1200, {400, 300}, 0x1234, 2000, 4096, RectFrame, 0};
}

Placement Arc() {
    Placement p = {0, 400, {400, 300}, 0x0800, 0x9000, 4096, ClockwiseArc, 0};
    SetArcPlacementLength(&p, 2500);
    ValidatePlacement(&p);
    return p;
}

void MapOutline(benchmark::State& state, const Placement& placement) {
    const Outline design = DesignOutline();
    Outline work;
    for (auto _ : state) {
        std::memcpy(&work, &design, sizeof work);
        SetUpPlacementMap(placement);
        PlacementMap(work.xs.data(), work.ys.data(), kVertexCount);
        benchmark::DoNotOptimize(work);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void BM_MapStraightFrame(benchmark::State& state) {
    MapOutline(state, Straight());
}
void BM_MapSlantedFrame(benchmark::State& state) {
    MapOutline(state, Slanted());
}
void BM_MapArc(benchmark::State& state) {
    MapOutline(state, Arc());
}

BENCHMARK(BM_MapStraightFrame);
BENCHMARK(BM_MapSlantedFrame);
BENCHMARK(BM_MapArc);

} // namespace

BENCHMARK_MAIN();
