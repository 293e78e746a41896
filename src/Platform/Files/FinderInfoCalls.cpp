// A file's type, creator and Finder flags, kept in its sidecar.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Files/FinderInfo.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/Sidecar.h"

#include <sys/stat.h>

namespace {

// Locating can succeed for an item that does not exist, so existence is tested apart; a missing
// item and a folder both give fnfErr.
OSErr LocateFile(const FSSpec* spec, Location& where) {
    if (spec == nullptr) return paramErr;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    return where.exists && !where.isFolder ? OSErr(noErr) : OSErr(fnfErr);
}

} // namespace

namespace FinderInfo {

UInt16 FlagsOfItem(const Location& where) {
    UInt16 flags = 0;
    if (!where.diskName.empty() && where.diskName[0] == '.') flags |= kIsInvisible;
    struct stat st;
    // lstat looks at the link itself; stat would follow it and the alias flag would not be set.
    if (::lstat(where.path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) flags |= kIsAlias;
    return flags;
}

OSErr Get(const Location& where, FInfo& info, FXInfo& extended) {
    if (OSErr err = Sidecar::GetInfo(where.path, info, extended, nullptr)) return err;
    // Added to the stored flags rather than replacing them: for a name with a leading dot, 0x0400
    // becomes 0x4400.
    info.fdFlags |= FlagsOfItem(where);
    return noErr;
}

OSErr Set(const Location& where, const FInfo* info, const FXInfo* extended) {
    AppleDouble document;
    OSErr err = Sidecar::Read(where.path, document);
    // fnfErr means there is no sidecar yet and starts a new one. Any other error stops here, so a
    // sidecar that could not be read is not overwritten.
    if (err != noErr && err != fnfErr) return err;
    FInfo oldInfo{};
    FXInfo oldExtended{};
    if (err == fnfErr) {
        // Once a sidecar exists it decides the type, so the extension's type is copied in first;
        // otherwise setting only the extended part would leave the file with a blank type.
        ExtensionTypes::Get().Lookup(where.diskName, oldInfo.fdType, oldInfo.fdCreator);
        document.SetResourceFork({});
    } else {
        document.GetFinderInfo(oldInfo, oldExtended);
    }
    // The alias flag is the item's own (a link), never kept in the sidecar.
    FInfo stored = info != nullptr ? *info : oldInfo;
    stored.fdFlags &= UInt16(~kIsAlias);
    // A null part is filled from what was read or looked up above, so changing one part keeps the
    // other.
    document.SetFinderInfo(stored, extended != nullptr ? *extended : oldExtended);
    return Sidecar::Write(where.path, document);
}

OSErr SetCreated(const Location& where, SInt64 unixTime) {
    AppleDouble document;
    OSErr err = Sidecar::Read(where.path, document);
    if (err == fnfErr) {
        FInfo info{};
        // A sidecar made just to hold a date must still carry the extension's type and creator,
        // which it now replaces as their source.
        ExtensionTypes::Get().Lookup(where.diskName, info.fdType, info.fdCreator);
        document.SetFinderInfo(info, FXInfo{});
        document.SetResourceFork({});
    } else if (err != noErr) {
        return err;
    }
    document.SetCreated(unixTime);
    return Sidecar::Write(where.path, document);
}

} // namespace FinderInfo

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo) {
    Location where;
    if (OSErr err = LocateFile(spec, where)) return err;
    if (fndrInfo == nullptr) return paramErr;
    FXInfo extended;
    return FinderInfo::Get(where, *fndrInfo, extended);
}

OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo) {
    Location where;
    if (OSErr err = LocateFile(spec, where)) return err;
    if (fndrInfo == nullptr) return paramErr;
    return FinderInfo::Set(where, fndrInfo, nullptr);
}
