#pragma once
// The desktop's Trash as the freedesktop.org trash specification lays it out: the user's
// Trash in the XDG data folder, and ".Trash-<uid>" at the top of a removable volume, each with
// a "files" folder for the items and an "info" folder with one "<name>.trashinfo" per item
// that says where it came from.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/Locations.h"

#include <string>

namespace Trash {

// The "files" folder of the Trash for the volume; made, with its "info" folder, when create is
// set and it is missing (fnfErr otherwise).
OSErr FilesFolder(SInt16 vRefNum, bool create, std::string& path);
// Whether the canonical folder path is the "files" folder of a Trash.
bool IsFilesFolder(const std::string& folder);
// Before an item moves into the Trash's "files" folder: writes its info file, claiming the
// name (dupFNErr when the Trash already has an item of that name).
OSErr Record(const std::string& filesFolder, const std::string& diskName,
             const std::string& originalPath);
// After an item left the Trash: removes its info file.
void Forget(const std::string& filesFolder, const std::string& diskName);
// The ID of the folder an item in the Trash came from, when that folder still exists.
OSErr PutAwayFolder(const Location& where, SInt32& dirID);

} // namespace Trash
