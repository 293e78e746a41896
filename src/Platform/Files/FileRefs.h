#pragma once
// What a file-system reference holds: the number of a path in a table of the process, so a
// reference names the item at that path for as long as the process runs.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <string>

namespace FileRefs {

void Make(const std::string& path, FSRef& ref);
// errFSBadFSRef for a reference this process did not make.
OSErr PathOf(const FSRef& ref, std::string& path);

} // namespace FileRefs
