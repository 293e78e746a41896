// A JPEG save of the yearly calendar's face (twelve months of 40 sites each), at its natural
// size and at 2400 by 3360 pixels, in two steps: the face drawn into the exporter's world, and
// that world encoded into the file at the save's default quality (50). The encoding is measured
// beside libjpeg-turbo's cjpeg, run as a child process on the same pixels (a PPM file) at the
// same quality, writing its own file. The face is drawn with the library set up as for the panel
// tests' reference panel (the TrueType foundry over a glyph cache, DejaVu Sans the default font
// that the calendar's Times falls back to), so its text sites are drawn.

// First: the panel's graphics name a polygon that QuickDraw's headers would make ambiguous.
#include "GUI/Sites/ReferencePanel.h"

#include "Drawlib/PairedReporter.h"
#include "GUI/Sites/CalendarYearSites.h"

#include "GUI/FileCommands/ExportDrawers/SLayoutExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SJPEGExporter.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_state.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Resources/ResourceFork.h"
#include "Toolbox/MFileSpec.h"
#include "TrueTypeGlue/KeptGlyphCache.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr SInt16 kQuality = 50;
constexpr const char* kCjpegQuality = "50";

struct DrawingSession {
    DrawingSession() {
        ResetDrawlibState();
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        if (err != noErr) std::abort();
    }
    ~DrawingSession() {
        MacResources::CloseAll();
        ResetDrawlibState();
    }
};

// An exporter that lets the benchmark reach its world.
class Exporter : public SJPEGExporter {
public:
    using SJPEGExporter::SJPEGExporter;
    const LGWorld& World() const { return *mWorld; }
};

// The calendar and a folder for the files, set up once.
class CalendarFace {
public:
    CalendarFace() {
        char folder[] = "/tmp/bm-jpeg-save-XXXXXX";
        if (::mkdtemp(folder) == nullptr) std::abort();
        mFolder = folder;
        RegisterModelTypes();
        mModel =
            std::make_unique<SQuilloryModel>(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        SiteList sites;
        for (int month = 0; month < CalendarYearSites::kMonths; ++month)
            CalendarYearSites::AddMonth(sites, month);
        mModel->SetPanel(0, new SPanel(mModel->GetPanel(0)->GetPanel(), sites));
    }
    ~CalendarFace() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }

    SQuilloryModel& Model() { return *mModel; }
    fs::path Path(const std::string& name) const { return mFolder / name; }
    MFileSpec Spec(const std::string& name) const {
        std::string colon = "Computer";
        for (char c : Path(name).string())
            colon += c == '/' ? ':' : c;
        return MFileSpec(colon.c_str());
    }

private:
    DrawingSession mSession;
    SVexLib mLibrary;
    KeptGlyphCache mCache;
    reference_panel::PanelLibrary mPanelLibrary{mCache};
    SModelTypeRegistry mTypes;
    fs::path mFolder;
    std::unique_ptr<SQuilloryModel> mModel;
};

CalendarFace& Calendar() {
    static CalendarFace calendar;
    return calendar;
}

struct Size {
    const char* name;
    SInt16 width, height; // 0: natural
};

const Size kSizes[] = {{"natural", 0, 0}, {"2400x3360", 2400, 3360}};

// The exporter of a size, drawn once, with its file made and its pixels as a PPM for cjpeg.
struct Prepared {
    std::unique_ptr<SLayoutExportDrawer> drawer;
    std::unique_ptr<Exporter> exporter;
    std::string jpeg, ppm;
    SInt32 width = 0, height = 0;
};

Prepared& PreparedFor(int index) {
    static std::unique_ptr<Prepared> prepared[std::size(kSizes)];
    if (prepared[index]) return *prepared[index];
    const Size& size = kSizes[index];
    auto p = std::make_unique<Prepared>();
    p->drawer = std::make_unique<SLayoutExportDrawer>(Calendar().Model(), 32, size.width,
                                                      size.height, true);
    p->exporter = std::make_unique<Exporter>(*p->drawer, kQuality, false, false, 1, 72);
    p->jpeg = std::string(size.name) + ".jpg";
    p->ppm = std::string(size.name) + ".ppm";
    p->exporter->Save(Calendar().Spec(p->jpeg), FourCC("ogle"), FourCC("JPEG"));
    PixMapHandle pixels = GetGWorldPixMap(p->exporter->World().GetMacGWorld());
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    p->width = bounds.right - bounds.left;
    p->height = bounds.bottom - bounds.top;
    std::ofstream out(Calendar().Path(p->ppm), std::ios::binary);
    out << "P6\n" << p->width << " " << p->height << "\n255\n";
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    std::vector<char> row(size_t(p->width) * 3);
    for (SInt32 v = 0; v < p->height; ++v) {
        const auto* words =
            reinterpret_cast<const UInt32*>(base + size_t(v) * size_t(GetPixRowBytes(pixels)));
        for (SInt32 h = 0; h < p->width; ++h) {
            row[size_t(h) * 3] = char(words[h] >> 16);
            row[size_t(h) * 3 + 1] = char(words[h] >> 8);
            row[size_t(h) * 3 + 2] = char(words[h]);
        }
        out.write(row.data(), std::streamsize(row.size()));
    }
    if (!out) std::abort();
    prepared[index] = std::move(p);
    return *prepared[index];
}

void Counters(benchmark::State& state, const Prepared& p) {
    state.counters["pixels"] = double(p.width) * double(p.height);
    state.counters["jpeg_bytes"] = double(fs::file_size(Calendar().Path(p.jpeg)));
}

// Drawing the face into a new world cleared to white, as the exporter does when made.
void Draw(benchmark::State& state) {
    Prepared& p = PreparedFor(int(state.range(0)));
    static constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
    for (auto _ : state) {
        std::unique_ptr<LGWorld> world(SGWorldExporter::CreateWorld(*p.drawer, &kWhite));
        if (world == nullptr) std::abort();
        benchmark::DoNotOptimize(world.get());
    }
    Counters(state, p);
}

// Encoding the drawn world into the JPEG file.
void Encode(benchmark::State& state) {
    Prepared& p = PreparedFor(int(state.range(0)));
    const MFileSpec file = Calendar().Spec(p.jpeg);
    for (auto _ : state)
        p.exporter->Write(file);
    Counters(state, p);
}

// cjpeg on the same pixels at the same quality, its process started and waited for.
void Cjpeg(benchmark::State& state) {
    Prepared& p = PreparedFor(int(state.range(0)));
    const std::string out = Calendar().Path("cjpeg.jpg").string();
    const std::string in = Calendar().Path(p.ppm).string();
    std::vector<std::string> arguments = {"cjpeg", "-quality", kCjpegQuality, "-outfile", out, in};
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            std::abort();
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::abort();
    }
    state.counters["pixels"] = double(p.width) * double(p.height);
    state.counters["jpeg_bytes"] = double(fs::file_size(out));
}

BENCHMARK(Draw)->Name("JPEGSave/draw/natural")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Encode)->Name("JPEGSave/encode/natural")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Cjpeg)->Name("JPEGSave/cjpeg/natural")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->Name("JPEGSave/draw/2400x3360")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Encode)->Name("JPEGSave/encode/2400x3360")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cjpeg)->Name("JPEGSave/cjpeg/2400x3360")->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The runs are named with their size's index after the name given, as the library reports them.
int main(int argc, char** argv) {
    return RunPairedBenchmarks(argc, argv,
                               {{"The natural-size face's encoding over cjpeg on the same pixels",
                                 "JPEGSave/encode/natural/0", "JPEGSave/cjpeg/natural/0"},
                                {"The 2400 x 3360 face's encoding over cjpeg on the same pixels",
                                 "JPEGSave/encode/2400x3360/1", "JPEGSave/cjpeg/2400x3360/1"}});
}
