/*
 * Times one step of an XOR rubber band in a document window against the same kind of frames drawn
 * by Cairo into an image of the window's size. Both benchmarks build a SelectedMonth, skip with
 * its problem text if it has one, and take the same press and mouse points from SpanOver. Before
 * the window's loop starts, Pixels and Changed prove that a frame reaches the port.
 * RegisterRubberBandBenchmarks must run before either benchmark, because it stores the application
 * they build their month with.
 */
#include "RubberBand.h"

#include "SelectedMonth.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Toolbox/MRect.h"

#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/Panes/UMarchingAnts.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Windows/Windows.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace {

// Benchmark functions receive only their State, so the application reaches them through this
// pointer, which stays null until the registration below.
LCommander* sApplication = nullptr;

// The press and the two places the mouse goes between, in the pane's local points: from near
// the canvas's top left to two thirds of the way and a little short of it.
struct Span {
    Point press{};
    Point moves[2]{};
};

Span SpanOver(SQuilloryPane& pane) {
    const MRect& doc = pane.GetDocRect();
    const int width = doc.right - doc.left, height = doc.bottom - doc.top;
    Span span;
    // Positions are eighths of the document's rectangle. With a top of 0 and a height of 800 the
    // press lies at 100 and the moves at 600 and 500, so the two bands are 500 and 400 high.
    span.press = {SInt16(doc.top + height / 8), SInt16(doc.left + width / 8)};
    for (int i = 0; i < 2; ++i)
        span.moves[i] = {SInt16(doc.top + height * (6 - i) / 8),
                         SInt16(doc.left + width * (6 - i) / 8)};
    return span;
}

// The pixels of the window's port and of its overlay, as they stand.
std::vector<UInt32> Pixels(CGrafPtr port) {
    PixMapHandle map = GetPortPixMap(port);
    Rect bounds;
    GetPortBounds(port, &bounds);
    std::vector<UInt32> pixels;
    for (int v = 0; v < bounds.bottom - bounds.top; ++v) {
        // Rows are stepped by the pixmap's row bytes, which may exceed the visible width, but only
        // the visible pixels are copied. Two calls on an unchanged port size therefore line up
        // index by index.
        const auto* row =
            reinterpret_cast<const UInt32*>(reinterpret_cast<const UInt8*>(GetPixBaseAddr(map)) +
                                            size_t(v) * size_t(GetPixRowBytes(map)));
        pixels.insert(pixels.end(), row, row + (bounds.right - bounds.left));
    }
    return pixels;
}

size_t Changed(const std::vector<UInt32>& a, const std::vector<UInt32>& b) {
    size_t changed = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        changed += a[i] != b[i] ? 1 : 0;
    return changed;
}

void Report(benchmark::State& state, const Span& span, size_t inked) {
    // The size reported is that of the larger band, the one to moves[0].
    state.counters["band_w"] = span.moves[0].h - span.press.h;
    state.counters["band_h"] = span.moves[0].v - span.press.v;
    state.counters["frame_pixels"] = double(inked);
}

void RubberBandStep(benchmark::State& state) {
    SelectedMonth month(*sApplication);
    if (!month.Problem().empty()) {
        state.SkipWithError(month.Problem().c_str());
        return;
    }
    SQuilloryPane& pane = month.Pane();
    const Span span = SpanOver(pane);
    // The pen as the canvas's loop sets it.
    pane.FocusDraw();
    // Saves the pen before it is changed and puts it back at the end of the scope, on the early
    // return too; being declared after month, it is destroyed before the window goes.
    StColorPenState savedPen;
    StColorPenState::Normalize();
    UMarchingAnts::UseAntsPattern();
    PenMode(patXor);
    // A first frame must ink the window, or the step measures nothing.
    CGrafPtr port = GetWindowPort(pane.GetMacWindow());
    const std::vector<UInt32> before = Pixels(port);
    MRect rect(span.press, span.moves[0]);
    rect.Frame();
    const size_t inked = Changed(before, Pixels(port));
    if (inked == 0) {
        state.SkipWithError("the rubber band's frame inks nothing");
        return;
    }
    // The test frame to moves[0] is still on the screen here, and the first pass takes it away.
    int step = 0;
    for (auto _ : state) {
        // The step is raised before it is used, so the first pass goes to moves[1], the next back
        // to moves[0], and no pass redraws the frame it has just removed.
        const MRect spanned(span.press, span.moves[++step % 2]);
        // The old frame must be drawn again before rect is overwritten, as rect is the only record
        // of where it stands.
        rect.Frame();
        rect = spanned;
        rect.Frame();
    }
    // Removes the frame the last pass left, so the window ends without a band.
    rect.Frame();
    Report(state, span, inked);
}

void CairoRubberBandStep(benchmark::State& state) {
    SelectedMonth month(*sApplication);
    if (!month.Problem().empty()) {
        state.SkipWithError(month.Problem().c_str());
        return;
    }
    SQuilloryPane& pane = month.Pane();
    const Span span = SpanOver(pane);
    Rect bounds;
    GetPortBounds(GetWindowPort(pane.GetMacWindow()), &bounds);
    Point origin = {0, 0};
    // The pane's local zero becomes its offset in the port; added to the span's local points, it
    // puts the frames where the window has them.
    pane.LocalToPortPoint(origin);
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, bounds.right - bounds.left, bounds.bottom - bounds.top);
    cairo_t* cr = cairo_create(surface);
    // The ants: an 8 by 8 tile of diagonal stripes, half its pixels set.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    // Cairo wants a flush before its pixels are written directly and a mark_dirty afterwards, or
    // it may work from stale contents.
    cairo_surface_flush(tile);
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<UInt32*>(cairo_image_surface_get_data(tile) +
                                              size_t(y) * cairo_image_surface_get_stride(tile));
        // In row 0 the pixels 4 to 7 are set, in row 1 the pixels 3 to 6: each row has four of
        // eight, shifted by one, which makes the diagonal.
        for (int x = 0; x < 8; ++x)
            row[x] = ((x + y) & 4) != 0 ? 0xFFFFFFFF : 0;
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* ants = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(ants, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, ants);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Difference with opaque white inverts an opaque pixel's colour and a clear source pixel
    // changes nothing, which is Cairo's counterpart to the XOR pen.
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    // A frame one pixel wide: its four sides, each a rectangle of its own (a path round the
    // whole frame would have the blend composite the frame's inside too).
    const auto frame = [&](Point to) {
        const double left = span.press.h + origin.h, top = span.press.v + origin.v;
        const double width = to.h - span.press.h, height = to.v - span.press.v;
        cairo_rectangle(cr, left, top, width, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, left, top + height - 1, width, 1);
        cairo_fill(cr);
        // The upright sides leave out the first and last row, which the horizontal ones have
        // filled; a corner drawn twice would be inverted back.
        cairo_rectangle(cr, left, top + 1, 1, height - 2);
        cairo_fill(cr);
        cairo_rectangle(cr, left + width - 1, top + 1, 1, height - 2);
        cairo_fill(cr);
    };
    int step = 0;
    for (auto _ : state) {
        // Each pass draws two frames, to moves[0] then moves[1], and in the next pass the other
        // way round. No frame is drawn beforehand, so the very first call adds one instead of
        // removing it, at the same number of fills.
        frame(span.moves[step % 2]);
        frame(span.moves[++step % 2]);
        cairo_surface_flush(surface);
    }
    cairo_pattern_destroy(ants);
    cairo_surface_destroy(tile);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Half the frame's pixels are ants.
    const double perimeter =
        2.0 * ((span.moves[0].h - span.press.h) + (span.moves[0].v - span.press.v));
    // This figure is worked out, not counted from pixels: a band of 500 by 400 has a perimeter of
    // 1800 and reports 900.
    Report(state, span, size_t(perimeter / 2));
}

} // namespace

std::vector<PairedReporter::Pair> RegisterRubberBandBenchmarks(LCommander& application) {
    sApplication = &application;
    benchmark::RegisterBenchmark("RubberBand/step", RubberBandStep)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RubberBand/cairo", CairoRubberBandStep)
        ->Unit(benchmark::kMillisecond);
    // The last two strings must stay equal to the names registered above.
    return {{"A rubber band's step over Cairo's two frames of ants", "RubberBand/step",
             "RubberBand/cairo"}};
}
