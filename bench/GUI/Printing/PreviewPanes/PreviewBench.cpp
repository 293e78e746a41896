// A sheet shown in the print preview: the first sheet of the printing benchmark's 30 labels
// drawn by the offscreen pane (printed through the preview printout and the label engine into
// a world at 72 dots per inch, copied into half the sheet's size with its margins shaded),
// beside the drawing library drawing the same labels straight into a world of the sheet's size
// at the places the engine gives them. Stepping to the next sheet is where a user waits in the
// preview. Run it under tools/with-xvfb.sh.

#include "GUI/Printing/LayoutEngines/LabelSheetProject.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"
#include "GUI/Printing/PrintingPane/PaneTestSupport.h"
#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/PairedReporter.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Platform/Windows/Windows.h"
#include "TrueTypeGlue/KeptGlyphCache.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The label engine over the project without a document.
class Labels : public SLabelPrinter {
public:
    Labels(SPrintSpec& spec, SQuilloryModel* model)
        : SLabelPrinter(nullptr, nullptr, &spec, nullptr, 0) {
        mModel = model;
        DecideRotation();
        DecideTileRotation();
        TakeLabelSheet();
    }
    // Where the engine puts the label of the cell.
    MRect Place(SInt16 cell) {
        STypeRect rect(0, 0, 0, 0);
        GetBestRect(rect);
        SPrintingPane::GetLayoutRect(rect);
        MRect placed;
        OffsetLabel(rect, cell, placed);
        return placed;
    }
};

// The display, the resources, the library's session with its fonts and the reference graphics,
// letter paper at 72 dots per inch, and the labels.
class Session {
public:
    Session() : mFonts(mCache) {
        if (!WindowsOpenDisplay()) std::abort();
        OpenApplicationResources();
        TRegistrar<LPlaceHolder>::Register();
        TRegistrar<SPrintout>::Register();
        TRegistrar<SPreviewPrintout>::Register();
        TRegistrar<LGrafPortView>::Register();
        PaneTest::SetPaper(spec, PaneTest::Paper{612, 792, 18, 18, 18, 18, 72});
        SPrintRegistry::SetAllTiles(1);
        labels = LabelSheetProject();
    }

    SPrintSpec spec;
    HORef<SQuilloryModel> labels = nullptr;

private:
    SVexLib mLibrary;
    KeptGlyphCache mCache;
    reference_panel::PanelLibrary mFonts;
};

Session& TheSession() {
    static Session session;
    return session;
}

// The offscreen pane in a view over a world standing in for the dialog.
void Preview(benchmark::State& state) {
    Session& session = TheSession();
    Labels engine(session.spec, session.labels);
    std::unique_ptr<SPrintout> printout(
        SPrintout::CreatePrintout(SPrintout::PPob_PreviewPrintout, session.spec));
    auto* preview = dynamic_cast<SPreviewPrintout*>(printout.get());
    auto* box = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
    if (preview == nullptr || box == nullptr) return state.SkipWithError("no preview printout");
    box->InstallOccupant(&engine);
    {
        LGWorld dialog(Rect{0, 0, 416, 326}, 32);
        dialog.BeginDrawing();
        GrafPtr port = nullptr;
        GetPort(&port);
        LGrafPortView view(port);
        auto* pane = new SOffscreenPane;
        pane->PutInside(&view);
        pane->PlaceInSuperImageAt(10, 10, false);
        pane->ResizeFrameTo(306, 396, false);
        pane->SetPrintingPane(&engine);
        pane->SetPreviewPrintout(preview);
        pane->SetPage(1);
        for (auto _ : state) {
            pane->FocusDraw();
            pane->DrawSelf();
        }
        dialog.EndDrawing();
    }
    box->RemoveOccupant();
    if (SPrintingPane::CheckException() != 0) state.SkipWithError("a label failed to draw");
}

// The same labels drawn by the library's screen device into a world of the sheet's size.
void Straight(benchmark::State& state) {
    Session& session = TheSession();
    Labels engine(session.spec, session.labels);
    std::vector<HORef<SPanel>> placed;
    for (SInt16 cell = 0; cell < 30; ++cell) {
        HORef<SPanel> copy = new SPanel(*session.labels->Panel(), false);
        copy->SetDestMap(engine.Place(cell), 0, 0);
        placed.push_back(copy);
    }
    LGWorld sheet(Rect{0, 0, 792, 612}, 32);
    sheet.BeginDrawing();
    for (auto _ : state) {
        SVexLib::Library()->InitStandardDrawDevice(1);
        for (const HORef<SPanel>& panel : placed) {
            for (const HORef<SSite>& site : *panel)
                site->SetDoLevel(0xFFFC);
            panel->Draw(nullptr, 4, 0x4180, 0, 0, 0, nullptr, nullptr);
        }
        SVexLib::Library()->CloseDrawDevice();
    }
    sheet.EndDrawing();
}

BENCHMARK(Preview)->Name("LabelsPreview/pane")->Unit(benchmark::kMillisecond);
BENCHMARK(Straight)->Name("LabelsPreview/world")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"The sheet of 30 labels previewed through the offscreen pane (printed into a world at "
          "72 dots per inch, copied and shaded) over the library drawing the labels straight "
          "into a world of the sheet's size",
          "LabelsPreview/pane", "LabelsPreview/world"}});
}
