#pragma once
// Reading and writing a file's Finder information in its sidecar.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Files/Locations.h"

namespace FinderInfo {

// The sidecar's information, or the extension's type without one; dot files are invisible.
OSErr Get(const Location& where, FInfo& info, FXInfo& extended);
// Replaces the given parts (null keeps a part) and writes the sidecar, made when missing.
OSErr Set(const Location& where, const FInfo* info, const FXInfo* extended);

} // namespace FinderInfo
