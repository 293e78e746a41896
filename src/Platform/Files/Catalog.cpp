/*
 * Maps folders to directory IDs and back in two tables that must agree: mFolders from ID to path
 * and identity, mNodes from device and inode to ID. FolderID is the one place that enters folders
 * in both, and FolderPath accepts a non-root ID only after that. The default folder is kept as
 * such an ID. One lock guards the tables and the default; it is recursive because SetDefaultFolder
 * calls FolderPath, which may call DefaultFolder and through it FolderID.
 */
#include "Platform/Files/Catalog.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/VolumeTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// realpath allocates the result with malloc, hence the free deleter. On failure errno is left for
// FolderID to translate.
bool Canonical(const std::string& path, std::string& canonical) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return false;
    canonical = real.get();
    return true;
}

bool SameFolder(const std::string& path, UInt64 device, UInt64 inode) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && UInt64(st.st_dev) == device &&
           UInt64(st.st_ino) == inode;
}

} // namespace

Catalog& Catalog::Get() {
    static Catalog catalog;
    return catalog;
}

// Needs the lock held. Inodes up to fsRtDirID are not used as IDs, which keeps the root's ID from
// standing for another folder.
SInt32 Catalog::Assign(SInt16 vRefNum, UInt64 inode) {
    if (inode > UInt64(fsRtDirID) && inode <= 0x7FFFFFFF &&
        mFolders.find({vRefNum, SInt32(inode)}) == mFolders.end())
        return SInt32(inode);
    // Skips numbers already taken on this volume, as a real inode may have claimed one. The
    // counter is shared by all volumes: the first call gives 0x7FFFFFFF, the next 0x7FFFFFFE.
    while (mFolders.find({vRefNum, mNextAssigned}) != mFolders.end())
        --mNextAssigned;
    return mNextAssigned--;
}

OSErr Catalog::FolderID(const std::string& path, SInt16& vRefNum, SInt32& dirID,
                        std::string* canonical) {
    std::string real;
    if (!Canonical(path, real))
        return errno == ENOENT ? OSErr(dirNFErr) : FileErrors::FromErrno(errno);
    struct stat st;
    if (::stat(real.c_str(), &st) != 0) return FileErrors::FromErrno(errno);
    if (!S_ISDIR(st.st_mode)) return dirNFErr;
    if (canonical != nullptr) *canonical = real;
    Volume volume = VolumeTable::Get().Containing(real);
    vRefNum = volume.vRefNum;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    Folder folder{real, UInt64(st.st_dev), UInt64(st.st_ino)};
    if (real == volume.mountPoint) {
        dirID = fsRtDirID;
    } else {
        auto known = mNodes.find({folder.device, folder.inode});
        // A folder seen before keeps its ID even when it now has another path. Storing it again
        // below refreshes that path.
        if (known != mNodes.end() && known->second.first == vRefNum) {
            dirID = known->second.second;
        } else {
            dirID = Assign(vRefNum, folder.inode);
        }
    }
    mFolders[{vRefNum, dirID}] = folder;
    mNodes[{folder.device, folder.inode}] = {vRefNum, dirID};
    return noErr;
}

OSErr Catalog::FolderPath(SInt16 vRefNum, SInt32 dirID, std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    SInt16 defaultVolume = 0;
    SInt32 defaultFolder = 0;
    if (vRefNum == 0 || dirID == 0) {
        if (OSErr err = DefaultFolder(defaultVolume, defaultFolder)) return err;
        if (vRefNum == 0) vRefNum = defaultVolume;
        // The default folder's ID means something only on its own volume, so directory 0 on
        // another one falls back to the root.
        if (dirID == 0) dirID = vRefNum == defaultVolume ? defaultFolder : fsRtDirID;
    }
    Volume volume;
    if (!VolumeTable::Get().ByRefNum(vRefNum, volume)) return nsvErr;
    // The root is answered from the volume table, so it works before anything was registered.
    if (dirID == fsRtDirID) {
        path = volume.mountPoint;
        return noErr;
    }
    auto found = mFolders.find({vRefNum, dirID});
    if (found == mFolders.end()) return dirNFErr;
    const Folder& folder = found->second;
    if (!SameFolder(folder.path, folder.device, folder.inode)) return dirNFErr;
    path = folder.path;
    return noErr;
}

OSErr Catalog::DefaultFolder(SInt16& vRefNum, SInt32& dirID) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // Settled at first use and then kept, so a later change of working directory has no effect.
    // After a failure the flag stays false and the next call tries again.
    if (!mHasDefault) {
        if (OSErr err = FolderID(PathNames::Absolute("."), mDefault.first, mDefault.second))
            return err;
        mHasDefault = true;
    }
    vRefNum = mDefault.first;
    dirID = mDefault.second;
    return noErr;
}

OSErr Catalog::SetDefaultFolder(SInt16 vRefNum, SInt32 dirID) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    std::string path;
    if (OSErr err = FolderPath(vRefNum, dirID, path)) return err;
    // FolderID sets its results only once nothing can fail, so an error leaves the old default in
    // place.
    if (OSErr err = FolderID(path, mDefault.first, mDefault.second)) return err;
    mHasDefault = true;
    return noErr;
}

void Catalog::FolderMoved(const std::string& from, const std::string& to) {
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (auto& [key, folder] : mFolders) {
        // Swaps the leading part: moving /a/b to /a/c turns /a/b/d into /a/c/d. IDs do not change,
        // so callers' stored IDs stay valid.
        if (PathNames::IsWithin(folder.path, from))
            folder.path = to + folder.path.substr(from.size());
    }
}
