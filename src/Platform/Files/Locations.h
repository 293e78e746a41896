#pragma once
// Where a file specification points on disk, and the specification of a disk path.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

#include <string>

struct Location {
    SInt16 vRefNum = 0;   // the volume, never 0
    SInt32 parID = 0;     // the folder holding the item; 1 for a volume's root folder
    std::string macName;  // the item's name as a specification carries it
    std::string folder;   // the canonical path of the folder holding it (empty for a root)
    std::string diskName; // its name on disk
    std::string path;     // its POSIX path
    bool exists = false;
    bool isFolder = false; // a folder, or a link to one
    bool isRoot = false;

    void FillSpec(FSSpec& spec) const;
};

namespace Locations {

// The specification's item; it need not exist. bdNamErr for a name that the program may not
// use, nsvErr or dirNFErr when its volume or folder is unknown.
OSErr Locate(const FSSpec& spec, Location& where);
// The entry macName of the folder (canonical path) on that volume and folder ID.
OSErr LocateIn(SInt16 vRefNum, SInt32 dirID, const std::string& folder, const std::string& macName,
               size_t maxLength, Location& where);
// The item at the POSIX path (links in its folder part are followed); it need not exist, but
// its folder must.
OSErr LocatePath(const std::string& path, Location& where);
// The folder (vRefNum, dirID) itself as an item of its parent.
OSErr LocateFolder(SInt16 vRefNum, SInt32 dirID, Location& where);

// The name of a length-byte string.
std::string NameOf(ConstStr255Param name);

} // namespace Locations
