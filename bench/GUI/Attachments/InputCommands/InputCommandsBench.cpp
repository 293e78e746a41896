// The canvas's highlights while the selection is edited, in a project window on the display:
// a calendar month of 40 sites, all selected. One step of a handle drag (the corner handle of
// the current site dragged as the pointer tool's loop does it: the grab moved, then
// ModifyPlacements clearing the overlay and outlining the 40 sites where the drag puts them,
// and the size reported) and one step of a held arrow key (the step's grab point, the move,
// the 40 outlines and the current site's highlight with its handles). Beside each, its floor:
// Cairo alone clearing an ARGB image of the overlay's size and drawing the same outlines and
// handles. Then the part every step has: the overlay cleared and one outline drawn, beside
// Cairo's. And the pointer tool's drag of the 40 sites to its start, beside the export of the
// selected sites that gives the drag its image.
//
// The steps end with the highlights in the overlay's pixels; the toolkit shows them with the
// window's next draw, which is not timed here.

#include "CairoOverlay.h"
#include "CropFeedback.h"
#include "DragStart.h"
#include "RubberBand.h"
#include "SelectedMonth.h"

#include "GUI/Document/CanvasSession.h"
#include "Support/TemporaryHome.h"

#include "GUI/Attachments/InputCommands/SArrowCommandAttachment.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/PairedReporter.h"
#include "Drawlib/v_grab.h"

#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Windows/Windows.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

CanvasSession* session = nullptr;

// The scroll bars' room the highlights leave at the window's right and bottom.
constexpr int kScrollBarRoom = 15;
// The right arrow's character and key code.
constexpr SInt16 kRightArrow = SArrowCommandAttachment::kRightArrow;
constexpr UInt16 kRightArrowCode = 0x7C;
// The plain arrow's step in canvas pixels.
constexpr SInt16 kArrowStep = 5;

bool Measurable(benchmark::State& state, const SelectedMonth& month) {
    if (month.Problem().empty()) return true;
    state.SkipWithError(month.Problem().c_str());
    return false;
}

void Report(benchmark::State& state, const SelectedMonth& month, size_t overlayPixels) {
    state.counters["sites"] = SelectedMonth::kSites;
    state.counters["overlay_w"] = month.OverlayWidth();
    state.counters["overlay_h"] = month.OverlayHeight();
    state.counters["overlay_pixels"] = double(overlayPixels);
}

// The two points the drag's mouse goes back and forth between, off the current site's
// bottom right handle.
APoint DragPoint(const SelectedMonth& month, int step) {
    const APoint corner = month.CanvasHandle(kGrabBottomRight);
    const SInt16 d = SInt16(step % 2 == 0 ? 8 : 16);
    return {SInt16(corner.x + d), SInt16(corner.y + d)};
}

// One step of the pointer tool's drag of a handle: the placement from the start moved by the
// grab to the mouse, the selection's outlines shown where it goes, the size reported.
Placement DragStep(SQuilloryPane& pane, const Placement& initial, APoint mouse) {
    pane.FocusDraw();
    Placement working = initial;
    pane.MoveGrabSize(working, kGrabBottomRight, initial, mouse, false, false);
    pane.ModifyPlacements(initial, working);
    pane.ReportDimensions(&working);
    return working;
}

// The drag starts with the mouse right on the handle's centre.
void StartDrag(SQuilloryPane& pane) {
    pane.TheGrabMetrics().grabDX = 0;
    pane.TheGrabMetrics().grabDY = 0;
}

void Drag(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    SQuilloryPane& pane = month.Pane();
    const Placement initial = month.Current()->GetPlacement();
    const APoint points[2] = {DragPoint(month, 0), DragPoint(month, 1)};
    StartDrag(pane);
    int step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DragStep(pane, initial, points[step++ % 2]));
    Report(state, month, month.OverlayPixelsDrawn());
}

void CairoDrag(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    const Placement initial = month.Current()->GetPlacement();
    StartDrag(month.Pane());
    const Placement after = DragStep(month.Pane(), initial, DragPoint(month, 0));
    CairoOverlay cairo(month.OverlayWidth(), month.OverlayHeight(), kScrollBarRoom);
    const std::vector<HighlightShape> shapes = month.Shapes(initial, after, false);
    for (auto _ : state)
        cairo.Draw(shapes);
    Report(state, month, cairo.PixelsDrawn());
}

// A press of the right arrow as the desktop delivers it; answers whether the canvas took it.
bool PressRightArrow(SQuilloryPane& pane) {
    EventRecord event{};
    event.message = EventMessage((UInt32(kRightArrowCode) << 8) | UInt8(kRightArrow));
    event.what = keyDown;
    EventsInject(event);
    event.what = keyUp;
    EventsInject(event);
    EventRecord down{};
    if (!GetNextEvent(keyDownMask, &down)) return false;
    const bool taken = pane.ProcessKeyPress(down);
    FlushEvents(everyEvent, 0);
    return taken;
}

// What the arrow loop measures before its steps, from the current site's placement: its
// pivot on the canvas, which a move takes along.
struct ArrowMove {
    SArrowCommandAttachment* arrows = nullptr;
    Placement start{};
    APoint points[SArrowCommandAttachment::kPointCount]{};

    // The step of the held key's repeat: the grab's point a distance further, the placement
    // moved by it from the start, the selection's outlines shown there and the current
    // site's highlight with its handles.
    Placement Step(SQuilloryPane& pane, const SSite& current, SInt16 distance) const {
        const APoint grab = points[SArrowCommandAttachment::kGrabPoint];
        const APoint point = arrows->ArrowMove(points, SArrowCommandAttachment::kMove, kRightArrow,
                                               distance, 0, start);
        Placement moved = start;
        if (point.x != grab.x || point.y != grab.y)
            pane.MoveGrabSize(moved, kGrabPivot, start, point, false, false);
        pane.ModifyPlacements(start, moved);
        pane.HilitePlacement(moved, !current.Current());
        return moved;
    }
};

// The arrow keys ready on the month: one real press first (which moves the selection, so the
// keys are known to work, and leaves the attachment measuring the selection as a press does).
std::string PrepareArrows(SelectedMonth& month, ArrowMove& move) {
    SQuilloryPane& pane = month.Pane();
    move.arrows = &month.ArrowKeys();
    const Placement before = month.Current()->GetPlacement();
    if (!PressRightArrow(pane)) return "the canvas did not take the arrow key";
    move.start = month.Current()->GetPlacement();
    if (std::memcmp(&before, &move.start, sizeof(Placement)) == 0)
        return "the arrow key did not move the selection";
    const APoint pivot = month.CanvasHandle(kGrabPivot);
    move.points[SArrowCommandAttachment::kPivotPoint] = pivot;
    move.points[SArrowCommandAttachment::kGrabPoint] = pivot;
    move.points[SArrowCommandAttachment::kGridPoint] = pivot; // read only on the grid
    pane.TheGrabMetrics().grabDX = 0;
    pane.TheGrabMetrics().grabDY = 0;
    return {};
}

void Arrow(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    ArrowMove move;
    if (const std::string problem = PrepareArrows(month, move); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    SQuilloryPane& pane = month.Pane();
    const HORef<SSite> current = month.Current();
    int repeat = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            move.Step(pane, *current, SInt16(kArrowStep * (1 + repeat++ % 2))));
    Report(state, month, month.OverlayPixelsDrawn());
}

void CairoArrow(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    ArrowMove move;
    if (const std::string problem = PrepareArrows(month, move); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const Placement after = move.Step(month.Pane(), *month.Current(), kArrowStep);
    CairoOverlay cairo(month.OverlayWidth(), month.OverlayHeight(), kScrollBarRoom);
    const std::vector<HighlightShape> shapes = month.Shapes(move.start, after, true);
    for (auto _ : state)
        cairo.Draw(shapes);
    Report(state, month, cairo.PixelsDrawn());
}

// The part every step has whatever it outlines: the overlay cleared and one outline drawn
// into it (on a context of its own on the overlay's port, as each highlight begins one).
// Alone, a clearing would find the overlay clear already, which Cairo skips.
void ClearAndOutline(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    SQuilloryPane& pane = month.Pane();
    const Placement placement = month.Current()->GetPlacement();
    pane.FocusDraw();
    for (auto _ : state) {
        pane.ClearOverlay();
        pane.HilitePlacement(placement, true);
    }
    Report(state, month, month.OverlayPixelsDrawn());
}

void CairoClearAndOutline(benchmark::State& state) {
    SelectedMonth month(*session->Application());
    if (!Measurable(state, month)) return;
    const Placement placement = month.Current()->GetPlacement();
    CairoOverlay cairo(month.OverlayWidth(), month.OverlayHeight(), kScrollBarRoom);
    const std::vector<HighlightShape> one = {month.Shapes(placement, placement, false).back()};
    for (auto _ : state)
        cairo.Draw(one);
    Report(state, month, cairo.PixelsDrawn());
}

void Register(const std::string& name, std::function<void(benchmark::State&)> run) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMillisecond);
}

std::vector<PairedReporter::Pair> RegisterHighlightBenchmarks() {
    Register("Drag/step", Drag);
    Register("Drag/cairo", CairoDrag);
    Register("Arrow/step", Arrow);
    Register("Arrow/cairo", CairoArrow);
    Register("Overlay/part/clear+outline", ClearAndOutline);
    Register("Overlay/cairo/clear+outline", CairoClearAndOutline);
    return {
        {"A handle drag's step with 40 selected sites over Cairo's clear and 40 outlines",
         "Drag/step", "Drag/cairo"},
        {"An arrow key's step with its highlight over Cairo's clear, outlines and handles",
         "Arrow/step", "Arrow/cairo"},
        {"The overlay cleared and one outline over Cairo's", "Overlay/part/clear+outline",
         "Overlay/cairo/clear+outline"},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (!WindowsOpenDisplay()) {
        std::fprintf(stderr, "%s: no display (run it under tools/with-xvfb.sh)\n", argv[0]);
        return 1;
    }
    int status = 0;
    {
        // The documents' error log goes to a home of the benchmark's own.
        TemporaryHome home("bm-input-commands");
        CanvasSession canvasSession;
        session = &canvasSession;
        SelectedMonth::RegisterWindowClasses();
        std::vector<PairedReporter::Pair> pairs = RegisterHighlightBenchmarks();
        for (PairedReporter::Pair& pair : RegisterDragStartBenchmarks(*session->Application()))
            pairs.push_back(std::move(pair));
        for (PairedReporter::Pair& pair : RegisterCropBenchmarks(*session->Application()))
            pairs.push_back(std::move(pair));
        for (PairedReporter::Pair& pair : RegisterRubberBandBenchmarks(*session->Application()))
            pairs.push_back(std::move(pair));
        status = RunPairedBenchmarks(argc, argv, std::move(pairs));
        const std::string log = home.ErrorLogText();
        if (!log.empty()) std::fprintf(stderr, "The error log:\n%s", log.c_str());
        session = nullptr;
    }
    return status;
}
