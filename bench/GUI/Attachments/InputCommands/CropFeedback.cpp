/*
 * Times one step of a crop drag in two ways: through the real crop tool, and through Cairo calls
 * alone. Both benchmarks build the same turned site and alternate between a kept rectangle
 * reaching half and three quarters of the way to the corner, so their times can be set side by
 * side. The tool runs its own mouse loop, so Track stands in for the mouse and lets the
 * benchmark's iterations decide how long the drag lasts. It takes no context argument, hence the
 * state shared through file variables, which CropStep sets before the click and clears after it.
 */
#include "CropFeedback.h"

#include "SelectedMonth.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/SCropTool.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/d_placement.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/v_grab.h"

#include "Platform/Framework/Panes/LPane.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <string>

namespace {

LCommander* sApplication = nullptr;
// 30 degrees in the placements' units (0x4000 a right angle).
constexpr UInt16 kTurn = 0x4000 / 3;

// The month with its current site grown and turned, its bounds and highlights made again; the
// pivot and the two points the mouse goes between, on the way to the bottom right corner.
struct TurnedMonth {
    explicit TurnedMonth(LCommander& application) : month(application) {
        // On a problem the points stay zero and the site untouched, so callers check Problem
        // before they use anything else.
        if (!month.Problem().empty()) return;
        SQuilloryPane& pane = month.Pane();
        // Grown to two thirds of the panel about its middle: the feedback fills much of the
        // window.
        Rect map;
        Rotangle rotangle;
        pane.Model()->Panel()->GetRotangleMap(map, rotangle);
        Placement& placement = month.Current()->GetSite().placement;
        // A Placement's pivot takes the horizontal value first, unlike the Points below.
        placement.pivot = {SInt16((map.left + map.right) / 2), SInt16((map.top + map.bottom) / 2)};
        // Multiplied before dividing, as 2 / 3 in integers would be 0: a map 600 wide gives 400.
        placement.length = UInt16((map.right - map.left) * 2 / 3);
        placement.breadth = UInt16((map.bottom - map.top) * 2 / 3);
        placement.baselineAngle = kTurn;
        // The placement was written directly into the site, so bounds and highlights are made
        // again before the handles' positions are read.
        pane.Model()->Panel()->RecalcAllSiteBounds(pane.Model()->MergeInfo()->GetFieldNames());
        pane.HiliteGrabs();
        const APoint pivot = month.CanvasHandle(kGrabPivot);
        const APoint corner = month.CanvasHandle(kGrabBottomRight);
        // A Point takes the vertical value first, so y comes before x here and in the moves.
        press = {pivot.y, pivot.x};
        for (int i = 0; i < 2; ++i) {
            // Parts 2 and 3 of 4: with the pivot at x = 100 and the corner at 300, the mouse goes
            // between 200 and 250.
            const int part = 2 + i;
            moves[i] = {SInt16(pivot.y + (corner.y - pivot.y) * part / 4),
                        SInt16(pivot.x + (corner.x - pivot.x) * part / 4)};
        }
    }
    SelectedMonth month;
    Point press{};
    Point moves[2]{};
};

// Set only while CropStep's click runs; sMonth points at a local of that function.
benchmark::State* sState = nullptr;
const TurnedMonth* sMonth = nullptr;
size_t sSteps = 0;
size_t sPixels = 0;

// The mouse of the drag: a step for each of the benchmark's iterations, the overlay's pixels
// counted once they are over.
bool Track(Point& mouse) {
    // The first call starts the clock, so what the tool does before asking for the mouse is not
    // timed. The call that answers false has stopped it, so the pixels are counted untimed, and
    // before the tool goes on to end its drag.
    if (!sState->KeepRunning()) {
        sPixels = sMonth->month.OverlayPixelsDrawn();
        return false;
    }
    // Successive steps get different points, so the mouse has moved each time the tool looks.
    mouse = sMonth->moves[sSteps++ % 2];
    return true;
}

void Report(benchmark::State& state, const SelectedMonth& month, size_t pixels) {
    state.counters["overlay_w"] = month.OverlayWidth();
    state.counters["overlay_h"] = month.OverlayHeight();
    state.counters["overlay_pixels"] = double(pixels);
}

void CropStep(benchmark::State& state) {
    TurnedMonth turned(*sApplication);
    if (!turned.month.Problem().empty()) {
        state.SkipWithError(turned.month.Problem().c_str());
        return;
    }
    SQuilloryPane& pane = turned.month.Pane();
    SCropTool tool(&pane, 1241);
    SMouseDownEvent press{};
    press.whereLocal = turned.press;
    press.macEvent.what = mouseDown;
    // All of this must stand before DoClick, which calls Track from inside its loop.
    sState = &state;
    sMonth = &turned;
    sSteps = 0;
    sPixels = 0;
    SCropTool::SetMouseTracker(&Track);
    tool.DoClick(press);
    // The tracker is taken out before the pointers it reads are cleared.
    SCropTool::SetMouseTracker(nullptr);
    sState = nullptr;
    sMonth = nullptr;
    // No steps means that Track never handed over a point, and the time would say nothing about
    // the feedback.
    if (sSteps == 0) state.SkipWithError("the crop tool followed no mouse");
    Report(state, turned.month, sPixels);
}

// The same drawing in Cairo's own terms: the site's upright frame and the kept rectangles in
// the overlay's pixels, turned about the frame's centre.
void CairoCropStep(benchmark::State& state) {
    TurnedMonth turned(*sApplication);
    if (!turned.month.Problem().empty()) {
        state.SkipWithError(turned.month.Problem().c_str());
        return;
    }
    SQuilloryPane& pane = turned.month.Pane();
    // A copy, so mapping it onto the panel leaves the site's own placement as it was.
    Placement mapped = turned.month.Current()->GetPlacement();
    Rect map;
    Rotangle rotangle;
    pane.Model()->Panel()->GetRotangleMap(map, rotangle);
    SVexStruct::RotangleMapPlacement(mapped, map, rotangle);
    Rect limit;
    BoundRightedPlacement(&limit, mapped);
    // The canvas's local zero point, turned into port coordinates, gives the offset that moves the
    // frame from the canvas to the overlay.
    Point origin = {0, 0};
    pane.LocalToPortPoint(origin);
    const double left = limit.left + origin.h, top = limit.top + origin.v;
    const double width = limit.right - limit.left, height = limit.bottom - limit.top;
    const double angle = GetAngleInRadians(kTurn);
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, turned.month.OverlayWidth(), turned.month.OverlayHeight());
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
    const double dash[] = {4, 4};
    int step = 0;
    for (auto _ : state) {
        // Gives 0.5 and 0.75 in turn, the same shares as the tool's two mouse points.
        const double part = (2 + step++ % 2) / 4.0;
        // Saved and restored in each step; otherwise the turns would add up, and the operator,
        // fill rule and dash would carry over.
        cairo_save(cr);
        // Cairo applies the last transformation to the coordinates first: the centre goes to zero,
        // the frame is turned, and the centre goes back. The angle is negated because Cairo's
        // positive angles turn clockwise where y grows downwards.
        cairo_translate(cr, left + width / 2, top + height / 2);
        cairo_rotate(cr, -angle);
        cairo_translate(cr, -(left + width / 2), -(top + height / 2));
        cairo_rectangle(cr, left, top, width, height);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // Under the even-odd rule the area inside both rectangles is left out, so one fill dims
        // the site around the kept part.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.7);
        cairo_rectangle(cr, left, top, width, height);
        // The kept rectangle runs from the centre towards the bottom right: in a frame 400 wide, a
        // part of 0.5 makes it 100 wide.
        cairo_rectangle(cr, left + width / 2, top + height / 2, width * part / 2,
                        height * part / 2);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 1);
        cairo_set_dash(cr, dash, 2, 0);
        cairo_rectangle(cr, left + width / 2, top + height / 2, width * part / 2,
                        height * part / 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Inside the loop, so that any drawing Cairo has put off counts towards the step.
        cairo_surface_flush(surface);
    }
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    size_t pixels = 0;
    for (int y = 0; y < turned.month.OverlayHeight(); ++y)
        for (int x = 0; x < turned.month.OverlayWidth(); ++x)
            pixels += reinterpret_cast<const UInt32*>(data + size_t(y) * stride)[x] != 0 ? 1 : 0;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    Report(state, turned.month, pixels);
    state.counters["site_w"] = width;
    state.counters["site_h"] = height;
}

} // namespace

std::vector<PairedReporter::Pair> RegisterCropBenchmarks(LCommander& application) {
    // The benchmarks run after this function has returned and take the commander from here, so it
    // must outlive their run.
    sApplication = &application;
    benchmark::RegisterBenchmark("Crop/step", CropStep)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Crop/cairo", CairoCropStep)->Unit(benchmark::kMillisecond);
    // The last two strings must match the names registered above, by which the pair is found.
    return {{"A crop drag's step on a turned site over Cairo's clear, dimming and dashed frame",
             "Crop/step", "Crop/cairo"}};
}
