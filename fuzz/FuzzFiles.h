#pragma once
// What the fuzz targets that go through files share: a scratch folder of the process's own in
// the temporary folder (TMPDIR), and the file specification of a path. Each input empties the
// folder when it ends, by return or by exception, so a run of any length keeps no more than one
// input's files; the folder itself goes when the process ends, and when a finding ends it (a
// broken round trip, a slow input, an exception nothing catches, a sanitizer's report).

#include "FuzzSupport.h"
#include "Platform/Files/Files.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// The sanitizers' hook for a report that ends the process; null in a build without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace FuzzFiles {

namespace Detail {

// Never destroyed: a sanitizer's report (of leaks) can come after the static objects are gone.
inline std::filesystem::path& FolderPath() {
    static auto* path = new std::filesystem::path;
    return *path;
}

inline std::terminate_handler gTerminate = nullptr;

inline void RemoveFolder() {
    std::error_code ignored;
    if (!FolderPath().empty()) std::filesystem::remove_all(FolderPath(), ignored);
}

// Makes "bm-fuzz-<tag>-<process id>" in the temporary folder and sees to its removal.
struct Folder {
    explicit Folder(const char* tag) {
        FolderPath() = std::filesystem::temp_directory_path() /
                       ("bm-fuzz-" + std::string(tag) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directory(FolderPath());
        FuzzSupport::gBeforeFinding = RemoveFolder;
        gTerminate = std::set_terminate([] {
            RemoveFolder();
            if (gTerminate != nullptr) gTerminate();
            std::abort();
        });
        if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(RemoveFolder);
    }
    ~Folder() { RemoveFolder(); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

} // namespace Detail

// The scratch folder for one input, emptied when the object goes. The folder is made on first
// use and named by the first tag; it is kept from input to input, so the files layer's catalog
// of folders does not grow with every input.
class Scratch {
public:
    explicit Scratch(const char* tag) {
        static const Detail::Folder folder(tag);
        (void)folder;
    }
    ~Scratch() {
        std::error_code ignored;
        std::vector<std::filesystem::path> items;
        for (std::filesystem::directory_iterator it(Detail::FolderPath(), ignored), end; it != end;
             it.increment(ignored))
            items.push_back(it->path());
        for (const auto& item : items)
            std::filesystem::remove_all(item, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // The path of a file of that name in the folder.
    std::string operator/(const std::string& name) const {
        return (Detail::FolderPath() / name).string();
    }
};

inline bool SpecOf(const std::string& path, FSSpec* spec) {
    FSRef ref;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) == noErr &&
           FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr) == noErr;
}

} // namespace FuzzFiles
