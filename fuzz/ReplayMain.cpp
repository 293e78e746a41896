// Runs a fuzz target's entry point over files and folders of inputs (a corpus and the
// reproducers of earlier findings), so the normal test build replays every one of them under
// the sanitizers. A crash, a sanitizer report or a broken round trip ends the run with a
// failure; it names the input first.

#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputsIn(const fs::path& where) {
    std::vector<fs::path> files;
    if (fs::is_regular_file(where)) return {where};
    for (const auto& entry : fs::recursive_directory_iterator(where))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path where = argv[i];
        if (!fs::exists(where)) {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
        for (const fs::path& file : InputsIn(where)) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            std::fprintf(stderr, "%s\n", file.c_str());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
