// The page drawer of a five-page project in a window on the display: the drawer's redraw
// after a canvas redraw (UpdateBrowser, then every row drawn as GTK draws it, each row's
// thumbnail made at the panel's own size and drawn scaled into the row), beside the same five
// panels' thumbnails made by BuildCGThumbnail at the rows' size and drawn onto a Cairo image
// surface straight away: the same work without the drawer.

#include "DrawerRows.h"
#include "GUI/Document/CanvasSession.h"

#include "Drawlib/PairedReporter.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/FileCommands/PageDrawer/PageDrawerInstall.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Quartz/CGContextCairo.h"
#include "Platform/Windows/WindowsGtk.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kPages = 5;
// The thumbnail's longer side in a row: the row's height less the frame's insets.
constexpr SInt16 kThumbnailSide = 110 - 6;
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

CanvasSession* session = nullptr;
SQuilloryDoc* document = nullptr;
cairo_surface_t* rowSurface = nullptr;

void RegisterLayoutClasses() {
    TRegistrar<LWindow>::Register();
    TRegistrar<SDocumentWindow>::Register();
    TRegistrar<LScrollerView>::Register();
    TRegistrar<LScrollerView>::Register(FourCC("rscr"));
    TRegistrar<LPane>::Register();
    TRegistrar<LCaption>::Register();
    TRegistrar<SGWorldView>::Register();
    TRegistrar<SQuilloryBackingStore>::Register();
    TRegistrar<SQuilloryPane>::Register();
}

// A multi-page project of five pages, each the reference panel.
HORef<SQuilloryModel> FivePages() {
    HORef<SQuilloryModel> model =
        new SQuilloryModel(sScrapbook.GetPanelType(0, 0), "DejaVu Sans", &sScrapbook, 0);
    while (model->FaceCount() < kPages)
        model->InsertPanel(model->FaceCount() - 1u);
    for (UInt32 page = 0; page < kPages; ++page)
        model->SetPanel(page, session->NewCardFront());
    return model;
}

void DrawerRedraw(benchmark::State& state) {
    if (DrawerRows::Count(*document) != kPages) {
        state.SkipWithError("the project has no drawer of its pages");
        return;
    }
    for (auto _ : state)
        DrawerRows::Redraw(*document, rowSurface);
}

void ThumbnailsOnCairo(benchmark::State& state) {
    HORef<SQuilloryModel> model = document->GetPane()->Model();
    for (auto _ : state) {
        for (const HORef<SPanel>& panel : model->Panels()) {
            const CGImageAutoRef image = SPanelPreviewAttachment::BuildCGThumbnail(
                kThumbnailSide, panel, nullptr, 32, &kWhite);
            CGContextRef context = CGContextCreateForCairoSurface(rowSurface, DrawerRows::Height());
            const CGFloat width = CGFloat(CGImageGetWidth(image.Get()));
            const CGFloat height = CGFloat(CGImageGetHeight(image.Get()));
            CGContextDrawImage(context, CGRectMake(10, 3, width, height), image.Get());
            CGContextRelease(context);
        }
        cairo_surface_flush(rowSurface);
    }
}

std::vector<PairedReporter::Pair> RegisterDrawerBenchmarks() {
    benchmark::RegisterBenchmark("PageDrawer/redraw", DrawerRedraw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PageDrawer/thumbnails-on-cairo", ThumbnailsOnCairo)
        ->Unit(benchmark::kMillisecond);
    return {{"Five pages' drawer after a canvas redraw: over their thumbnails drawn on Cairo",
             "PageDrawer/redraw", "PageDrawer/thumbnails-on-cairo"}};
}

} // namespace

int main(int argc, char** argv) {
    if (!WindowsOpenDisplay()) {
        std::fprintf(stderr, "%s: no display (run it under tools/with-xvfb.sh)\n", argv[0]);
        return 1;
    }
    CanvasSession canvasSession;
    session = &canvasSession;
    RegisterLayoutClasses();
    DrawerRows::UseInterfaceFolder(BM_INTERFACE_DIR);
    PageDrawers::Install();
    SModelTypeRegistry::TheRegistry()->SetDefaultType(&sScrapbook);
    rowSurface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, DrawerRows::Width(), DrawerRows::Height());
    document = new SQuilloryDoc(session->Application(), FivePages(), true, false);
    if (!DrawerRows::WaitShown(*document))
        std::fprintf(stderr, "%s: the drawer's rows were not shown\n", argv[0]);
    const int status = RunPairedBenchmarks(argc, argv, RegisterDrawerBenchmarks());
    delete document;
    cairo_surface_destroy(rowSurface);
    PageDrawers::Remove();
    session = nullptr;
    return status;
}
