// File-system references and POSIX paths.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/CatalogFacts.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileRefs.h"
#include "Platform/Files/FinderInfo.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Sidecar.h"
#include "Platform/Files/UnicodeNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns the reference into a path and the path into a Location. Unlike Child, it insists that the
// item exists, so callers needn't check again.
OSErr LocateRef(const FSRef* ref, Location& where) {
    if (ref == nullptr) return paramErr;
    std::string path;
    if (OSErr err = FileRefs::PathOf(*ref, path)) return err;
    if (OSErr err = Locations::LocatePath(path, where)) return err;
    return where.exists ? OSErr(noErr) : OSErr(fnfErr);
}

// The parent must exist and be a folder, but the child need not. Callers have to look at
// where.exists: FSMakeFSRefUnicode needs it true, FSCreateFileUnicode needs it false.
OSErr Child(const FSRef* parentRef, UniCharCount length, const UniChar* name, Location& where) {
    Location parent;
    if (OSErr err = LocateRef(parentRef, parent)) return err;
    if (!parent.isFolder) return dirNFErr;
    std::string diskName;
    if (OSErr err = UnicodeNames::ToDisk(name, length, diskName)) return err;
    return Locations::LocatePath(PathNames::Join(parent.path, diskName), where);
}

void Fill(const Location& where, const CatalogFacts& facts, FSCatalogInfo& info) {
    // The whole record is reset first, whichever fields the caller asked for, so nothing from an
    // earlier call stays in the fields that aren't set below, such as a folder's Finder
    // information.
    info = FSCatalogInfo{};
    info.nodeFlags = UInt16((facts.locked ? kFSNodeLockedMask : 0) |
                            (facts.isFolder ? kFSNodeIsDirectoryMask : 0));
    info.volume = where.vRefNum;
    info.parentDirID = UInt32(where.parID);
    info.nodeID = UInt32(facts.ownID);
    info.dataLogicalSize = UInt64(facts.dataLength);
    info.rsrcLogicalSize = UInt64(facts.rsrcLength);
    if (!facts.isFolder) {
        // The sizes are those of the destination arrays, so FInfo and FXInfo must not be smaller
        // than them.
        std::memcpy(info.finderInfo, &facts.info, sizeof info.finderInfo);
        std::memcpy(info.extFinderInfo, &facts.extended, sizeof info.extFinderInfo);
    }
}

} // namespace

OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef) {
    if (source == nullptr || newRef == nullptr) return paramErr;
    Location where;
    if (OSErr err = Locations::Locate(*source, where)) return err;
    // A spec may name a file that is still to be created, but a reference is made only for an item
    // that exists.
    if (!where.exists) return fnfErr;
    FileRefs::Make(where.path, *newRef);
    return noErr;
}

OSErr FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize) {
    if (path == nullptr) return paramErr;
    Location where;
    if (OSErr err = LocateRef(ref, where)) return err;
    // The added 1 is the closing zero: a path of 255 bytes needs maxPathSize to be at least 256.
    // When it doesn't fit, nothing is written.
    if (where.path.size() + 1 > maxPathSize) return pathTooLongErr;
    std::memcpy(path, where.path.c_str(), where.path.size() + 1);
    return noErr;
}

OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory) {
    // An empty path is refused here, before any lookup; isDirectory alone may be null.
    if (path == nullptr || ref == nullptr || path[0] == 0) return paramErr;
    Location where;
    if (OSErr err = Locations::LocatePath(reinterpret_cast<const char*>(path), where)) return err;
    if (!where.exists) return fnfErr;
    FileRefs::Make(where.path, *ref);
    if (isDirectory != nullptr) *isDirectory = where.isFolder;
    return noErr;
}

OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef) {
    Location where;
    if (OSErr err = LocateRef(ref, where)) return err;
    // Any bit in whichInfo fills the complete record, and a call without bits skips gathering the
    // facts. A failure here returns before the name, spec and parent are written.
    if (catalogInfo != nullptr && whichInfo != kFSCatInfoNone) {
        CatalogFacts facts;
        if (OSErr err = CatalogFacts::Of(where, facts)) return err;
        Fill(where, facts, *catalogInfo);
    }
    if (outName != nullptr)
        UnicodeNames::FromDisk(where.isRoot ? std::string() : where.diskName, *outName);
    if (fsSpec != nullptr) where.FillSpec(*fsSpec);
    if (parentRef != nullptr) {
        // A root gets a zeroed parent reference rather than one to the folder that holds its mount
        // point.
        if (where.isRoot)
            std::memset(parentRef, 0, sizeof *parentRef);
        else
            FileRefs::Make(where.folder, *parentRef);
    }
    return noErr;
}

OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                         TextEncoding, FSRef* newRef) {
    if (newRef == nullptr) return paramErr;
    Location where;
    if (OSErr err = Child(parentRef, nameLength, name, where)) return err;
    if (!where.exists) return fnfErr;
    FileRefs::Make(where.path, *newRef);
    return noErr;
}

OSErr FSCreateFileUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                          FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo,
                          FSRef* newRef, FSSpec* newSpec) {
    Location where;
    if (OSErr err = Child(parentRef, nameLength, name, where)) return err;
    if (where.exists) return dupFNErr;
    // O_EXCL makes the open fail if someone created the file after the check above, so an existing
    // file is not taken over.
    FileDescriptor file(::open(where.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return FileErrors::FromErrno(errno);
    file.Reset();
    // where still describes a missing item at this point; it is located again so that the steps
    // below work with the file just made.
    OSErr err = Locations::LocatePath(where.path, where);
    // A sidecar left by an earlier file of this name would otherwise attach to the new one. It has
    // to go before the Finder information is set, not after.
    if (err == noErr) err = Sidecar::Remove(where.path);
    if (err == noErr && catalogInfo != nullptr && (whichInfo & kFSCatInfoFinderInfo)) {
        FInfo info;
        // The size here is that of FInfo, while Fill uses that of the array, so both copies stay
        // in bounds only while the two are equally large.
        std::memcpy(&info, catalogInfo->finderInfo, sizeof info);
        err = FinderInfo::Set(where, &info, nullptr);
    }
    // The new file is removed again on failure, and newRef and newSpec remain untouched.
    if (err != noErr) {
        ::unlink(where.path.c_str());
        return err;
    }
    // Both outputs are optional here, whereas FSMakeFSRefUnicode refuses a null newRef.
    if (newRef != nullptr) FileRefs::Make(where.path, *newRef);
    if (newSpec != nullptr) where.FillSpec(*newSpec);
    return noErr;
}

OSErr FSDeleteObject(const FSRef* ref) {
    Location where;
    if (OSErr err = LocateRef(ref, where)) return err;
    FSSpec spec{};
    where.FillSpec(spec);
    // Deleting by reference goes through the call for specs, so a change to FSpDelete applies here
    // as well.
    return FSpDelete(&spec);
}
