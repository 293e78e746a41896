#include "DragStart.h"

#include "SelectedMonth.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"
#include "GUI/InputCommands/SPointerTool.h"

#include "Drawlib/v_grab.h"

#include "Platform/Drag/Drag.h"
#include "Platform/Quartz/CGImage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

LCommander* sApplication = nullptr;

// The drag as the toolkit would start it: when it began and what it carried.
struct Started {
    Clock::time_point when;
    size_t targets = 0;
    bool outlined = false;
};
Started sStarted;

OSErr StartDrag(DragRef drag, const EventRecord*, RgnHandle region) {
    sStarted.when = Clock::now();
    sStarted.targets = DragItemTargets(drag, 1).size();
    sStarted.outlined = region != nullptr && !EmptyRgn(region);
    return noErr;
}

// A press at the canvas's local point, as the pane hands it on.
SMouseDownEvent PressAt(SQuilloryPane& pane, APoint local) {
    SMouseDownEvent event{};
    event.whereLocal = {local.y, local.x};
    event.wherePort = event.whereLocal;
    pane.LocalToPortPoint(event.wherePort);
    event.macEvent.what = mouseDown;
    event.macEvent.where = event.wherePort;
    pane.PortToGlobalPoint(event.macEvent.where);
    return event;
}

bool Measurable(benchmark::State& state, const SelectedMonth& month) {
    if (month.Problem().empty()) return true;
    state.SkipWithError(month.Problem().c_str());
    return false;
}

// From the pointer tool's call once the mouse moved (with a press on the current site's pivot,
// a plain move) to the drag's start.
void DragToStart(benchmark::State& state) {
    SelectedMonth month(*sApplication);
    if (!Measurable(state, month)) return;
    SQuilloryPane& pane = month.Pane();
    SPointerTool tool(&pane);
    SMouseDownEvent press = PressAt(pane, month.CanvasHandle(kGrabPivot));
    SetDragTrackerForTests(&StartDrag);
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        tool.DoDragSite(press, SPointerTool::adjust_Move);
        state.SetIterationTime(std::chrono::duration<double>(sStarted.when - begin).count());
    }
    SetDragTrackerForTests(nullptr);
    state.counters["sites"] = SelectedMonth::kSites;
    state.counters["targets"] = double(sStarted.targets);
    if (!sStarted.outlined) state.SkipWithError("the drag had no outlines");
}

// The drag's image alone: the selected sites drawn by the export drawer, rendered as an image.
void ExportAlone(benchmark::State& state) {
    SelectedMonth month(*sApplication);
    if (!Measurable(state, month)) return;
    HORef<SQuilloryModel> model = month.Pane().Model();
    size_t width = 0, height = 0;
    for (auto _ : state) {
        SPanelExportDrawer drawer(model->Panel(), 32, model->MergeInfo()->GetFieldNames(), 0x4400,
                                  SPanelExportDrawer::sSelectedFilter);
        CGImageRef image = SCGImageExporter(drawer, nullptr).Render();
        if (image == nullptr) {
            state.SkipWithError("the export made no image");
            return;
        }
        width = CGImageGetWidth(image);
        height = CGImageGetHeight(image);
        CGImageRelease(image);
    }
    state.counters["image_w"] = double(width);
    state.counters["image_h"] = double(height);
}

} // namespace

std::vector<PairedReporter::Pair> RegisterDragStartBenchmarks(LCommander& application) {
    sApplication = &application;
    benchmark::RegisterBenchmark("DragStart/pointer tool", DragToStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DragStart/export alone", ExportAlone)
        ->Unit(benchmark::kMillisecond);
    // Timed by hand, the drag's name carries the manual time's mark.
    return {{"A drag of 40 selected sites to its start (flavors, outlines, image; under 100 ms) "
             "over the export of the same sites alone",
             "DragStart/pointer tool/manual_time", "DragStart/export alone"}};
}
