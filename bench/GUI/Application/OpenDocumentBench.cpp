// Opening a project as the command line does, in a window on the display: the yearly calendar
// of the project files' benchmark (twelve months of 40 sites) handed to the application's
// OpenFileDocument, up to the window's first complete draw, the document closed after each.
// With the backing store on, as the program starts, the opening draws the calendar itself: its
// zoom to fit draws every site into the offscreen world and copies the world into the window,
// and the window's first update copies it once more. Beside it the parts of that opening: the
// first parse of the open's preloading step (a model of the file's type read and released,
// which the program leaves out while nothing is preloaded), the document's read of the file into
// a model like its own and the whole revert around it, a visible document of a blank calendar
// for the window, the zoom to fit, the drawing of every site it brings, and the window's first
// update. The floor is the plain read of the file into a model.

#include "ProgramSession.h"

#include "GUI/Serialization/CalendarProjectFile.h"

#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/FontCommands/SFontRegistry.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Drawlib/PairedReporter.h"

#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

ProgramSession* session = nullptr;
CalendarProjectFile::CalendarFile* calendar = nullptr;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The calendar opened as the files of the command line are: no properties, visible.
SQuilloryDoc* OpenCalendar() {
    FSSpec file = calendar->Spec();
    const AEDesc none{typeNull, nullptr};
    return dynamic_cast<SQuilloryDoc*>(session->Application().OpenFileDocument(&file, none));
}

// The window drawn as the program's loop draws it after the opening: what is left of the
// offscreen world at idle time, then the window's update. False when a site of the calendar is
// missing or still marked to be drawn, or a drawing was cut short.
bool DrawWindow(SQuilloryDoc& doc) {
    SQuilloryPane& pane = *doc.GetPane();
    if (SGWorldView* offscreen = pane.GetGWorldView()) offscreen->UpdatePort();
    doc.GetWindow()->UpdatePort();
    const SiteList& sites = pane.Model()->Panel()->GetSiteList();
    const HORef<MRegion>& interrupted = pane.GetInterruptRegion();
    return sites.size() == size_t(CalendarProjectFile::kSites) &&
           std::all_of(sites.begin(), sites.end(),
                       [](const HORef<SSite>& site) { return site->DoLevel() == 0; }) &&
           (interrupted == nullptr || EmptyRgn(*interrupted));
}

// The first parse of the open's preloading step: a model of the default type (the file's), the
// font registry's default font and the card type of new projects, read from the file and
// released; the sites read.
size_t FirstParse() {
    UInt16 kind = 0;
    const SFontRegistry* fonts = SFontRegistry::Registry();
    HORef<SQuilloryModel> model = new SQuilloryModel(
        SQuilloryModel::BlankPanelType(), fonts != nullptr ? fonts->GetDefaultFontName(kind) : "",
        SModelTypeRegistry::TheRegistry()->GetDefaultType(), SQuilloryModel::NewCardType());
    SFileRegistry::Registry()->ParseDocument(*model, calendar->Spec());
    return model->Panel()->GetSiteList().size();
}

void Report(benchmark::State& state) {
    state.counters["sites"] = double(CalendarProjectFile::kSites);
}

// What of an opening is timed.
enum class Span { kWhole, kFirstUpdate };

// Opens the calendar and draws its window, the document closed after each; with the first
// parse of the preloading step before the document when asked. Reports the mean time of the
// opening (to the document's return) and of the window's first update after it.
void OpenAndDraw(benchmark::State& state, Span timed, bool firstParse) {
    double opening = 0;
    double updating = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (firstParse) benchmark::DoNotOptimize(FirstParse());
        SQuilloryDoc* doc = OpenCalendar();
        const Clock::time_point opened = Clock::now();
        const bool whole = doc != nullptr && DrawWindow(*doc);
        const Clock::time_point updated = Clock::now();
        delete doc;
        if (!whole) {
            state.SkipWithError("the opening left the calendar incomplete");
            return;
        }
        opening += Seconds(start, opened);
        updating += Seconds(opened, updated);
        state.SetIterationTime(Seconds(timed == Span::kWhole ? start : opened, updated));
    }
    Report(state);
    const double runs = double(state.iterations());
    state.counters["open_ms"] = 1e3 * opening / runs;
    state.counters["update_ms"] = 1e3 * updating / runs;
}

void LandedRead(benchmark::State& state) {
    const MFileSpec spec = calendar->Spec();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalendarProjectFile::ReadIntoModel(spec));
    Report(state);
    state.counters["stream_bytes"] = double(calendar->StreamBytes());
}

void ParseFirst(benchmark::State& state) {
    // The file's type is the default one while the program opens it.
    SModelTypeRegistry* types = SModelTypeRegistry::TheRegistry();
    const SModelType* before = types->GetDefaultType();
    types->SetDefaultType(&sCalendar);
    for (auto _ : state)
        benchmark::DoNotOptimize(FirstParse());
    types->SetDefaultType(before);
    Report(state);
}

// An open calendar for the parts measured on it, closed at the end.
class OpenCalendarDocument {
public:
    OpenCalendarDocument() : mDoc(OpenCalendar()) {
        if (mDoc != nullptr && !DrawWindow(*mDoc)) {
            delete mDoc;
            mDoc = nullptr;
        }
    }
    ~OpenCalendarDocument() { delete mDoc; }
    OpenCalendarDocument(const OpenCalendarDocument&) = delete;
    OpenCalendarDocument& operator=(const OpenCalendarDocument&) = delete;

    // Null, the benchmark skipped, when the calendar did not open and draw.
    SQuilloryDoc* Get(benchmark::State& state) const {
        if (mDoc == nullptr) state.SkipWithError("the calendar did not open whole");
        return mDoc;
    }

private:
    SQuilloryDoc* mDoc;
};

// The document's read: a model like the open project's read from its file.
void ParseDocument(benchmark::State& state) {
    OpenCalendarDocument open;
    SQuilloryDoc* doc = open.Get(state);
    if (doc == nullptr) return;
    const HORef<SQuilloryModel> shown = doc->GetPane()->Model();
    for (auto _ : state) {
        HORef<SQuilloryModel> read =
            new SQuilloryModel(SQuilloryModel::BlankPanelType(), shown->GetCurrentFont(),
                               shown->GetDocType(), shown->GetCardType());
        SFileRegistry::Registry()->ParseDocument(*read, calendar->Spec());
        benchmark::DoNotOptimize(read->Panel()->GetSiteList().size());
    }
    Report(state);
}

void Revert(benchmark::State& state) {
    OpenCalendarDocument open;
    SQuilloryDoc* doc = open.Get(state);
    if (doc == nullptr) return;
    for (auto _ : state)
        doc->DoRevert();
    Report(state);
}

// The window: a visible document of a blank calendar, its layout, placement, overlay and
// handlers with no site to show; closed untimed.
void Window(benchmark::State& state) {
    SBrindlemarkApp& application = session->Application();
    for (auto _ : state) {
        HORef<SQuilloryModel> blank = new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times",
                                                         &sCalendar, SQuilloryModel::NewCardType());
        const Clock::time_point start = Clock::now();
        auto* doc = new SQuilloryDoc(&application, blank, true, false);
        state.SetIterationTime(Seconds(start, Clock::now()));
        delete doc;
    }
}

// The zoom to fit of the open calendar from its actual size, with the drawing of the offscreen
// world and its copy into the window that it brings.
void Zoom(benchmark::State& state) {
    OpenCalendarDocument open;
    SQuilloryDoc* doc = open.Get(state);
    if (doc == nullptr) return;
    SQuilloryPane& pane = *doc->GetPane();
    for (auto _ : state) {
        state.PauseTiming();
        const SInt16 actual = SInt16(pane.CalcZoom100Size());
        pane.SetZoomRect(Rect{0, 0, actual, actual});
        state.ResumeTiming();
        pane.ZoomToFit();
    }
    Report(state);
}

// The drawing the zoom brings: every site of the open calendar invalidated and drawn into the
// offscreen world, which then goes into the window.
void SitesDrawing(benchmark::State& state) {
    OpenCalendarDocument open;
    SQuilloryDoc* doc = open.Get(state);
    if (doc == nullptr) return;
    for (auto _ : state) {
        doc->GetPane()->InvalidateAllSites();
        if (!DrawWindow(*doc)) {
            state.SkipWithError("the drawing left the calendar incomplete");
            return;
        }
    }
    Report(state);
}

benchmark::internal::Benchmark* Register(const std::string& name,
                                         std::function<void(benchmark::State&)> run) {
    return benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Unit(benchmark::kMillisecond);
}

std::vector<PairedReporter::Pair> RegisterOpeningBenchmarks() {
    Register("Open/landed-read", LandedRead);
    Register("Open/whole", [](benchmark::State& s) {
        OpenAndDraw(s, Span::kWhole, false);
    })->UseManualTime();
    Register("Open/whole+first-parse", [](benchmark::State& s) {
        OpenAndDraw(s, Span::kWhole, true);
    })->UseManualTime();
    Register("Open/part/first-parse", ParseFirst);
    Register("Open/part/document-read", ParseDocument);
    Register("Open/part/revert", Revert);
    Register("Open/part/window", Window)->UseManualTime();
    Register("Open/part/zoom", Zoom);
    Register("Open/part/sites-drawing", SitesDrawing);
    Register("Open/part/first-update", [](benchmark::State& s) {
        OpenAndDraw(s, Span::kFirstUpdate, false);
    })->UseManualTime();
    const std::string whole = "Open/whole/manual_time";
    return {
        {"Opening to the first draw over the landed read", whole, "Open/landed-read"},
        {"With the first parse over without it", "Open/whole+first-parse/manual_time", whole},
        {"The first parse over the opening", "Open/part/first-parse", whole},
        {"The first parse over the landed read", "Open/part/first-parse", "Open/landed-read"},
        {"The document's read over the landed read", "Open/part/document-read", "Open/landed-read"},
        {"The document's read over the opening", "Open/part/document-read", whole},
        {"The window over the opening", "Open/part/window/manual_time", whole},
        {"The zoom with its drawing over the opening", "Open/part/zoom", whole},
        {"The zoom with its drawing over the drawing alone", "Open/part/zoom",
         "Open/part/sites-drawing"},
        {"The first update over the opening", "Open/part/first-update/manual_time", whole},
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
        CalendarProjectFile::CalendarFile file;
        calendar = &file;
        ProgramSession program;
        session = &program;
        status = RunPairedBenchmarks(argc, argv, RegisterOpeningBenchmarks());
        const std::string log = program.ErrorLog();
        if (!log.empty()) std::fprintf(stderr, "The program's error log:\n%s", log.c_str());
        session = nullptr;
        calendar = nullptr;
    }
    return status;
}
