#pragma once
// Where a file's resource fork lives: the resource fork entry of its sidecar.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/ForkTable.h"

#include <memory>
#include <string>

namespace ResourceForkStore {

// The fork of the file at the path, shared with the paths already open to it; ioErr for a
// damaged sidecar.
OSErr Load(const std::string& path, std::shared_ptr<ResourceForkData>& fork);
// Writes a changed fork into the sidecar (made when missing, with the Finder information the
// name gives); nothing is written for a file that was deleted while open.
OSErr Store(ForkAccess& access);

} // namespace ResourceForkStore
