/*
 * Follows a chain in which each step feeds the next: the program's path gives the destination, the
 * marker there gives a line, and the line gives the file whose presence is tested.
 */
#include "GUI/Application/Installation/InstallationMarker.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace InstallationMarker {

std::string Destination(std::string_view programPath, std::string_view folderName) {
    const size_t slash = programPath.rfind('/');
    if (slash == std::string_view::npos) return {};
    std::string destination(programPath.substr(0, slash + 1));
    destination += folderName;
    return destination;
}

std::string FirstLine(std::string_view bytes) {
    // A search that finds nothing gives npos, the largest size, so it cannot win the minimum. Five
    // bytes with neither mark give 1023 here, which the next line lowers to 5.
    const size_t end = std::min({bytes.find('\n'), bytes.find('\0'), kLineBufferSize - 1});
    return std::string(bytes.substr(0, std::min(end, bytes.size())));
}

bool ReadFirstLine(const std::string& destination, std::string& line) {
    const std::string marker = destination + kMarkerName;
    std::FILE* file = std::fopen(marker.c_str(), "rb");
    if (file == nullptr) return false;
    char buffer[kLineBufferSize];
    const size_t count = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    line = FirstLine(std::string_view(buffer, count));
    return true;
}

std::string NamedFile(const std::string& destination, const std::string& line) {
    // No separator is put in: "/a/b" and the line "/c" give "/a/b/c".
    return destination + line;
}

bool NamedFileExists(const std::string& destination, const std::string& line) {
    struct stat facts {};
    return stat(NamedFile(destination, line).c_str(), &facts) == 0;
}

} // namespace InstallationMarker
