/*
 * Turns file specifications, folder IDs and POSIX paths into Location records, using the catalog
 * for folders, the volume table for roots and MacNames for entry names. Each successful route ends
 * by examining the disk, so exists and isFolder describe the moment of the call. A missing item is
 * not an error, but an unknown folder or volume is. Volume roots take their own branch throughout,
 * because they have no holding folder here.
 */
#include "Platform/Files/Locations.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/MacNames.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/VolumeTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// lstat decides existence and stat decides the kind, so a dangling link exists without being a
// folder, while a link to a folder counts as one.
void Examine(Location& where) {
    struct stat st;
    where.exists = ::lstat(where.path.c_str(), &st) == 0;
    where.isFolder = where.exists && ::stat(where.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// folder and diskName stay empty for a root, so callers test isRoot before building paths from
// them.
OSErr RootOf(const Volume& volume, Location& where) {
    where = Location{};
    where.vRefNum = volume.vRefNum;
    where.parID = fsRtParID;
    where.macName = volume.name;
    where.path = volume.mountPoint;
    where.isRoot = true;
    Examine(where);
    return noErr;
}

} // namespace

void Location::FillSpec(FSSpec& spec) const {
    spec.vRefNum = vRefNum;
    spec.parID = parID;
    // The first byte holds the length, and a longer name is cut to the rest of the field. Bytes
    // after the name are left as they were.
    size_t length = std::min(macName.size(), sizeof spec.name - 1);
    spec.name[0] = UInt8(length);
    std::memcpy(spec.name + 1, macName.data(), length);
}

namespace Locations {

std::string NameOf(ConstStr255Param name) {
    if (name == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

OSErr LocateIn(SInt16 vRefNum, SInt32 dirID, const std::string& folder, const std::string& macName,
               size_t maxLength, Location& where) {
    where = Location{};
    // No length limit is applied yet; it is checked at the end, and only for an item that does not
    // exist.
    if (OSErr err = MacNames::Check(macName, std::string::npos)) return err;
    where.vRefNum = vRefNum;
    where.parID = dirID;
    where.folder = folder;
    // The result is not needed: when nothing matches, diskName holds the plain disk form, which is
    // the path a new item will get.
    MacNames::Find(folder, macName, where.diskName);
    where.path = PathNames::Join(folder, where.diskName);
    Examine(where);
    // A long name on disk is carried by its short form; a new item needs a name that fits.
    where.macName = where.exists ? MacNames::FromDisk(folder, where.diskName) : macName;
    if (!where.exists && macName.size() > maxLength) return bdNamErr;
    return noErr;
}

OSErr Locate(const FSSpec& spec, Location& where) {
    if (spec.name[0] > MacNames::kMaxNameLength) return bdNamErr;
    std::string name = NameOf(spec.name);
    // Here the item is a volume. A name alone selects it and vRefNum is ignored; only an empty
    // name falls back to the number.
    if (spec.parID == fsRtParID) {
        Volume volume;
        bool found = name.empty() ? VolumeTable::Get().ByRefNum(spec.vRefNum, volume)
                                  : VolumeTable::Get().ByName(name, volume);
        return found ? RootOf(volume, where) : OSErr(nsvErr);
    }
    std::string folder;
    if (OSErr err = Catalog::Get().FolderPath(spec.vRefNum, spec.parID, folder)) return err;
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    // The path is turned back into IDs so that the Location carries the catalog's own volume
    // number, folder ID and canonical path, not the values the caller passed.
    if (OSErr err = Catalog::Get().FolderID(folder, vRefNum, dirID, &folder)) return err;
    return LocateIn(vRefNum, dirID, folder, name, MacNames::kMaxNameLength, where);
}

OSErr LocatePath(const std::string& path, Location& where) {
    std::string absolute = PathNames::Absolute(path);
    std::string base = PathNames::Base(absolute);
    if (base.empty()) return RootOf(VolumeTable::Get().Containing("/"), where);
    std::string folder;
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (OSErr err = Catalog::Get().FolderID(PathNames::Parent(absolute), vRefNum, dirID, &folder))
        return err;
    std::string full = PathNames::Join(folder, base);
    Volume volume = VolumeTable::Get().Containing(full);
    // This comes before the ordinary case because a mount point is also an entry of its parent: a
    // volume mounted at "/mnt/disk" must become a root, not the item "disk" in "/mnt".
    if (volume.mountPoint == full) return RootOf(volume, where);
    if (MacNames::IsHidden(base)) return bdNamErr;
    where = Location{};
    where.vRefNum = vRefNum;
    where.parID = dirID;
    where.folder = folder;
    where.diskName = base;
    where.path = full;
    Examine(where);
    where.macName = MacNames::FromDisk(folder, base);
    return noErr;
}

OSErr LocateFolder(SInt16 vRefNum, SInt32 dirID, Location& where) {
    std::string path;
    if (OSErr err = Catalog::Get().FolderPath(vRefNum, dirID, path)) return err;
    SInt16 volume = 0;
    SInt32 id = 0;
    if (OSErr err = Catalog::Get().FolderID(path, volume, id, &path)) return err;
    // A volume's root folder is built from the volume table; any other folder is located through
    // its path, as an entry of its parent.
    if (id == fsRtDirID) {
        Volume v;
        if (!VolumeTable::Get().ByRefNum(volume, v)) return nsvErr;
        return RootOf(v, where);
    }
    return LocatePath(path, where);
}

} // namespace Locations
