#include "Platform/CoreFoundation/XML/CFXMLTree.h"

#include "Platform/CoreFoundation/XML/XMLDocumentReader.h"
#include "Platform/CoreFoundation/XML/XMLObjects.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole content of a regular file no larger than the limit; false otherwise. The file is
// opened without blocking, so a named pipe or device in its place is refused, not waited on.
bool ReadFile(const std::string& path, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = false;
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) &&
        facts.st_size <= kCFXMLTreeMaximumDataLength) {
        bytes.resize(size_t(facts.st_size));
        size_t done = 0;
        ok = true;
        while (done < bytes.size()) {
            ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) ok = false;
            if (got <= 0) break; // at 0 the file was shorter than its size said

            done += size_t(got);
        }
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

} // namespace

CFXMLTreeRef CFXMLTreeCreateFromBytes(std::string_view bytes, CFOptionFlags parseOptions,
                                      CFIndex versionOfNodes) {
    if (versionOfNodes != kCFXMLNodeCurrentVersion) return nullptr;
    return XMLDocumentReader::Read(bytes, parseOptions);
}

CFXMLTreeRef CFXMLTreeCreateWithDataFromURL(CFAllocatorRef, CFURLRef dataSource,
                                            CFOptionFlags parseOptions, CFIndex versionOfNodes) {
    if (dataSource == nullptr || versionOfNodes != kCFXMLNodeCurrentVersion) return nullptr;
    std::string bytes;
    if (!ReadFile(CFURLToPath(dataSource), bytes)) return nullptr;
    return XMLDocumentReader::Read(bytes, parseOptions);
}

CFXMLNodeRef CFXMLTreeGetNode(CFXMLTreeRef tree) {
    return tree != nullptr ? tree->node : nullptr;
}

CFIndex CFTreeGetChildCount(CFTreeRef tree) {
    return tree != nullptr ? CFIndex(tree->children.size()) : 0;
}

CFTreeRef CFTreeGetChildAtIndex(CFTreeRef tree, CFIndex index) {
    if (tree == nullptr || index < 0 || index >= CFIndex(tree->children.size())) return nullptr;
    return tree->children[size_t(index)];
}
