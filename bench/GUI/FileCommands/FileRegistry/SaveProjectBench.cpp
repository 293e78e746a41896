// Saving a project: the yearly calendar of twelve months with 40 sites a month saved over its
// file through the file registry, as the Save command does (the stream formatted, the container
// built with whatever the registry puts in it, the temporary file made, written and synced, the
// resource fork carried over, the exchange and the old file deleted), beside the floor of a safe
// save: the same container bytes written to a new file beside the target with write, fsync and
// rename over it. The thumbnails the save draws, scales and compresses are measured on their
// own beside libjpeg encoding the same three images' pixels directly.

#include "Drawlib/PairedReporter.h"
#include "GUI/Sites/CalendarYearSites.h"
#include "JpegFloor.h"

#include "GUI/FileCommands/FileRegistry/EntryThumbnails.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/Serialization/SVexResourceModelData.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_state.h"

#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Resources/ResourceFork.h"
#include "Toolbox/MFileSpec.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The application's resources open (the drawing library reads its palette from them) and the
// library's session, for the thumbnails.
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

// The calendar, its file and the registry, set up once: the file is made by a first save, and
// the temporary items folder lies in the benchmark's own folder, on the target's file system.
class CalendarSave {
public:
    CalendarSave() {
        char folder[] = "/tmp/bm-save-project-XXXXXX";
        if (::mkdtemp(folder) == nullptr) std::abort();
        mFolder = folder;
        ::setenv("XDG_CACHE_HOME", (mFolder / "cache").c_str(), 1);
        RegisterModelTypes();
        // As start-up does: a file of the type's extension needs no sidecar for its type.
        Files::SetExtensionFileType(sCalendar.GetFileExtension(), sCalendar.GetFileType(),
                                    MFileSpec::sDefaultCreator);
        mModel =
            std::make_unique<SQuilloryModel>(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        SiteList sites;
        for (int month = 0; month < CalendarYearSites::kMonths; ++month)
            CalendarYearSites::AddMonth(sites, month);
        mModel->SetPanel(0, new SPanel(mModel->GetPanel(0)->GetPanel(), sites));
        mPath = mFolder / (std::string("Year.") + sCalendar.GetFileExtension());
        std::string colon = "Computer";
        for (char c : mPath.string())
            colon += c == '/' ? ':' : c;
        mSpec = std::make_unique<MFileSpec>(colon.c_str());
        Save();
        std::ifstream saved(mPath, std::ios::binary);
        mBytes.assign(std::istreambuf_iterator<char>(saved), {});
        if (mBytes.empty()) std::abort();
        // The images the save compresses: the first panel drawn once, scaled to each level.
        SVexResourceModelData entry;
        StoreThumbnails(entry, *mModel);
        if (entry.ExtraData().Count() != 3) std::abort();
        for (SInt32 side : {512, 256, 128})
            mThumbnails.push_back(PixelsOf(entry.GetCGThumbnail(side)));
    }
    ~CalendarSave() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }

    void Save() { mRegistry.PutDocument(*mSpec, *mModel); }

    // The floor: the bytes the registry wrote, through a new file renamed over the old.
    void WriteSyncRename() const {
        std::string temporary = mPath.string() + ".XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0) std::abort();
        for (std::size_t done = 0; done < mBytes.size();) {
            const ssize_t n = ::write(fd, mBytes.data() + done, mBytes.size() - done);
            if (n <= 0) std::abort();
            done += std::size_t(n);
        }
        if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
        if (::rename(temporary.c_str(), mPath.c_str()) != 0) std::abort();
    }

    // The save's thumbnail step alone: drawn, scaled and compressed into an entry.
    void Thumbnails() {
        SVexResourceModelData entry;
        StoreThumbnails(entry, *mModel);
        benchmark::DoNotOptimize(entry.ExtraData().Count());
    }

    // The floor of that step's compression: libjpeg encoding the three images' pixels at the
    // quality the save asks for.
    std::size_t EncodeThumbnailPixels() const {
        std::size_t total = 0;
        for (const Image& image : mThumbnails)
            total += EncodeJPEG(image.pixels.data(), image.width, image.height);
        return total;
    }

    std::size_t Bytes() const { return mBytes.size(); }

private:
    struct Image {
        std::size_t width = 0, height = 0;
        std::vector<UInt8> pixels; // 32-bit host-order pixels, as the images hold them
    };

    static Image PixelsOf(CGImageRef stored) {
        if (stored == nullptr) std::abort();
        Image image{CGImageGetWidth(stored), CGImageGetHeight(stored), {}};
        image.pixels.resize(image.width * image.height * 4);
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        CGContextRef context = CGBitmapContextCreate(
            image.pixels.data(), image.width, image.height, 8, image.width * 4, space,
            kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
        CGContextDrawImage(context, CGRectMake(0, 0, CGFloat(image.width), CGFloat(image.height)),
                           stored);
        CGContextRelease(context);
        CGColorSpaceRelease(space);
        CGImageRelease(stored);
        return image;
    }

    DrawingSession mSession;
    SVexLib mLibrary;
    fs::path mFolder;
    fs::path mPath;
    SModelTypeRegistry mTypes;
    SFileRegistry mRegistry{1001};
    std::unique_ptr<SQuilloryModel> mModel;
    std::unique_ptr<MFileSpec> mSpec;
    std::string mBytes;
    std::vector<Image> mThumbnails;
};

CalendarSave& Calendar() {
    static CalendarSave calendar;
    return calendar;
}

void Counters(benchmark::State& state) {
    state.counters["file_bytes"] = double(Calendar().Bytes());
    state.counters["sites"] =
        double(CalendarYearSites::kMonths * CalendarYearSites::kSitesPerMonth);
}

void PutDocument(benchmark::State& state) {
    for (auto _ : state)
        Calendar().Save();
    Counters(state);
}
BENCHMARK(PutDocument)->Name("SaveCalendar/PutDocument")->Unit(benchmark::kMicrosecond);

void Floor(benchmark::State& state) {
    for (auto _ : state)
        Calendar().WriteSyncRename();
    Counters(state);
}
BENCHMARK(Floor)->Name("SaveCalendar/write_fsync_rename")->Unit(benchmark::kMicrosecond);

void Thumbnails(benchmark::State& state) {
    for (auto _ : state)
        Calendar().Thumbnails();
}
BENCHMARK(Thumbnails)->Name("SaveCalendar/Thumbnails")->Unit(benchmark::kMicrosecond);

void ThumbnailPixelsThroughLibjpeg(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = Calendar().EncodeThumbnailPixels();
    state.counters["jpeg_bytes"] = double(bytes);
}
BENCHMARK(ThumbnailPixelsThroughLibjpeg)
    ->Name("SaveCalendar/libjpeg_three_thumbnails")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"The calendar saved through the file registry over write, fsync "
          "and rename of the same bytes",
          "SaveCalendar/PutDocument", "SaveCalendar/write_fsync_rename"},
         {"The save's thumbnails (drawn, scaled, compressed) over libjpeg "
          "encoding the three images' pixels",
          "SaveCalendar/Thumbnails", "SaveCalendar/libjpeg_three_thumbnails"}});
}
