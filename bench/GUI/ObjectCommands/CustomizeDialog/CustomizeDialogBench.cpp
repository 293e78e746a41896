// The Customize dialog on a symbol site in a window on the display: opening it, from the
// constructor to the window's first complete draw, and one effect change's preview refresh
// (SetEffectCode and the redraw it asks for), each beside drawing the same site once through
// its site preview attachment in a pane of the preview's size.

#include "Drawlib/PairedReporter.h"

#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/ObjectCommands/ColorLists/SLayersListBox.h"
#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/CustomizeDialog/SCustomizeDialog.h"
#include "GUI/ObjectCommands/EffectCommands/SEffectsListBox.h"
#include "GUI/ObjectCommands/EffectSpec/SSiteMenuData.h"
#include "GUI/ObjectCommands/SColorRegistry.h"
#include "GUI/ObjectCommands/SEffectRegistry.h"
#include "GUI/ObjectCommands/SShapeRegistry.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Windows/WindowTestSupport.h"

#include "GUI/Panes/ResourceGallery/SPreviewPane.h"
#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"

#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr ResIDT kLayoutID = 10700;
constexpr PaneIDT kPreviewID = SCustomizeDialog::pane_Preview;

// Points at the commander on main's stack, so it is good only while main runs. The dialogs and the
// plain window of SitePreview are all given it as their commander.
LCommander* top = nullptr;
// The one master site. The benchmarks build their own sites from it and do not edit it, and main
// lets go of it before the resource file is closed rather than leaving it to static destruction.
HORef<SSite> symbol = nullptr;
// Filled by ChooseEffects. The two codes differ whenever the benchmarks run, since main stops if
// no second one is found.
UInt16 effects[2] = {0, 0};
UInt8 customColors[kSiteColorCount] = {};
SInt16 customClass = 0;
SMergeInfo merge;

// How many pixels of the window's port in the rectangle are not white, so that a run that
// draws nothing is told.
int Inked(LWindow& window, const Rect& rect) {
    // The right and bottom edges are left out, so a rectangle of 10 by 10 reads 100 pixels. Each
    // pixel is a separate PixelAt call, which is why the callers count outside the timed stretch.
    int inked = 0;
    for (SInt16 v = rect.top; v < rect.bottom; ++v)
        for (SInt16 h = rect.left; h < rect.right; ++h)
            inked += WindowTestSupport::PixelAt(window.GetMacWindow(), h, v) != 0xFFFFFF;
    return inked;
}

// The classes of the dialog's layout.
void RegisterDialogClasses() {
    // The layout names its panes by class, so this must run before OpenDialog first builds a
    // dialog from it.
    PaneClasses::RegisterClasses();
    UControlRegistry::RegisterClasses();
    TRegistrar<LDialogBox>::Register();
    TRegistrar<LView>::Register();
    TRegistrar<LStdButton>::Register();
    TRegistrar<LMultiPanelView>::Register();
    TRegistrar<SPreviewPane>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<LStdCheckBox>::Register();
    TRegistrar<LStdRadioButton>::Register();
    TRegistrar<SResourceGallery>::Register();
    TRegistrar<SEffectsListBox>::Register();
    TRegistrar<SLayersListBox>::Register();
    TRegistrar<SPaletteListBox>::Register();
}

std::unique_ptr<SCustomizeDialog> OpenDialog() {
    // The dialog gets a new site built from the symbol, not the symbol itself, so that effects set
    // in one dialog do not become the start of the next.
    HORef<SSite> copy = new SSite(*symbol, false);
    return std::make_unique<SCustomizeDialog>(kLayoutID, top, copy, HORef<MCMProfileRef>(nullptr),
                                              customColors, customClass, merge, 0);
}

void DialogOpen(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<SCustomizeDialog> dialog = OpenDialog();
        LWindow* window = dialog->GetDialog();
        window->Show();
        // No event loop runs here, so the window has to be told to draw. This call ends the timed
        // stretch that began with the constructor.
        window->UpdatePort();
        state.PauseTiming();
        Rect all{};
        window->CalcPortFrameRect(all);
        state.counters["inked"] = Inked(*window, all);
        // Destroyed by hand while the timer is paused. Left to the end of the loop body, the
        // dialog would be torn down after ResumeTiming and its destruction counted as part of
        // opening.
        dialog.reset();
        state.ResumeTiming();
    }
}

void EffectRefresh(benchmark::State& state) {
    // One dialog serves all the iterations, and its first draw is done before the loop, so only
    // the later refreshes are timed.
    std::unique_ptr<SCustomizeDialog> dialog = OpenDialog();
    LWindow* window = dialog->GetDialog();
    window->Show();
    window->UpdatePort();
    int turn = 0;
    for (auto _ : state) {
        // The turn is raised before it is used, so the first pass sets effects[1], the second
        // effects[0], and so on. As effects[0] is the symbol's own code, even the first pass is a
        // real change.
        dialog->SetEffectCode(effects[++turn % 2]);
        window->UpdatePort();
    }
}

// A window holding one pane of the preview's size that draws the site through its preview
// attachment.
void SitePreview(benchmark::State& state) {
    // This dialog is opened only to read where its preview pane lies, and is closed before the
    // measured window is made.
    std::unique_ptr<SCustomizeDialog> dialog = OpenDialog();
    Rect frame{};
    dialog->FindPaneByID(kPreviewID)->CalcPortFrameRect(frame);
    dialog.reset();
    // The pane keeps its place from the dialog, and the window reaches 12 pixels past its right
    // and bottom edges. With a frame of top 20, left 10, bottom 120 and right 160, the bounds are
    // {100, 100, 232, 272}, a window 172 wide and 132 high around a pane of 150 by 100.
    const Rect bounds{100, 100, SInt16(100 + frame.bottom + 12), SInt16(100 + frame.right + 12)};
    std::unique_ptr<LWindow> window(
        new LWindow(top, bounds, nullptr, documentProc, windAttr_Enabled | windAttr_EraseOnUpdate));
    // A pane made with kEnclosingSuperView goes into the default view, so the window must be set
    // before the pane is built. It is cleared again straight after, so that no later pane lands in
    // this window.
    LPane::SetDefaultView(window.get());
    auto* pane = new LPane(SPaneInfo{kPreviewID,
                                     SInt16(frame.right - frame.left),
                                     SInt16(frame.bottom - frame.top),
                                     true,
                                     true,
                                     {},
                                     frame.left,
                                     frame.top,
                                     0,
                                     kEnclosingSuperView});
    LPane::SetDefaultView(nullptr);
    HORef<SSite> site = new SSite(*symbol, false);
    // The dialog's own preview options, so that both sides of the comparison draw the site with
    // the same ones.
    UInt16 mask = SCustomizeDialog::kPreviewOptions;
    Handle text = nullptr;
    new SSitePreviewAttachment(pane, site, nullptr, merge.GetFieldNames(), true, mask, 0, text, 0);
    window->Show();
    window->UpdatePort();
    // Counted once, after the untimed first draw, and only over the pane's frame.
    state.counters["inked"] = Inked(*window, frame);
    for (auto _ : state) {
        // Refresh only marks the pane as needing a draw, and UpdatePort does the drawing. Without
        // the mark there would be nothing to redraw and the loop would time an empty update.
        pane->Refresh();
        window->UpdatePort();
    }
}

std::vector<PairedReporter::Pair> RegisterCustomizeBenchmarks() {
    benchmark::RegisterBenchmark("Customize/open-to-first-draw", DialogOpen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Customize/effect-refresh", EffectRefresh)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Customize/site-preview-draw", SitePreview)
        ->Unit(benchmark::kMillisecond);
    // Each pair finds its benchmarks by name, so these strings must match the registered ones
    // exactly. The site preview is the floor of both pairs.
    return {{"opening the dialog: over the site drawn once in its preview pane",
             "Customize/open-to-first-draw", "Customize/site-preview-draw"},
            {"an effect change's refresh: over the site drawn once in its preview pane",
             "Customize/effect-refresh", "Customize/site-preview-draw"}};
}

// Two effects the symbol can take, its own first.
bool ChooseEffects() {
    // Takes the first menu entry that is available and is not the symbol's own effect. If the own
    // code were 3 and the entries were unavailable, 3 and 7, the pair would be 3 and 7.
    const SSiteMenuData data(*symbol);
    effects[0] = symbol->EffectCode();
    for (SInt16 entry = 0; entry < data.Size(); ++entry)
        if (data[entry].code != SSiteMenuData::kUnavailable && data[entry].code != effects[0]) {
            effects[1] = data[entry].code;
            return true;
        }
    return false;
}

} // namespace

// The order of the setup matters: the resource file is opened first because the menu bar and menus
// are read from it, and the symbol must exist before ChooseEffects looks at it.
int main(int argc, char** argv) {
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err) ==
        -1) {
        std::fprintf(stderr, "%s: cannot open %s (%d)\n", argv[0], BM_RESOURCE_FILE, err);
        return 1;
    }
    SVexLib library;
    auto* bar = new LMenuBar(128);
    for (ResIDT menu : {140, 142, 143})
        bar->InstallMenu(new LMenu(menu), hierMenu);
    SColorRegistry colors(140);
    SEffectRegistry effectRegistry(142);
    SShapeRegistry shapes(143);
    RegisterDialogClasses();
    LCommander commander(nullptr);
    top = &commander;
    LCommander::SwitchTarget(top);
    // A symbol of the library's own shape: the program's folder holds no symbol graphics.
    symbol = new SSite(kSymbolSite, 0, {0, 0}, 1200, 1200, 1, nullptr);
    // A zero in the first byte makes the name empty, whatever bytes follow it.
    symbol->GetSite().kind.miscGraphicName[0] = 0;
    if (!ChooseEffects()) {
        std::fprintf(stderr, "%s: the symbol takes no second effect\n", argv[0]);
        return 1;
    }
    const int status = RunPairedBenchmarks(argc, argv, RegisterCustomizeBenchmarks());
    symbol = nullptr;
    // The target is cleared while the commander still exists, as it is a local that goes when main
    // returns.
    LCommander::SwitchTarget(nullptr);
    delete LMenuBar::GetCurrentMenuBar();
    MacResources::CloseAll();
    return status;
}
