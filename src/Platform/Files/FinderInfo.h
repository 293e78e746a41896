#pragma once
// Reading and writing a file's Finder information in its sidecar.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Files/Locations.h"

namespace FinderInfo {

// The Finder flags an item has by its place on disk: invisible for a name that begins with a
// dot, an alias for a symbolic link (which listings pass over as they pass over aliases).
UInt16 FlagsOfItem(const Location& where);

// The sidecar's information, or the extension's type without one, with the item's flags.
OSErr Get(const Location& where, FInfo& info, FXInfo& extended);
// Replaces the given parts (null keeps a part) and writes the sidecar, made when missing.
OSErr Set(const Location& where, const FInfo* info, const FXInfo* extended);
// Keeps the creation date (seconds since 1970) in the sidecar, made when missing.
OSErr SetCreated(const Location& where, SInt64 unixTime);

} // namespace FinderInfo
