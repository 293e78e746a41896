#pragma once
// Resource files kept as plain files holding a resource fork, such as the application's own
// resources built with the program.

#include "Platform/Core/MacTypes.h"

#include <string>

namespace MacResources {

// Opens the file at the path (UTF-8) as a resource file, as OpenFork does; changes are written
// back to the file through a temporary file beside it. A file that cannot be read gives -1
// with the File Manager's result (fnfErr when it does not exist).
SInt16 OpenResourceFile(const std::string& path, SInt8 permission, OSErr* err);

} // namespace MacResources
