// Printing a project into a PDF file at 72 dots per inch through a printout and the project
// type's engine: the yearly calendar of the project-opening benchmark (twelve months of 40 sites
// on its panel) through the sign engine, and a sheet of 30 labels (3 by 10, a background of
// shapes and a text of their own) through the label engine, which draws the background once a
// sheet; each beside its floor, the drawing library drawing the same panels straight onto a
// Cairo PDF surface of the paper through the session's context device, with no printout, pane
// or page loop. The PDF files' sizes are reported with each run. Run it under
// tools/with-xvfb.sh.

#include "GUI/Printing/LayoutEngines/LabelSheetProject.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/LayoutEngines/SSignPrinter.h"
#include "GUI/Printing/PrintingPane/PaneTestSupport.h"
#include "GUI/Printing/PrintingPane/PrintedPageSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/CalendarYearSites.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/PairedReporter.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Quartz/CGContextCairo.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/Windows.h"
#include "Toolbox/RectToRect.h"
#include "TrueTypeGlue/KeptGlyphCache.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The engine over a project without a document.
template <class Engine> class Over : public Engine {
public:
    Over(SPrintSpec& spec, SQuilloryModel* model) : Engine(nullptr, nullptr, &spec, nullptr, 0) {
        this->mModel = model;
        this->DecideRotation();
        if constexpr (std::is_base_of_v<SLabelPrinter, Engine>) {
            this->DecideTileRotation();
            this->TakeLabelSheet();
        }
    }
    // Where the engine puts the panel of the cell (its first, for a sign).
    STypeRect Place(SInt16 cell) {
        STypeRect rect(0, 0, 0, 0);
        this->GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        if constexpr (std::is_base_of_v<SLabelPrinter, Engine>) {
            MRect placed;
            this->OffsetLabel(rect, cell, placed);
            return STypeRect(placed);
        }
        return rect;
    }
};

// What both sides need: the display, the resources, the library's session with its fonts and
// the reference graphics, letter paper at 72 dots per inch, and the projects.
class Session {
public:
    Session() : mFonts(mCache) {
        if (!WindowsOpenDisplay()) std::abort();
        OpenApplicationResources();
        TRegistrar<LPlaceHolder>::Register();
        TRegistrar<SPrintout>::Register();
        PaneTest::SetPaper(spec, PaneTest::Paper{612, 792, 18, 18, 18, 18, 72});
        folder = fs::temp_directory_path() / ("bm-printbench-" + std::to_string(getpid()));
        fs::create_directories(folder);

        calendar = new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        SiteList sites;
        for (int month = 0; month < CalendarYearSites::kMonths; ++month)
            CalendarYearSites::AddMonth(sites, month);
        calendar->SetPanel(0, new SPanel(calendar->GetPanel(0)->GetPanel(), sites));
        calendar->Panel()->SetPrintingFlags(0x0100);

        labels = LabelSheetProject();
    }
    ~Session() { fs::remove_all(folder); }

    SPrintSpec spec;
    fs::path folder;
    HORef<SQuilloryModel> calendar = nullptr, labels = nullptr;

private:
    SVexLib mLibrary;
    KeptGlyphCache mCache;
    reference_panel::PanelLibrary mFonts;
};

Session& TheSession() {
    static Session session;
    return session;
}

// Through a printout and the engine into the PDF file.
template <class Engine>
void Printed(benchmark::State& state, SQuilloryModel* model, const char* name) {
    Session& session = TheSession();
    const fs::path pdf = session.folder / (std::string(name) + "-engine.pdf");
    SPrintRegistry::SetAllTiles(1);
    Over<Engine> engine(session.spec, model);
    for (auto _ : state)
        if (PaneTest::PrintJob(session.spec, engine, pdf).has_value())
            state.SkipWithError("the job failed");
    if (SPrintingPane::CheckException() != 0) state.SkipWithError("a panel failed to print");
    state.counters["pdf_bytes"] = double(fs::file_size(pdf));
}

// The same panels drawn by the library's context device onto a Cairo PDF surface of the paper,
// at the places the engine gives them.
template <class Engine>
void Straight(benchmark::State& state, SQuilloryModel* model, const char* name, SInt16 cells) {
    Session& session = TheSession();
    const fs::path pdf = session.folder / (std::string(name) + "-cairo.pdf");
    Over<Engine> engine(session.spec, model);
    std::vector<HORef<SPanel>> placed;
    for (SInt16 cell = 0; cell < cells; ++cell) {
        HORef<SPanel> copy = new SPanel(*model->Panel(), false);
        Rect destination;
        RectToRect(destination, engine.Place(cell));
        copy->SetDestMap(destination, 0, 0);
        placed.push_back(copy);
    }
    // The sites' drawing asks the current port for its bounds: a world of the paper's size.
    const Rect paper{0, 0, 792, 612};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &paper, nullptr, nullptr, 0) != noErr)
        return state.SkipWithError("no offscreen world");
    SetGWorld(world, nullptr);
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 612, 792);
        CGContextRef context = CGContextCreateForCairoSurface(surface, 792);
        SVexLib::Library()->InitContextDrawDevice(context);
        for (const HORef<SPanel>& panel : placed) {
            for (const HORef<SSite>& site : *panel)
                site->SetDoLevel(0xFFFC);
            panel->Draw(nullptr, 1, 0x4180, 0, 0, 0, nullptr, nullptr);
        }
        SVexLib::Library()->CloseDrawDevice();
        CGContextRelease(context);
        cairo_surface_show_page(surface);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
    state.counters["pdf_bytes"] = double(fs::file_size(pdf));
}

void CalendarEngine(benchmark::State& state) {
    Printed<SSignPrinter>(state, TheSession().calendar, "calendar");
}
void CalendarCairo(benchmark::State& state) {
    Straight<SSignPrinter>(state, TheSession().calendar, "calendar", 1);
}
void LabelsEngine(benchmark::State& state) {
    Printed<SLabelPrinter>(state, TheSession().labels, "labels");
}
void LabelsCairo(benchmark::State& state) {
    Straight<SLabelPrinter>(state, TheSession().labels, "labels", 30);
}

BENCHMARK(CalendarEngine)->Name("Calendar/engine")->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarCairo)->Name("Calendar/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(LabelsEngine)->Name("Labels/engine")->Unit(benchmark::kMillisecond);
BENCHMARK(LabelsCairo)->Name("Labels/cairo")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"The yearly calendar printed through its printout and the sign engine over the library "
          "drawing it straight onto a Cairo PDF surface",
          "Calendar/engine", "Calendar/cairo"},
         {"A sheet of 30 labels printed through the label engine over the library drawing them "
          "straight onto a Cairo PDF surface",
          "Labels/engine", "Labels/cairo"}});
}
