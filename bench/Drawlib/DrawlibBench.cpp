// Speed of the drawing library's geometry: mapping a full set of vertices from the design square
// into a placement, and flattening and mapping an outline of curves into a polylist.

#include "Drawlib/d_path.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr UInt16 kVertexCount = 1800;

struct DesignPoints {
    std::array<UInt16, kVertexCount> xs;
    std::array<UInt16, kVertexCount> ys;
};

// Vertices spread over the whole design square.
DesignPoints SpreadPoints() {
    DesignPoints o;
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

void MapPoints(benchmark::State& state, const Placement& placement) {
    const DesignPoints design = SpreadPoints();
    DesignPoints work;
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
    MapPoints(state, Straight());
}
void BM_MapSlantedFrame(benchmark::State& state) {
    MapPoints(state, Slanted());
}
void BM_MapArc(benchmark::State& state) {
    MapPoints(state, Arc());
}

BENCHMARK(BM_MapStraightFrame);
BENCHMARK(BM_MapSlantedFrame);
BENCHMARK(BM_MapArc);

constexpr int kCurves = 200;

// A smooth closed flower of 200 curves around the middle of the square: r = R (1 + sin(10 a) / 8),
// each curve from its end points and their tangents, so that its bends vary like a glyph's.
void BuildFlower(Outline* o) {
    constexpr double kRadius = 0x1800; // of 0x4000 caller units
    auto at = [](double a) {
        double r = kRadius * (1 + std::sin(10 * a) / 8);
        double dr = kRadius * 10 * std::cos(10 * a) / 8;
        return std::array<double, 4>{r * std::cos(a), r * std::sin(a),
                                     dr * std::cos(a) - r * std::sin(a),
                                     dr * std::sin(a) + r * std::cos(a)};
    };
    auto unit = [](double v) { return SInt16(std::lround(0x2000 + v)); };
    BuildPathOrigin(0, 0);
    BuildPathExtents(0x4000, 0x4000);
    BuildPathStart(o);
    const double step = 2 * std::numbers::pi / kCurves;
    auto p = at(0);
    BuildPathMoveTo(o, unit(p[0]), unit(p[1]));
    for (int i = 0; i < kCurves; ++i) {
        auto q = at((i + 1) * step);
        BuildPathCurveTo(o, unit(p[0] + p[2] * step / 3), unit(p[1] + p[3] * step / 3),
                         unit(q[0] - q[2] * step / 3), unit(q[1] - q[3] * step / 3), unit(q[0]),
                         unit(q[1]));
        p = q;
    }
    BuildPathEnd(o);
}

// An arch: the top follows a curve that is highest in the middle, the bottom runs parallel.
ShapeData Arch() {
    ShapeData s = {};
    s.shapeFlags = 0x42;
    s.topEdge = {0x1800, 0, 0x1000, 0, 0x3000, 0, 0x1800, 0};
    return s;
}

// Flattens the outline of 200 curves into the polylist and maps it into the placement.
void FlattenAndMap(benchmark::State& state, Placement placement, const ShapeData* shape) {
    ResetDrawlibState();
    BuildFlower(&ThePathOutline());
    SetVectorShape(shape);
    vectorPlacement = &placement;
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    UInt32 vertices = 0;
    for (auto _ : state) {
        vectorXScale = placement.length;
        vectorYScale = placement.breadth;
        if (BuildThePathPolylist(kCurvyLineBreaking) != 0) state.SkipWithError("did not fit");
        MappingRange range = whole;
        MapOutlineWithRange(nullptr, &ThePolylist(), &range);
        vertices = ThePolylist().vertexCount;
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = vertices;
    state.counters["scale"] = vectorXScale;
    state.SetItemsProcessed(state.iterations() * kCurves);
}

void BM_FlattenStraight(benchmark::State& state) {
    FlattenAndMap(state, {1200, 1200, {800, 800}, 0, 0, 4096, RectFrame, 0}, nullptr);
}
void BM_FlattenSlanted(benchmark::State& state) {
    FlattenAndMap(state, {1200, 1200, {800, 800}, 0x1234, 2000, 4096, RectFrame, 0}, nullptr);
}
void BM_FlattenArc(benchmark::State& state) {
    Placement p = {0, 300, {1000, 1200}, 0, 0x6000, 4096, ClockwiseArc, 0};
    SetArcPlacementLength(&p, 900);
    FlattenAndMap(state, p, nullptr);
}
// An arc over 8000 units long: its broken edges do not fit until the scale is lowered.
void BM_FlattenLongArc(benchmark::State& state) {
    FlattenAndMap(state, Arc(), nullptr);
}
void BM_FlattenArched(benchmark::State& state) {
    const ShapeData arch = Arch();
    FlattenAndMap(state, {1200, 1200, {800, 800}, 0, 0, 4096, RectFrame, 0}, &arch);
}

// Large enough that the first attempts do not fit and the scale is lowered.
void BM_FlattenLarge(benchmark::State& state) {
    FlattenAndMap(state, {6000, 6000, {3200, 3200}, 0, 0, 4096, RectFrame, 0}, nullptr);
}

BENCHMARK(BM_FlattenStraight);
BENCHMARK(BM_FlattenSlanted);
BENCHMARK(BM_FlattenArc);
BENCHMARK(BM_FlattenLongArc);
BENCHMARK(BM_FlattenArched);
BENCHMARK(BM_FlattenLarge);

} // namespace
