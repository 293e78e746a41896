#pragma once
// The Folder Manager: the system's special folders by type.
//
//   'pref'  the XDG config folder ($XDG_CONFIG_HOME, else ~/.config)
//   'temp'  "Temporary Items" in the XDG cache folder; ".TemporaryItems" at the top of a
//           removable volume
//   'trsh'  the "files" folder of the Trash (Platform/Files/Trash.h)
//   'desk', 'docs'  the XDG desktop and documents folders; 'cusr' the home folder
//
// The volume is a volume reference number or one of the domains, which stand for the user's
// folders on the root file system.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"

enum : OSType {
    kPreferencesFolderType = FourCC("pref"),
    kTemporaryFolderType = FourCC("temp"),
    kTrashFolderType = FourCC("trsh"),
    kDesktopFolderType = FourCC("desk"),
    kDocumentsFolderType = FourCC("docs"),
    kCurrentUserFolderType = FourCC("cusr"),
};

enum : SInt16 {
    kOnSystemDisk = -32768,
    kOnAppropriateDisk = -32767,
    kSystemDomain = -32766,
    kLocalDomain = -32765,
    kNetworkDomain = -32764,
    kUserDomain = -32763,
    kClassicDomain = -32762,
};

constexpr Boolean kCreateFolder = true;
constexpr Boolean kDontCreateFolder = false;

// fnfErr for a folder that is missing (and not to be made) and for a type without a folder
// here; nsvErr for an unknown volume.
OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
                 SInt32* foundDirID);
OSErr FSFindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);
