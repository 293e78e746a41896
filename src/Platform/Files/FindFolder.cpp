/*
 * Turns a folder type and a volume into a path, then has the catalog turn that path into a
 * directory ID or a reference. Both public calls go through Locate, which settles the volume first
 * and the folder second and passes the caller's wish to create down to the helpers.
 */
#include "Platform/Files/Folders.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileRefs.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Trash.h"
#include "Platform/Files/UserFolders.h"
#include "Platform/Files/VolumeTable.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

using UserFolders::Kind;

// Zero and -32768 to -32762 count as domains; a number such as -1 or -2 is looked up as a volume.
bool IsDomain(SInt16 vRefNum) {
    return vRefNum == 0 || (vRefNum >= kOnSystemDisk && vRefNum <= kClassicDomain);
}

// A private folder made when missing; an existing one must be a real folder.
OSErr Private(const std::string& path, bool create, std::string& found) {
    struct stat st;
    // lstat does not follow links, so a symbolic link here is refused with dirNFErr even when it
    // leads to a folder.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return dirNFErr;
    } else if (!create) {
        // mkdir makes one level only, so the parent must already exist; EEXIST means someone else
        // made the item after the lstat and is not an error.
        return fnfErr;
    } else if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return FileErrors::FromErrno(errno);
    }
    found = path;
    return noErr;
}

OSErr UserFolder(Kind kind, bool create, std::string& found) {
    found = UserFolders::Path(kind, create);
    return found.empty() ? OSErr(fnfErr) : OSErr(noErr);
}

OSErr Temporary(const Volume& volume, bool create, std::string& found) {
    if (volume.mountPoint != "/")
        return Private(PathNames::Join(volume.mountPoint, ".TemporaryItems"), create, found);
    std::string cache;
    if (UserFolder(Kind::Cache, create, cache) != noErr) return fnfErr;
    return Private(PathNames::Join(cache, "Temporary Items"), create, found);
}

OSErr Locate(SInt16 vRefNum, OSType folderType, bool create, std::string& found) {
    Volume volume;
    // Domains become volume -1, the root file system. A user folder asked for on another volume
    // ends in fnfErr below.
    if (!VolumeTable::Get().ByRefNum(IsDomain(vRefNum) ? SInt16(-1) : vRefNum, volume))
        return nsvErr;
    bool onRoot = volume.mountPoint == "/";
    switch (folderType) {
    case kTemporaryFolderType:
        return Temporary(volume, create, found);
    case kTrashFolderType:
        return Trash::FilesFolder(volume.vRefNum, create, found);
    case kPreferencesFolderType:
        return onRoot ? UserFolder(Kind::Preferences, create, found) : OSErr(fnfErr);
    case kDesktopFolderType:
        return onRoot ? UserFolder(Kind::Desktop, create, found) : OSErr(fnfErr);
    case kDocumentsFolderType:
        return onRoot ? UserFolder(Kind::Documents, create, found) : OSErr(fnfErr);
    case kCurrentUserFolderType:
        // The home folder is looked up with create off, whatever the caller asked for.
        return onRoot ? UserFolder(Kind::Home, false, found) : OSErr(fnfErr);
    default:
        return fnfErr;
    }
}

} // namespace

OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
                 SInt32* foundDirID) {
    std::string path;
    if (OSErr err = Locate(vRefNum, folderType, createFolder, path)) return err;
    SInt16 volume = 0;
    SInt32 dirID = 0;
    if (OSErr err = Catalog::Get().FolderID(path, volume, dirID)) return err;
    if (foundVRefNum != nullptr) *foundVRefNum = volume;
    if (foundDirID != nullptr) *foundDirID = dirID;
    return noErr;
}

OSErr FSFindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef) {
    if (foundRef == nullptr) return paramErr;
    std::string path;
    if (OSErr err = Locate(vRefNum, folderType, createFolder, path)) return err;
    std::string canonical;
    SInt16 volume = 0;
    SInt32 dirID = 0;
    if (OSErr err = Catalog::Get().FolderID(path, volume, dirID, &canonical)) return err;
    // The reference table tells paths apart by their text, so the catalog's canonical path is
    // used; two spellings of one folder would otherwise get two numbers.
    FileRefs::Make(canonical, *foundRef);
    return noErr;
}
