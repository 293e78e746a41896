#pragma once
// The marker of an installed program: "Lastfile.txt" in the destination folder of the
// first-launch installation, whose first line names, relative to that folder, the last file
// the installation copies. The graphics are installed when that file is there.

#include <cstddef>
#include <string>
#include <string_view>

namespace InstallationMarker {

inline constexpr const char* kMarkerName = "/Lastfile.txt";
// The first line is read into a buffer of this size, its NUL included.
inline constexpr std::size_t kLineBufferSize = 1024;

// The destination: the folder that holds the program (its path up to and with the last "/")
// followed by the folder's name. Empty when the program's path has no "/".
std::string Destination(std::string_view programPath, std::string_view folderName);
// The first line of the marker's bytes: up to the first line feed or the end, at most
// kLineBufferSize - 1 bytes, cut at a NUL byte as the text it is.
std::string FirstLine(std::string_view bytes);
// Reads the first line of the marker in the destination; false when it cannot be opened.
bool ReadFirstLine(const std::string& destination, std::string& line);
// The file the first line names: the destination followed by the line.
std::string NamedFile(const std::string& destination, const std::string& line);
// Whether the file the line names is there (any kind of item).
bool NamedFileExists(const std::string& destination, const std::string& line);

} // namespace InstallationMarker
