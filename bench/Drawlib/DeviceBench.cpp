// Speed of the screen device in Quartz mode on a 1000 by 1000 offscreen world: an 1800-vertex
// polylist drawn as the library draws it (as a path, since the device takes paths) and through
// the device's own polylist fill (filled and stroked with the pen), and a closed path of 200
// curves, each beside Cairo filling the same shape directly in the same run. The counters give
// both times per shape and their ratio.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_state.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/CairoHandles.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/ResourceFork.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kSide = 1000;
constexpr int kVertices = 1800;
constexpr int kCurves = 200;
constexpr double kCentre = 500, kRadius = 400;

// The flower r = R (1 + sin(10 a) / 8) about the middle of the world, in device pixels.
std::array<double, 2> Flower(double a) {
    const double r = kRadius * (1 + std::sin(10 * a) / 8);
    return {kCentre + r * std::cos(a), kCentre + r * std::sin(a)};
}
std::array<double, 2> FlowerTangent(double a) {
    const double r = kRadius * (1 + std::sin(10 * a) / 8), dr = kRadius * 10 * std::cos(10 * a) / 8;
    return {dr * std::cos(a) - r * std::sin(a), dr * std::sin(a) + r * std::cos(a)};
}

struct Polygon {
    std::vector<SInt16> xs, ys;
    std::array<UInt16, 2> counts = {kVertices, 0};
};

Polygon FlowerPolygon() {
    Polygon p;
    for (int i = 0; i < kVertices; ++i) {
        const auto q = Flower(2 * std::numbers::pi * i / kVertices);
        p.xs.push_back(SInt16(std::lround(q[0])));
        p.ys.push_back(SInt16(std::lround(q[1])));
    }
    return p;
}

// The start point, then per curve two control points and the end point.
struct Curves {
    SInt16 startX, startY;
    std::vector<std::array<SInt16, 6>> curves;
};

Curves FlowerCurves() {
    Curves c;
    const double step = 2 * std::numbers::pi / kCurves;
    auto round = [](double v) { return SInt16(std::lround(v)); };
    const auto start = Flower(0);
    c.startX = round(start[0]);
    c.startY = round(start[1]);
    for (int i = 0; i < kCurves; ++i) {
        const double a = i * step, b = (i + 1) * step;
        const auto p = Flower(a), dp = FlowerTangent(a), q = Flower(b), dq = FlowerTangent(b);
        c.curves.push_back({round(p[0] + dp[0] * step / 3), round(p[1] + dp[1] * step / 3),
                            round(q[0] - dq[0] * step / 3), round(q[1] - dq[1] * step / 3),
                            round(q[0]), round(q[1])});
    }
    return c;
}

// A 1000 by 1000 world with the screen device open on it in Quartz mode, as the drawing
// session opens it.
class QuartzScreen {
public:
    QuartzScreen() {
        ResetDrawlibState();
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        RegisterScreenDevice();
        InitializeDrawLibrary();
        const Rect bounds = {0, 0, kSide, kSide};
        NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0);
        SetGWorld(mWorld, nullptr);
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        InitDrawDevice(kScreenDevice, &flags);
        QDBeginCGContext(mWorld, &theContext);
        thePort = mWorld;
        CGContextSetShouldAntialias(theContext, true);
        CGContextSetLineJoin(theContext, kCGLineJoinRound);
        CGContextSetLineCap(theContext, kCGLineCapRound);
        DrawWithDrawingColor(17);
    }
    ~QuartzScreen() {
        QDEndCGContext(mWorld, &theContext);
        FinisDrawDevice();
        FinishDrawLibrary();
        DisposeGWorld(mWorld);
        ResetDrawlibState();
        MacResources::CloseAll();
    }
    void Finish() { CGContextSynchronize(theContext); }

private:
    GWorldPtr mWorld = nullptr;
};

// Cairo drawing directly into a surface of the same size.
class CairoCanvas {
public:
    CairoCanvas()
        : mSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide)),
          mCr(cairo_create(mSurface.get())) {
        cairo_set_source_rgb(mCr.get(), 0, 0, 0);
    }
    cairo_t* get() const { return mCr.get(); }
    void Finish() { cairo_surface_flush(mSurface.get()); }

private:
    CairoSurface mSurface;
    CairoContext mCr;
};

using Clock = std::chrono::steady_clock;

// Runs both drawings once per iteration and reports each one's time and their ratio.
template <typename Device, typename Baseline>
void Compare(benchmark::State& state, Device device, Baseline baseline) {
    Clock::duration deviceTime{}, cairoTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        device();
        const auto t1 = Clock::now();
        baseline();
        const auto t2 = Clock::now();
        deviceTime += t1 - t0;
        cairoTime += t2 - t1;
    }
    const double n = double(state.iterations());
    const double d = std::chrono::duration<double, std::micro>(deviceTime).count() / n;
    const double c = std::chrono::duration<double, std::micro>(cairoTime).count() / n;
    state.counters["device_us"] = d;
    state.counters["cairo_us"] = c;
    state.counters["ratio"] = d / c;
}

void FillPolygon(CairoCanvas& cairo, const Polygon& p) {
    cairo_t* cr = cairo.get();
    cairo_move_to(cr, p.xs[0], p.ys[0]);
    for (int i = 1; i < kVertices; ++i)
        cairo_line_to(cr, p.xs[i], p.ys[i]);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo.Finish();
}

void BM_QuartzPolylistVsCairo(benchmark::State& state) {
    QuartzScreen screen;
    CairoCanvas cairo;
    const Polygon p = FlowerPolygon();
    const ColorPair black = {17, 0};
    Compare(
        state,
        [&] {
            if (DrawPolylistAsPath(&black, 1, p.xs.data(), p.ys.data(), p.counts.data(), 1) != 0)
                state.SkipWithError("the device failed");
            screen.Finish();
        },
        [&] { FillPolygon(cairo, p); });
}

void BM_QuartzFillPolylistVsCairo(benchmark::State& state) {
    QuartzScreen screen;
    CairoCanvas cairo;
    const Polygon p = FlowerPolygon();
    Compare(
        state,
        [&] {
            if (FillPolylist(p.xs.data(), p.ys.data(), kVertices, nullptr, nullptr,
                             p.counts.data()) != 0)
                state.SkipWithError("the device failed");
            screen.Finish();
        },
        [&] { FillPolygon(cairo, p); });
}

void BM_QuartzPathVsCairo(benchmark::State& state) {
    QuartzScreen screen;
    CairoCanvas cairo;
    const Curves c = FlowerCurves();
    const ColorPair black = {17, 0};
    Compare(
        state,
        [&] {
            DrawPathStart(&black, 1, 1);
            DrawPathMoveto(c.startX, c.startY);
            for (const auto& k : c.curves) {
                const SInt16 xs[3] = {k[0], k[2], k[4]}, ys[3] = {k[1], k[3], k[5]};
                DrawPathCurveto(xs, ys);
            }
            DrawPathClose();
            if (DrawPathStop() != 0) state.SkipWithError("the device failed");
            screen.Finish();
        },
        [&] {
            cairo_t* cr = cairo.get();
            cairo_move_to(cr, c.startX, c.startY);
            for (const auto& k : c.curves)
                cairo_curve_to(cr, k[0], k[1], k[2], k[3], k[4], k[5]);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo.Finish();
        });
}

BENCHMARK(BM_QuartzPolylistVsCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuartzFillPolylistVsCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuartzPathVsCairo)->Unit(benchmark::kMicrosecond);

} // namespace
