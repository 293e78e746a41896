// A panel of 40 graphic sites showing 4 PNG pictures (640 by 480) of a collection folder, drawn
// at 1000 by 1000 through the screen device on the session's Quartz context: redrawn with the
// registry's image cache warm, and drawn the first time (the pictures found, decoded and cached
// by the default collection); beside their floors, the 4 pictures decoded once by GdkPixbuf
// and painted 40 times at the sites' places and sizes straight through Cairo, and decoded and
// painted afresh.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/PairedReporter.h"
#include "Drawlib/QuartzScreen.h"
#include "Drawlib/v_graphic_color.h"
#include "PixbufFloor.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr SInt16 kSide = 1000;
constexpr Rect kDestination = {0, 0, kSide, kSide};
constexpr int kPictures = 4, kColumns = 8, kRows = 5;
constexpr int kPictureWidth = 640, kPictureHeight = 480;
constexpr UInt16 kRedraw = 0xFFFC, kFirstDraw = 0xFFFF;
constexpr UInt16 kPNGCategory = 246;
// A greeting card's face (8 by 10.5 inches) holds the grid.
constexpr SPanel::BlankPanelCode kCardFace = SPanel::BlankPanelCode(7008);
constexpr UInt16 kGreetingCardMask = 0x0400;
constexpr int kFaceWidth = 2048, kFaceHeight = 2688;

// The collection folder of the pictures, made in a temporary folder and removed at the end.
class Pictures {
public:
    Pictures() {
        mFolder = fs::temp_directory_path() / ("bm-graphic-cache-" + std::to_string(getpid()));
        fs::create_directories(mFolder);
        for (int i = 0; i < kPictures; ++i) {
            mFiles.push_back((mFolder / ("picture " + std::to_string(i) + ".png")).string());
            if (!PixbufFloor::WritePicture(mFiles.back(), kPictureWidth, kPictureHeight, i))
                mWritten = false;
        }
    }
    ~Pictures() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    bool Written() const { return mWritten; }
    const std::vector<std::string>& Files() const { return mFiles; }
    // The file's colon path from the volume's name, as a site refers to a file by a path key.
    static std::string ColonPath(const std::string& file) {
        std::string colon = "Computer";
        for (const fs::path& part : fs::path(file).relative_path()) {
            colon += ':';
            colon += part.string();
        }
        return colon;
    }

private:
    fs::path mFolder;
    std::vector<std::string> mFiles;
    bool mWritten = true;
};

// The registry with the default collection, and the panel of its 40 sites in a grid.
class Scene {
public:
    explicit Scene(const Pictures& pictures)
        : mRegistry(new SBMGraphicCollection(true, nullptr)),
          mPanel(new SPanel(kGreetingCardMask, kCardFace, 0x80)) {
        mPanel->SetRotangleMap(kDestination, 0, 0, 0);
        const int cellWidth = kFaceWidth / kColumns, cellHeight = kFaceHeight / kRows;
        for (int i = 0; i < kColumns * kRows; ++i) {
            const APoint centre = {
                SInt16(-kFaceWidth / 2 + cellWidth / 2 + (i % kColumns) * cellWidth),
                SInt16(-kFaceHeight / 2 + cellHeight / 2 + (i / kColumns) * cellHeight)};
            HORef<SSite> site = new SSite(kGraphicSite, 0, centre, UInt16(cellWidth - 32),
                                          UInt16((cellWidth - 32) * 3 / 4), 1, nullptr);
            site->SetMiscGraphicName(("picture " + std::to_string(i % kPictures) + ".png").c_str());
            site->SetMiscGraphicFile(
                Pictures::ColonPath(pictures.Files()[size_t(i % kPictures)]).c_str());
            site->SetMiscGraphicRefType(GraphicReferenceType(1));
            site->SetMiscGraphicCategory(kPNGCategory);
            mPanel->GetSiteList().push_back(site);
        }
    }
    ~Scene() { mPanel = nullptr; } // the sites let their images go before the registry goes

    // Every site at the level, then the panel; false when a site was not drawn from its image.
    bool Draw(UInt16 doLevel) {
        for (const HORef<SSite>& site : mPanel->GetSiteList())
            site->SetDoLevel(doLevel);
        mPanel->Draw(nullptr, 1, 0, 0, 0, 0, nullptr, nullptr);
        CGContextSynchronize(theContext);
        for (const HORef<SSite>& site : mPanel->GetSiteList())
            if (site->DoLevel() != 0 || site->GetSite().cgImage.Get() == nullptr) return false;
        return true;
    }
    // Where the sites were drawn, for the floor.
    std::vector<PixbufFloor::Place> Places() const {
        mPanel->RecalcAllSiteBounds(nullptr);
        std::vector<PixbufFloor::Place> places;
        int i = 0;
        for (const HORef<SSite>& site : mPanel->GetSiteList()) {
            // The bounds hold a pixel more on each side than the site covers.
            const Rect& r = site->Bounds();
            places.push_back({r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2,
                              i++ % kPictures});
        }
        return places;
    }

private:
    SGraphicRegistry mRegistry;
    HORef<SPanel> mPanel;
};

struct Session {
    Session() : screen(kSide) { InstallGraphicFunctions(); }
    Pictures pictures;
    QuartzScreen screen;
};

void Warm(benchmark::State& state) {
    Session session;
    if (!session.pictures.Written()) return state.SkipWithError("the pictures cannot be written");
    Scene scene(session.pictures);
    if (!scene.Draw(kFirstDraw)) return state.SkipWithError("the panel cannot be drawn");
    for (auto _ : state)
        if (!scene.Draw(kRedraw)) state.SkipWithError("a site was not drawn");
}

void Cold(benchmark::State& state) {
    Session session;
    if (!session.pictures.Written()) return state.SkipWithError("the pictures cannot be written");
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(session.pictures);
        state.ResumeTiming();
        if (!scene->Draw(kFirstDraw)) state.SkipWithError("a site was not drawn");
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

// The sites' places, from one drawing of the panel.
std::vector<PixbufFloor::Place> PlacesOfTheSites(const Pictures& pictures) {
    QuartzScreen screen(kSide);
    InstallGraphicFunctions();
    Scene scene(pictures);
    return scene.Draw(kFirstDraw) ? scene.Places() : std::vector<PixbufFloor::Place>();
}

void WarmFloor(benchmark::State& state) {
    Pictures pictures;
    const std::vector<PixbufFloor::Place> places = PlacesOfTheSites(pictures);
    if (places.empty()) return state.SkipWithError("the panel cannot be drawn");
    PixbufFloor::Painter painter(kSide);
    if (!painter.Decode(pictures.Files())) return state.SkipWithError("no pictures");
    for (auto _ : state)
        painter.Paint(places);
}

void ColdFloor(benchmark::State& state) {
    Pictures pictures;
    const std::vector<PixbufFloor::Place> places = PlacesOfTheSites(pictures);
    if (places.empty()) return state.SkipWithError("the panel cannot be drawn");
    PixbufFloor::Painter painter(kSide);
    for (auto _ : state) {
        if (!painter.Decode(pictures.Files())) state.SkipWithError("no pictures");
        painter.Paint(places);
        painter.Drop();
    }
}

BENCHMARK(Warm)->Name("PicturePanel/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(WarmFloor)->Name("PicturePanel/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(Cold)->Name("PicturePanel/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(ColdFloor)->Name("PicturePanel/pixbuf")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"40 picture sites redrawn from the image cache: panel over Cairo painting the pictures",
          "PicturePanel/warm", "PicturePanel/cairo"},
         {"40 picture sites drawn the first time: found, decoded and drawn over GdkPixbuf "
          "decoding and Cairo painting",
          "PicturePanel/cold", "PicturePanel/pixbuf"}});
}
