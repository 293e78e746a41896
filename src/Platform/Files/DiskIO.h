#pragma once
// Whole-file and positioned reads and writes over POSIX descriptors, with results as the File
// Manager's codes, and the atomic replacement of a small file.

#include "Platform/Core/MacTypes.h"

#include <string>
#include <vector>

namespace DiskIO {

OSErr ReadFile(const std::string& path, std::vector<UInt8>& bytes);
// Reads until count bytes came or the file ended; got says how many came.
OSErr ReadAt(int fd, SInt64 offset, void* buffer, size_t count, size_t& got);
OSErr WriteAt(int fd, SInt64 offset, const void* buffer, size_t count);
// Writes the bytes to a new file beside the path, flushes it and renames it over the path, so
// a failed write leaves the old file whole. The new file keeps the old one's permissions, or
// gets newMode when there was none.
OSErr ReplaceFile(const std::string& path, const std::vector<UInt8>& bytes, UInt32 newMode = 0600);
// Copies every byte of one open file into another, from the start of both.
OSErr CopyContents(int from, int to);

} // namespace DiskIO
