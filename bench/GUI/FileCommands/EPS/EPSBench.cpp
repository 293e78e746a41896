// EPS pictures: each fixture of the tests drawn by the EPS drawer into a 32-bit world of 600 by
// 600 and of 2400 by 2400 pixels, filling it, beside the gs program rendering the same prologue
// into a page of that size (pngalpha); and measured as an import does, beside gs's bbox device
// on the same file. An empty file run by gs alone gives what one process start costs.
#include "Drawlib/PairedReporter.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_typegraphic.h"
#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "GUI/FileCommands/EPS/EPSText.h"
#include "GUI/FileCommands/EPS/SEps.h"
#include "GUI/MacVantrel/psi_driver.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/PostScript/PSKit.h"
#include "Platform/Processes/ChildProcess.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fixture's index here is the first benchmark argument, and main builds its pair names from the
// same indices: "/2/600" is ring.eps at 600 pixels.
const char* const kFixtures[] = {"boxed.eps", "atend.eps", "ring.eps", "text.eps", "unboxed.eps"};
const fs::path kData = fs::path(BM_EPS_FIXTURES);

// The file must already exist, since an FSRef can be made only for an existing item; a failure of
// either call ends the benchmark.
MFileSpec SpecOf(const fs::path& path) {
    FSRef ref;
    FSSpec spec{};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        std::abort();
    return MFileSpec(spec);
}

struct Session {
    fs::path folder;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        QL_PSI_Init_Screen(nullptr);
        // mkdtemp writes the folder's final name over the X's, so this has to be a writable array.
        char name[] = "/tmp/bm-eps-bench-XXXXXX";
        if (::mkdtemp(name) == nullptr) std::abort();
        folder = name;
        for (const char* fixture : kFixtures)
            fs::copy_file(kData / fixture, folder / fixture);
        // The temporary stream creates the file although nothing is written to it; ProcessStart
        // hands it to gs.
        std::ofstream(folder / "empty.ps").flush();
    }
    ~Session() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Set up on the first call and shared by the benchmarks after it; the static's destructor removes
// the folder when the program exits.
Session& TheSession() {
    static Session session;
    return session;
}

// Puts the shared switches ahead of the caller's arguments, so a file name given last stays last.
// The child sees only the PATH set here and has a limit of 60 seconds.
ChildRun Ghostscript(std::vector<std::string> arguments) {
    ChildRun run;
    run.arguments = {"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dQUIET"};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.environment = {"PATH=/usr/bin:/bin"};
    run.timeLimitMilliseconds = 60000;
    return run;
}

// The fixture's memento and a placement filling a square world of the size.
struct Picture {
    std::vector<char> memento;
    Typegraphic record{};
    fs::path path;

    Picture(const char* fixture, SInt16 size) {
        path = TheSession().folder / fixture;
        SEps eps(SpecOf(path), 0, 200, nullptr);
        Handle h = eps.MakeMemento();
        // Copies the first 100 bytes out of the handle before it is disposed, so the handle must
        // hold at least that many; Reset gives the same 100 as graphicSize.
        memento.assign(*h, *h + 100);
        DisposeHandle(h);
        Reset(size);
    }
    // Rebuilds the placement and the data fields of the record. graphicData points into this
    // object's own memento, so the memento must be filled first, and a copied Picture would still
    // point at the original's bytes until it is Reset.
    void Reset(SInt16 size) {
        BuildRectanglePlacement(&record.placement, Rect{0, 0, size, size}, 4096);
        record.graphicData = memento.data();
        record.graphicSize = 100;
        record.doLevel = -1;
    }
};

void Draw(benchmark::State& state) {
    const char* fixture = kFixtures[state.range(0)];
    const auto size = SInt16(state.range(1));
    Picture picture(fixture, size);
    const Rect bounds{0, 0, size, size};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr) std::abort();
    for (auto _ : state) {
        // Each pass starts from a freshly set record, so nothing a draw may leave in these fields
        // reaches the next one.
        picture.Reset(size);
        SetGWorld(world, nullptr);
        CGContextRef context = nullptr;
        QDBeginCGContext(world, &context);
        ScreenDeviceFlags flags = {0, 0, 0, 32};
        InitDrawDevice(kScreenDevice, &flags);
        // The globals are set for this pass only. They are cleared once the context has ended, so
        // neither keeps pointing at a finished context or, after the loop, at the disposed world.
        theContext = context;
        thePort = world;
        if (DrawEPSGraphic(&picture.record, nullptr, nullptr) != 0) std::abort();
        FinisDrawDevice();
        QDEndCGContext(world, &context);
        theContext = nullptr;
        thePort = nullptr;
    }
    DisposeGWorld(world);
    state.SetLabel(fixture);
}

// Builds the program file and the argument list before the loop, so the timed part is one whole gs
// run per pass, process start included. The Picture serves only for its memento and placement;
// DrawEPSGraphic is not called.
void GhostscriptRender(benchmark::State& state) {
    const char* fixture = kFixtures[state.range(0)];
    const auto size = SInt16(state.range(1));
    Picture picture(fixture, size);
    const auto& m = *reinterpret_cast<const EPSMementoHeaderT*>(picture.memento.data());
    EPSPrologueNumbers numbers;
    const MRect observed = EPSMemento::ObservedBounds(m);
    const MRect declared = EPSMemento::PSBounds(m);
    if (!ComputeEpsPrologue(picture.record.placement, observed, declared, observed, declared,
                            numbers))
        std::abort();
    const fs::path program = TheSession().folder / (std::string(fixture) + ".render.ps");
    // Shifts the page vertically by the difference between its side and kPSPageHeight, 600 -
    // kPSPageHeight for the small size. The temporary stream closes at the end of this statement,
    // so the program is complete on disk before gs reads it.
    std::ofstream(program) << "0 " << size - kPSPageHeight << " translate gsave "
                           << DrawPrologue(numbers, picture.path.c_str()) << "\n";
    // At 72 dots per inch a point is one pixel, so -g600x600 is a page of 600 by 600 points. Under
    // -dSAFER a program may not open arbitrary files, so the fixture whose path went into the
    // prologue is permitted by name.
    const ChildRun run = Ghostscript({"-sDEVICE=pngalpha", "-r72",
                                      "-g" + std::to_string(size) + "x" + std::to_string(size),
                                      "--permit-file-read=" + picture.path.string(),
                                      "-sOutputFile=/dev/null", program.string()});
    for (auto _ : state)
        if (!RunChild(run).exited) std::abort();
    state.SetLabel(fixture);
}

void Measure(benchmark::State& state) {
    const char* fixture = kFixtures[state.range(0)];
    const std::string path = (TheSession().folder / fixture).string();
    EPSMementoHeaderT memento{};
    // One SEps without data and one memento serve all passes, so the loop times ParseForBounds
    // alone, which is given the path each time.
    SEps eps(static_cast<char*>(nullptr), size_t(0), nullptr, nullptr);
    for (auto _ : state)
        eps.ParseForBounds(path.c_str(), &memento, 0);
    state.SetLabel(fixture);
}

void GhostscriptBBox(benchmark::State& state) {
    const char* fixture = kFixtures[state.range(0)];
    ChildRun run = Ghostscript({"-sDEVICE=bbox", (TheSession().folder / fixture).string()});
    // The bbox device prints its bounding box to standard error, so that stream is joined to the
    // output.
    run.errorToOutput = true;
    for (auto _ : state)
        if (!RunChild(run).exited) std::abort();
    state.SetLabel(fixture);
}

void ProcessStart(benchmark::State& state) {
    const ChildRun run =
        Ghostscript({"-sDEVICE=nullpage", (TheSession().folder / "empty.ps").string()});
    for (auto _ : state)
        if (!RunChild(run).exited) std::abort();
}

// Registers one run per fixture, or one per fixture and size: five runs unsized, ten sized. The
// sizes must match those in main, which names its pairs after them.
void Fixtures(benchmark::internal::Benchmark* b, bool sized) {
    for (int i = 0; i < int(std::size(kFixtures)); ++i) {
        if (!sized) {
            b->Args({i});
            continue;
        }
        for (int size : {600, 2400})
            b->Args({i, size});
    }
    b->Unit(benchmark::kMillisecond);
}

// Each benchmark registers itself under this name before main runs, and the library appends the
// arguments after slashes, as in "EPS/draw/0/600".
BENCHMARK(Draw)->Name("EPS/draw")->Apply([](auto* b) { Fixtures(b, true); });
BENCHMARK(GhostscriptRender)->Name("EPS/gs_pngalpha")->Apply([](auto* b) { Fixtures(b, true); });
BENCHMARK(Measure)->Name("EPS/measure")->Apply([](auto* b) { Fixtures(b, false); });
BENCHMARK(GhostscriptBBox)->Name("EPS/gs_bbox")->Apply([](auto* b) { Fixtures(b, false); });
BENCHMARK(ProcessStart)->Name("EPS/gs_empty")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::vector<PairedReporter::Pair> pairs;
    for (int i = 0; i < int(std::size(kFixtures)); ++i) {
        const std::string fixture = kFixtures[i];
        for (int size : {600, 2400}) {
            // Spells the suffix as the library does, fixture index first and then size; a
            // different order or separator would name runs that do not exist.
            std::string args = "/";
            args += std::to_string(i);
            args += "/";
            args += std::to_string(size);
            pairs.push_back({"Drawing " + fixture + " at " + std::to_string(size) + " over gs",
                             "EPS/draw" + args, "EPS/gs_pngalpha" + args});
        }
        // Measuring has no size, so its names end with the fixture index alone. EPS/gs_empty is in
        // no pair.
        pairs.push_back({"Measuring " + fixture + " over gs's bbox device",
                         "EPS/measure/" + std::to_string(i), "EPS/gs_bbox/" + std::to_string(i)});
    }
    return RunPairedBenchmarks(argc, argv, pairs);
}
