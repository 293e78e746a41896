#pragma once
// Names and colon paths as the File Manager takes them: a name in a folder; a path beginning
// with ':' relative to the folder; a path with a colon elsewhere, which begins with a volume
// name. Each further colon in a row goes up one folder; one trailing colon is ignored.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Locations.h"

#include <string>

namespace ColonPaths {

// The item the name or path stands for, which need not exist; every folder on the way must
// (dirNFErr). An empty name is the folder itself.
OSErr Resolve(SInt16 vRefNum, SInt32 dirID, const std::string& name, Location& where);

} // namespace ColonPaths
