/*
 * Holds a file URL as a path and a folder flag. The creating calls end in one maker that strips
 * trailing separators, so the code that joins paths can rely on that form. No call here changes a
 * URL once it is made, and refused input gives null.
 */
#include "Platform/CoreFoundation/Bundles/CFURL.h"

#include "Platform/CoreFoundation/CFObject.h"

#include <cstring>

struct OpaqueCFURL : CFObject {
    std::string path; // without a trailing separator, except the root "/"
    bool directory = false;
};

namespace {

CFURLRef Make(std::string path, bool directory) {
    // The size test keeps the root: "/a//" becomes "/a", but "//" stops at "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    auto* made = new OpaqueCFURL;
    made->path = std::move(path);
    made->directory = directory;
    return made;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

CFURLRef CFURLCreateFromFileSystemPath(CFAllocatorRef, const std::string& path,
                                       Boolean isDirectory) {
    if (path.empty()) return nullptr;
    return Make(path, isDirectory);
}

CFURLRef CFURLCreateWithBytes(CFAllocatorRef, const UInt8* URLBytes, CFIndex length,
                              CFStringEncoding, CFURLRef baseURL) {
    if (URLBytes == nullptr || length <= 0 || baseURL != nullptr) return nullptr;
    std::string url(reinterpret_cast<const char*>(URLBytes), size_t(length));
    // Both prefixes include the slash that opens the path, so path starts with it and is never
    // empty at back() below.
    for (const char* scheme : {"file://localhost/", "file:///"}) {
        const std::string prefix(scheme);
        if (url.compare(0, prefix.size(), prefix) != 0) continue;
        std::string path = "/";
        for (size_t i = prefix.size(); i < url.size(); ++i) {
            if (url[i] != '%') {
                path += url[i];
                continue;
            }
            // The second digit is read only after a valid first one. "%41" gives 4 * 16 + 1 = 65,
            // "A"; a final "%4", "%G1" and "%00" are refused.
            const int high = i + 2 < url.size() ? HexDigit(url[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(url[i + 2]) : -1;
            if (low < 0 || (high == 0 && low == 0)) return nullptr;
            path += char(high * 16 + low);
            i += 2;
        }
        return Make(path, path.back() == '/');
    }
    return nullptr;
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url,
                                               CFStringRef pathComponent, Boolean isDirectory) {
    if (url == nullptr || pathComponent == nullptr) return nullptr;
    const std::string name = CFStringToUTF8(pathComponent);
    // An embedded NUL would cut the path short wherever it is passed on as a C string.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return nullptr;
    return Make(url->path == "/" ? "/" + name : url->path + "/" + name, isDirectory);
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean, UInt8* buffer, CFIndex maxBufLen) {
    // Equality is refused to leave room for the NUL: a 4-byte path needs a maxBufLen of at least
    // 5.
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
