#include "Platform/CoreFoundation/Bundles/CFURL.h"

#include "Platform/CoreFoundation/CFObject.h"

#include <cstring>

struct OpaqueCFURL : CFObject {
    std::string path; // without a trailing separator, except the root "/"
    bool directory = false;
};

namespace {

CFURLRef Make(std::string path, bool directory) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    auto* made = new OpaqueCFURL;
    made->path = std::move(path);
    made->directory = directory;
    return made;
}

} // namespace

CFURLRef CFURLCreateFromFileSystemPath(CFAllocatorRef, const std::string& path,
                                       Boolean isDirectory) {
    if (path.empty()) return nullptr;
    return Make(path, isDirectory);
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url,
                                               CFStringRef pathComponent, Boolean isDirectory) {
    if (url == nullptr || pathComponent == nullptr) return nullptr;
    const std::string name = CFStringToUTF8(pathComponent);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return nullptr;
    return Make(url->path == "/" ? "/" + name : url->path + "/" + name, isDirectory);
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean, UInt8* buffer, CFIndex maxBufLen) {
    if (url == nullptr || buffer == nullptr || CFIndex(url->path.size()) >= maxBufLen) return false;
    std::memcpy(buffer, url->path.c_str(), url->path.size() + 1);
    return true;
}

Boolean CFURLHasDirectoryPath(CFURLRef url) {
    return url != nullptr && url->directory;
}

std::string CFURLToPath(CFURLRef url) {
    return url != nullptr ? url->path : std::string();
}
