// Making an edit undoable: the snapshot an action takes of a yearly calendar (twelve months of
// 40 sites, as the project files' benchmark opens it), on one panel and as twelve pages of a
// month each, on a canvas pane without a display; its undo and its redo, each a swap of every
// face with the model; and a whole edit of one site (the snapshot, the edit and its redraw
// marks, the posting, the action before it released). Beside them the floor: the plain deep
// copy of the same panels. Each reports the sites and the bytes the heap holds for one result.

#include "GUI/Sites/CalendarYearSites.h"

#include "GUI/Document/Actions/SEditGradientActions.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/PairedReporter.h"
#include "Drawlib/d_state.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Resources/ResourceFork.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CalendarYearSites::AddMonth;
using CalendarYearSites::kMonths;
using CalendarYearSites::kSitesPerMonth;

// No text of the actions is asked for here.
constexpr SInt16 kStrings = 0;
constexpr SInt16 kSide = 800;

// The bytes the heap hands out now.
size_t HeldBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The application's resources (the library reads its palette there), the library's session
// and the project types, for the length of the program.
struct Session {
    Session() {
        ResetDrawlibState();
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        library = std::make_unique<SVexLib>();
        RegisterModelTypes();
    }
    ~Session() {
        library.reset();
        MacResources::CloseAll();
        ResetDrawlibState();
    }
    std::unique_ptr<SVexLib> library;
    SModelTypeRegistry types;
    LCommander application{nullptr};
};
Session* session = nullptr;

// A calendar's canvas: the year on the one panel of a calendar, or a month on each of twelve
// pages; the first month's frame selected.
class CalendarCanvas {
public:
    explicit CalendarCanvas(int pages) {
        const Rect bounds = {40, 40, SInt16(40 + kSide), SInt16(40 + kSide)};
        mWindow = std::make_unique<LWindow>(&session->application, bounds, nullptr, documentProc,
                                            windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(mWindow.get());
        LCommander::SetDefaultCommander(mWindow.get());
        const SPaneInfo pane = {
            1, kSide, kSide, true, true, {true, true, true, true}, 0, 0, 0, kEnclosingSuperView};
        const SViewInfo view = {{kSide, kSide}, {0, 0}, {1, 1}, 0};
        mPane = new SQuilloryPane(pane, view);
        LPane::SetDefaultView(nullptr);
        LCommander::SetDefaultCommander(&session->application);
        const SModelType& type =
            pages == 1 ? static_cast<const SModelType&>(sCalendar) : sScrapbook;
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
        model->SetFaceCount(UInt16(pages));
        for (int page = 0; page < pages; ++page) {
            SiteList sites;
            for (int month = page; month < kMonths; month += pages)
                AddMonth(sites, month);
            const Panel record = SPanel(type.GetMask(), type.GetPanelType(0, 0), 0).GetPanel();
            HORef<SPanel> panel = new SPanel(record, sites);
            panel->SetSourceMap(model->GetDocMargin());
            model->SetPanel(UInt32(page), panel);
        }
        mPane->SetModel(model);
        mWindow->Show();
        mPane->ZoomToFit();
        mPane->SetSelection(model->Panel()->GetSiteList().front());
    }

    SQuilloryPane& Pane() { return *mPane; }
    std::vector<HORef<SPanel>> Panels() const { return mPane->Model()->Panels(); }

private:
    std::unique_ptr<LWindow> mWindow;
    SQuilloryPane* mPane = nullptr;
};

const RGBColor kColour = {0xFFFF, 0x8000, 0};

SEditGradientStartAction* NewAction(CalendarCanvas& canvas) {
    return new SEditGradientStartAction(kStrings, &canvas.Pane(), &kColour);
}

void Report(benchmark::State& state, size_t heldBytes) {
    state.counters["sites"] = double(kMonths * kSitesPerMonth);
    state.counters["held_bytes"] = double(heldBytes);
}

// Making the action: its snapshot of every face.
void Snapshot(benchmark::State& state) {
    CalendarCanvas canvas(int(state.range(0)));
    const size_t before = HeldBytes();
    auto kept = std::unique_ptr<SEditGradientStartAction>(NewAction(canvas));
    Report(state, HeldBytes() - before);
    kept.reset();
    for (auto _ : state) {
        std::unique_ptr<SEditGradientStartAction> action(NewAction(canvas));
        benchmark::DoNotOptimize(action.get());
        state.PauseTiming();
        action.reset();
        state.ResumeTiming();
    }
}

// The floor: a plain copy of every panel with its sites.
void DeepCopy(benchmark::State& state) {
    CalendarCanvas canvas(int(state.range(0)));
    auto copyAll = [&canvas] {
        std::vector<HORef<SPanel>> copies;
        for (const HORef<SPanel>& panel : canvas.Panels())
            copies.push_back(new SPanel(*panel, false));
        return copies;
    };
    const size_t before = HeldBytes();
    auto kept = copyAll();
    Report(state, HeldBytes() - before);
    kept.clear();
    for (auto _ : state) {
        std::vector<HORef<SPanel>> copies = copyAll();
        benchmark::DoNotOptimize(copies.data());
        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
    }
}

// A swap of an edited action: undo when undoing is timed, else redo.
void Swap(benchmark::State& state, bool undo) {
    CalendarCanvas canvas(int(state.range(0)));
    std::unique_ptr<SEditGradientStartAction> action(NewAction(canvas));
    if (!action->EditSitesAndUpdate()) state.SkipWithError("the edit found nothing to edit");
    action->Redo();
    Report(state, 0);
    for (auto _ : state) {
        if (!undo) {
            state.PauseTiming();
            action->Undo();
            state.ResumeTiming();
        }
        undo ? action->Undo() : action->Redo();
        if (undo) {
            state.PauseTiming();
            action->Redo();
            state.ResumeTiming();
        }
    }
}

// A whole edit as a command makes it: the action, its edit of the selected site, and posting
// it, which releases the action posted before.
void EditOneSite(benchmark::State& state) {
    CalendarCanvas canvas(int(state.range(0)));
    std::unique_ptr<SEditGradientStartAction> posted;
    for (auto _ : state) {
        std::unique_ptr<SEditGradientStartAction> action(NewAction(canvas));
        if (!action->EditSitesAndUpdate()) state.SkipWithError("the edit found nothing to edit");
        action->Redo();
        posted = std::move(action);
    }
    Report(state, 0);
}

std::vector<PairedReporter::Pair> RegisterActionBenchmarks() {
    std::vector<PairedReporter::Pair> pairs;
    for (int pages : {1, 12}) {
        const std::string on = pages == 1 ? "year/" : "pages/";
        auto add = [&](const std::string& name, void (*run)(benchmark::State&)) {
            benchmark::RegisterBenchmark((on + name).c_str(), run)
                ->Arg(pages)
                ->Unit(benchmark::kMicrosecond);
        };
        add("snapshot", Snapshot);
        add("deep-copy", DeepCopy);
        add("undo", [](benchmark::State& s) { Swap(s, true); });
        add("redo", [](benchmark::State& s) { Swap(s, false); });
        add("edit-one-site", EditOneSite);
        const std::string arg = std::string("/").append(std::to_string(pages));
        const char* where = pages == 1 ? ", the year on one panel" : ", twelve pages";
        auto pair = [&](const char* what, const std::string& measured) {
            pairs.push_back(
                {std::string(what) + where, on + measured + arg, on + "deep-copy" + arg});
        };
        pair("The snapshot over a deep copy", "snapshot");
        pair("Undo over a deep copy", "undo");
        pair("Redo over a deep copy", "redo");
        pair("A whole edit of one site over a deep copy", "edit-one-site");
    }
    return pairs;
}

} // namespace

int main(int argc, char** argv) {
    Session actionsSession;
    session = &actionsSession;
    const int status = RunPairedBenchmarks(argc, argv, RegisterActionBenchmarks());
    session = nullptr;
    return status;
}
