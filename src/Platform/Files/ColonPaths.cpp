/*
 * Turns a volume number, a directory ID and a name or colon path into a Location. Start picks the
 * folder where the walk begins, Components splits what is left of the path, and Into or Up moves
 * one folder per part. The current place is a Folder, whose three fields Enter replaces together
 * after each move. The last part stays out of the walk because it may name an item that doesn't
 * exist yet; FSMakeFSSpec then reports that case as fnfErr.
 */
#include "Platform/Files/ColonPaths.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/MacNames.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/VolumeTable.h"

#include <vector>

namespace {

struct Folder {
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    std::string path;
};

OSErr Enter(const std::string& path, Folder& folder) {
    return Catalog::Get().FolderID(path, folder.vRefNum, folder.dirID, &folder.path);
}

OSErr Start(SInt16 vRefNum, SInt32 dirID, const std::string& name, Folder& folder,
            std::string& rest) {
    std::string::size_type colon = name.find(':');
    // A colon past the first character ends a volume name: "Disk:Docs:a" starts at the root of
    // Disk with "Docs:a" left, and vRefNum and dirID play no part.
    if (colon != std::string::npos && colon != 0) {
        Volume volume;
        if (!VolumeTable::Get().ByName(name.substr(0, colon), volume)) return nsvErr;
        rest = name.substr(colon + 1);
        return Enter(volume.mountPoint, folder);
    }
    rest = colon == 0 ? name.substr(1) : name;
    std::string path;
    if (OSErr err = Catalog::Get().FolderPath(vRefNum, dirID, path)) return err;
    return Enter(path, folder);
}

std::vector<std::string> Components(const std::string& rest) {
    std::vector<std::string> parts;
    if (rest.empty()) return parts;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type colon = rest.find(':', start);
        // Without a further colon the count is npos - start, which substr cuts down to the end of
        // the string.
        parts.push_back(rest.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // A trailing colon yields one empty part too many. "Docs:" splits into "Docs" and "", and the
    // second is dropped; "Docs::" keeps one empty part, which means up again from Docs.
    if (rest.back() == ':') parts.pop_back();
    return parts;
}

OSErr Up(Folder& folder) {
    Volume volume = VolumeTable::Get().Containing(folder.path);
    // The walk can't leave the volume: going up from its root fails instead of entering the folder
    // that holds the mount point.
    if (folder.path == volume.mountPoint) return dirNFErr;
    return Enter(PathNames::Parent(folder.path), folder);
}

OSErr Into(const std::string& part, Folder& folder) {
    if (part.empty()) return Up(folder);
    Location step;
    if (Locations::LocateIn(folder.vRefNum, folder.dirID, folder.path, part, std::string::npos,
                            step) != noErr ||
        !step.isFolder)
        return dirNFErr;
    return Enter(step.path, folder);
}

} // namespace

namespace ColonPaths {

OSErr Resolve(SInt16 vRefNum, SInt32 dirID, const std::string& name, Location& where) {
    if (name.empty()) return Locations::LocateFolder(vRefNum, dirID, where);
    // The items of the roots' parent are the volumes' root folders, by the volumes' names.
    if (dirID == fsRtParID && name.find(':') == std::string::npos) {
        Volume volume;
        if (!VolumeTable::Get().ByName(name, volume) || (vRefNum != 0 && volume.vRefNum != vRefNum))
            return nsvErr;
        FSSpec root{};
        root.vRefNum = volume.vRefNum;
        root.parID = fsRtParID;
        return Locations::Locate(root, where);
    }
    Folder folder;
    std::string rest;
    if (OSErr err = Start(vRefNum, dirID, name, folder, rest)) return err;
    std::vector<std::string> parts = Components(rest);
    // Writing i + 1 < size() keeps the loop from running on an empty list, where size() - 1 would
    // wrap around.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (OSErr err = Into(parts[i], folder)) return err;
    // The path ends at a folder itself. "Disk:" leaves no parts and gives the root; "::" leaves
    // one empty part and gives the parent of the starting folder.
    if (parts.empty() || parts.back().empty()) {
        if (!parts.empty())
            if (OSErr err = Up(folder)) return err;
        return Locations::LocateFolder(folder.vRefNum, folder.dirID, where);
    }
    return Locations::LocateIn(folder.vRefNum, folder.dirID, folder.path, parts.back(),
                               MacNames::kMaxNameLength, where);
}

} // namespace ColonPaths

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
    if (spec == nullptr) return paramErr;
    Location where;
    if (OSErr err = ColonPaths::Resolve(vRefNum, dirID, Locations::NameOf(fileName), where))
        return err;
    where.FillSpec(*spec);
    // The spec is filled before this result, so a caller that gets fnfErr still has the spec of
    // the item it may want to create.
    return where.exists ? OSErr(noErr) : OSErr(fnfErr);
}
