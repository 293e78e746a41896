// Opening a collection folder of 5,000 picture files in 50 folders in the category list box
// that lists graphics, as the graphics dialogs do: the collection made over the folder, its
// folders listed as the rows at the top, the first folder opened onto its 100 pictures, and the
// ten rows the list shows drawn with their icons; beside its floor, the same tree listed with
// readdir and stat, the top folder's and the opened folder's names sorted by the comparison
// the catalogue sorts by. Run it under tools/with-xvfb.sh (the icons come from the theme).

#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"

#include "Drawlib/PairedReporter.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Windows/Windows.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 50;
constexpr int kPicturesPerFolder = 100;
constexpr SInt16 kWidth = 220, kHeight = 160;

// A 1 by 1 PNG picture.
const std::string
    kPNG("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00"
         "\x90\x77\x53\xde\x00\x00\x00\x0cIDAT\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9"
         "\xfe\x92\xef\x00\x00\x00\x00IEND\xae\x42\x60\x82",
         69);

// The collection folder, made once in a temporary folder and removed at the end.
class Tree {
public:
    Tree() {
        mRoot = fs::temp_directory_path() / ("bm-category-list-" + std::to_string(getpid()));
        mFolder = mRoot / "Collection";
        char name[64];
        for (int f = 0; f < kFolders; ++f) {
            std::snprintf(name, sizeof name, "Folder %02d", f);
            const fs::path sub = mFolder / name;
            fs::create_directories(sub);
            for (int p = 0; p < kPicturesPerFolder; ++p) {
                std::snprintf(name, sizeof name, "Picture %03d.png", (p * 37) % kPicturesPerFolder);
                std::ofstream(sub / name, std::ios::binary) << kPNG;
            }
        }
    }
    ~Tree() {
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }
    const fs::path& Folder() const { return mFolder; }
    // The folder as the catalogue is given one: a colon path from the volume's name.
    HORef<MFileSpec> Spec() const {
        std::string colon = "Computer";
        for (const fs::path& part : mFolder.relative_path())
            colon += ":" + part.string();
        return HORef<MFileSpec>(new MFileSpec(colon.c_str()));
    }

private:
    fs::path mRoot, mFolder;
};

Tree& TheTree() {
    static Tree tree;
    return tree;
}

// A category with nothing in it, shown between runs so the list lets go of the collection.
class Nothing : public SCollectionCategory {
public:
    Nothing() : SCollectionCategory(false) {}
    unsigned char* GetDescriptor(unsigned char* out) const override {
        out[0] = 0;
        return out;
    }
    void LoadSubNodes() override { SetLoaded(true); }
};

// The display, the application's resources and a window holding a list of 10 rows that lists
// graphics.
struct ListWindow {
    ListWindow() {
        if (!WindowsOpenDisplay()) std::abort();
        OSErr err = noErr;
        if (MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err) ==
            -1)
            std::abort();
        const Rect bounds{40, 40, SInt16(40 + kHeight), SInt16(40 + kWidth)};
        const Str255 title{5, 'B', 'e', 'n', 'c', 'h'};
        window = std::make_unique<LWindow>(nullptr, bounds, title, 0, 0);
        LHandleStream stream;
        stream << SInt32('List') << kWidth << kHeight << true << true << UInt8(0) << UInt8(0)
               << UInt8(0) << UInt8(0) << SInt32(0) << SInt32(0) << SInt32(0) << SInt32(-1);
        stream << SInt32(kWidth) << SInt32(kHeight) << SInt32(0) << SInt32(0) << SInt32(1)
               << SInt32(16) << SInt16(0);
        stream << SInt32(0) << SInt32(0) << SInt32(16) << SInt32(50);
        stream << SInt16(40) << SInt16(16) << UInt8(1) << UInt8(0) << SInt32(0) << SInt32(0)
               << SInt16(0) << SInt16(0) << SInt16(16) << SInt16(12) << UInt8(1);
        stream.SetMarker(0, streamFrom_Start);
        LPane::SetDefaultView(window.get());
        list = new SCategoryListBox(&stream);
        LPane::SetDefaultView(nullptr);
        window->Show();
    }
    Nothing nothing;                 // outlives the list that shows it last
    std::unique_ptr<LWindow> window; // owns the list
    SCategoryListBox* list = nullptr;
};

void OpenCollection(benchmark::State& state) {
    const Tree& tree = TheTree();
    ListWindow shown;
    TableIndexT rows = 0, cols = 0;
    for (auto _ : state) {
        auto collection = std::make_unique<SBMFolderGraphicCollection>(false, tree.Spec(), true);
        shown.list->SetCategory(collection->GetCategoryView());
        shown.list->ExpandRow(1);
        shown.window->UpdatePort();
        shown.list->GetWideOpenTableSize(rows, cols);
        state.PauseTiming();
        shown.list->SetCategory(&shown.nothing);
        collection.reset();
        state.ResumeTiming();
    }
    if (rows != kFolders + kPicturesPerFolder) state.SkipWithError("the rows are not all there");
    state.counters["rows"] = double(rows);
}

// A file name as a length-byte string (the tree's names are ASCII).
struct Name {
    unsigned char bytes[256];
    explicit Name(const char* text) {
        bytes[0] = UInt8(std::min<size_t>(std::strlen(text), 255));
        std::memcpy(bytes + 1, text, bytes[0]);
    }
};

// The names of a folder's visible entries, each stated, sorted as the catalogue sorts.
std::vector<Name> ListFolder(const fs::path& folder) {
    std::vector<Name> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) std::abort();
    std::string path = folder.string() + "/";
    const size_t base = path.size();
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        path.resize(base);
        path += entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) std::abort();
        if (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) {
        return RelString(a.bytes, b.bytes, false, true) < 0;
    });
    return names;
}

void ReaddirStat(benchmark::State& state) {
    const Tree& tree = TheTree();
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<Name> top = ListFolder(tree.Folder());
        const std::string first(reinterpret_cast<const char*>(top.front().bytes + 1),
                                top.front().bytes[0]);
        const std::vector<Name> opened = ListFolder(tree.Folder() / first);
        rows = top.size() + opened.size();
        benchmark::DoNotOptimize(rows);
    }
    if (rows != size_t(kFolders + kPicturesPerFolder))
        state.SkipWithError("the rows are not all there");
}

BENCHMARK(OpenCollection)->Name("CategoryList/open")->Unit(benchmark::kMillisecond);
BENCHMARK(ReaddirStat)->Name("CategoryList/readdir")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPairedBenchmarks(
        argc, argv,
        {{"Opening the collection in the list over listing it with readdir and stat",
          "CategoryList/open", "CategoryList/readdir"}});
}
