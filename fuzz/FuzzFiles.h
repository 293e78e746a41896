#pragma once
// What the fuzz targets that go through files share: a scratch path or folder of their own under
// /tmp (one per process, so parallel jobs do not meet) and the file specification of a path.

#include "Platform/Files/Files.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace FuzzFiles {

// "/tmp/bm-fuzz-<tag>-<process id>", the same path for the whole run.
inline std::string ScratchName(const char* tag) {
    return std::string("/tmp/bm-fuzz-") + tag + "-" + std::to_string(::getpid());
}

// A folder of that name, made on first use.
inline std::string ScratchFolder(const char* tag) {
    const std::string path = ScratchName(tag);
    ::mkdir(path.c_str(), 0700);
    return path;
}

inline bool SpecOf(const std::string& path, FSSpec* spec) {
    FSRef ref;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) == noErr &&
           FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr) == noErr;
}

} // namespace FuzzFiles
