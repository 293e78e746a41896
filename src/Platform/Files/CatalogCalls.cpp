// The catalog's parameter-block calls: facts about files and folders, by name or by index.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Catalog.h"
#include "Platform/Files/CatalogFacts.h"
#include "Platform/Files/ColonPaths.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FinderInfo.h"
#include "Platform/Files/FolderListing.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/PathNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Lengths are 64-bit but the block's fields are signed 32-bit, so a file of 3000000000 bytes
// reports 2147483647 instead of a negative number.
SInt32 Clamp(SInt64 value) {
    return SInt32(std::min<SInt64>(value, 0x7FFFFFFF));
}

// Writes a length byte and at most 255 characters, so the caller's buffer must have room for 256
// bytes. A null pointer means the caller does not want the name.
void PutName(StringPtr target, const std::string& name) {
    if (target == nullptr) return;
    target[0] = UInt8(std::min<size_t>(name.size(), 255));
    std::memcpy(target + 1, name.data(), target[0]);
}

// The entry a call names: the index-th of the folder, the folder itself, or a name or path.
OSErr Find(SInt16 vRefNum, SInt32 dirID, SInt16 index, StringPtr name, bool filesOnly,
           Location& where) {
    // With a positive index the name is output only: its old content is ignored and the found
    // entry's Mac name is written over it.
    if (index > 0) {
        std::string folder;
        if (OSErr err = Catalog::Get().FolderPath(vRefNum, dirID, folder)) return err;
        FolderListing::Entry entry;
        if (OSErr err = FolderListing::Get().At(folder, index, filesOnly, entry)) return err;
        if (OSErr err = Locations::LocatePath(PathNames::Join(folder, entry.diskName), where))
            return err;
        PutName(name, where.macName);
        return noErr;
    }
    std::string text = Locations::NameOf(name);
    // A negative index asks for the folder itself, except in file-only calls, where the name still
    // decides. An empty name also means the folder, and with index 0 nothing is written back.
    if ((index < 0 && !filesOnly) || text.empty()) {
        if (OSErr err = Locations::LocateFolder(vRefNum, dirID, where)) return err;
        if (index < 0) PutName(name, where.macName);
        return noErr;
    }
    if (OSErr err = ColonPaths::Resolve(vRefNum, dirID, text, where)) return err;
    // Resolve can succeed for an item that does not exist yet; these calls need one that does.
    return where.exists ? OSErr(noErr) : OSErr(fnfErr);
}

// An open fork sets two bits, its own and the general one: with just the resource fork open, the
// data bit stays clear.
SInt8 Attributes(const CatalogFacts& facts) {
    UInt8 attributes = facts.locked ? kioFlAttribLockedMask : 0;
    if (facts.isFolder) attributes |= kioFlAttribDirMask;
    if (facts.dataOpen) attributes |= kioFlAttribDataOpenMask | kioFlAttribFileOpenMask;
    if (facts.rsrcOpen) attributes |= kioFlAttribResOpenMask | kioFlAttribFileOpenMask;
    return SInt8(attributes);
}

// Of the Finder information only the flags are known for a folder. The rest is zeroed so that
// nothing from the caller's earlier use of the block remains.
void FillFolder(const CatalogFacts& facts, DirInfo& d) {
    d.ioDrUsrWds = DInfo{};
    d.ioDrUsrWds.frFlags = facts.info.fdFlags;
    d.ioDrDirID = facts.ownID;
    d.ioDrNmFls = facts.entries;
    d.ioDrCrDat = facts.created;
    d.ioDrMdDat = facts.modified;
    d.ioDrBkDat = 0;
    d.ioDrFndrInfo = DXInfo{};
    d.ioDrParID = facts.parID;
}

void FillFile(const CatalogFacts& facts, HFileInfo& f) {
    f.ioFlFndrInfo = facts.info;
    f.ioDirID = facts.ownID;
    f.ioFlStBlk = f.ioFlRStBlk = 0;
    f.ioFlLgLen = Clamp(facts.dataLength);
    f.ioFlPyLen = Clamp(facts.dataPhysical);
    // The resource fork has no separate physical size here, so both fields get its logical length.
    f.ioFlRLgLen = f.ioFlRPyLen = Clamp(facts.rsrcLength);
    f.ioFlCrDat = facts.created;
    f.ioFlMdDat = facts.modified;
    f.ioFlBkDat = 0;
    f.ioFlXFndrInfo = facts.extended;
    f.ioFlParID = facts.parID;
    f.ioFlClpSiz = 0;
}

OSErr SetModified(const Location& where, UInt32 modified, UInt32 current) {
    // The block's dates count whole seconds. Writing back an unchanged date would cut off the
    // fraction the disk keeps, so it is skipped.
    if (modified == current) return noErr;
    // The first element is the access time, left as it is; the second is the modification time.
    struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(CatalogFacts::UnixTime(modified)), 0}};
    if (::utimensat(AT_FDCWD, where.path.c_str(), times, 0) != 0)
        return FileErrors::FromErrno(errno);
    return noErr;
}

OSErr SetFileInfo(const Location& where, const CatalogFacts& facts, const FInfo& info,
                  const FXInfo* extended) {
    // Callers often read a block, change one field and write it back, so equal information is not
    // written again. A null extended leaves that half out of the comparison and is passed on to
    // Set.
    bool same =
        std::memcmp(&info, &facts.info, sizeof info) == 0 &&
        (extended == nullptr || std::memcmp(extended, &facts.extended, sizeof *extended) == 0);
    return same ? noErr : FinderInfo::Set(where, &info, extended);
}

} // namespace

// The input fields double as outputs: on success the volume, the directory ID and, for an index,
// the name are overwritten. ioFlAttrib tells the caller which view of the block was filled. On
// error just ioResult is set, apart from a name that Find may already have written.
OSErr PBGetCatInfoSync(CInfoPBPtr pb) {
    if (pb == nullptr) return paramErr;
    HFileInfo& f = pb->hFileInfo;
    Location where;
    CatalogFacts facts;
    OSErr err = Find(f.ioVRefNum, f.ioDirID, f.ioFDirIndex, f.ioNamePtr, false, where);
    if (err == noErr) err = CatalogFacts::Of(where, facts);
    if (err == noErr) {
        f.ioVRefNum = where.vRefNum;
        f.ioFlAttrib = Attributes(facts);
        if (facts.isFolder)
            FillFolder(facts, pb->dirInfo);
        else
            FillFile(facts, f);
    }
    f.ioResult = err;
    return err;
}

OSErr PBSetCatInfoSync(CInfoPBPtr pb) {
    if (pb == nullptr) return paramErr;
    HFileInfo& f = pb->hFileInfo;
    Location where;
    CatalogFacts facts;
    OSErr err = Find(f.ioVRefNum, f.ioDirID, 0, f.ioNamePtr, false, where);
    // The present facts are read before anything is set, since each step below compares against
    // them to see whether it has work to do.
    if (err == noErr) err = CatalogFacts::Of(where, facts);
    if (err == noErr && !facts.isFolder)
        err = SetFileInfo(where, facts, f.ioFlFndrInfo, &f.ioFlXFndrInfo);
    // A file's creation date lives in its sidecar (the inode keeps none that can be set); 0 is
    // taken for a record not filled in.
    if (err == noErr && !facts.isFolder && f.ioFlCrDat != 0 && f.ioFlCrDat != facts.created)
        err = FinderInfo::SetCreated(where, CatalogFacts::UnixTime(f.ioFlCrDat));
    // Folders take part in this step alone, through their own view of the block. After an earlier
    // error it is skipped, though steps already done are not undone.
    if (err == noErr)
        err = SetModified(where, facts.isFolder ? pb->dirInfo.ioDrMdDat : f.ioFlMdDat,
                          facts.modified);
    f.ioResult = err;
    return err;
}

OSErr PBHGetFInfoSync(HParmBlkPtr pb) {
    if (pb == nullptr) return paramErr;
    HFileParam& f = pb->fileParam;
    Location where;
    CatalogFacts facts;
    OSErr err = Find(f.ioVRefNum, f.ioDirID, f.ioFDirIndex, f.ioNamePtr, true, where);
    if (err == noErr) err = CatalogFacts::Of(where, facts);
    // Find can still end at a folder, through an empty name or a path to one; this call reports
    // files only, so that counts as not found.
    if (err == noErr && facts.isFolder) err = fnfErr;
    if (err == noErr) {
        f.ioVRefNum = where.vRefNum;
        f.ioFlAttrib = Attributes(facts);
        f.ioFlFndrInfo = facts.info;
        // ioDirID came in as the folder and leaves as the file's own number. A caller stepping
        // through a folder by index has to put the folder's ID back before each call.
        f.ioDirID = facts.ownID;
        f.ioFlStBlk = f.ioFlRStBlk = 0;
        f.ioFlLgLen = Clamp(facts.dataLength);
        f.ioFlPyLen = Clamp(facts.dataPhysical);
        f.ioFlRLgLen = f.ioFlRPyLen = Clamp(facts.rsrcLength);
        f.ioFlCrDat = facts.created;
        f.ioFlMdDat = facts.modified;
    }
    f.ioResult = err;
    return err;
}

OSErr PBHSetFInfoSync(HParmBlkPtr pb) {
    if (pb == nullptr) return paramErr;
    HFileParam& f = pb->fileParam;
    Location where;
    CatalogFacts facts;
    OSErr err = Find(f.ioVRefNum, f.ioDirID, 0, f.ioNamePtr, true, where);
    if (err == noErr) err = CatalogFacts::Of(where, facts);
    if (err == noErr && facts.isFolder) err = fnfErr;
    // This block is applied without extended information, so null goes in, and its creation date
    // is not looked at.
    if (err == noErr) err = SetFileInfo(where, facts, f.ioFlFndrInfo, nullptr);
    if (err == noErr) err = SetModified(where, f.ioFlMdDat, facts.modified);
    f.ioResult = err;
    return err;
}
