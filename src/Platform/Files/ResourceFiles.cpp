/*
 * Opens resource forks as in-memory resource maps and saves their changes through a write-back
 * closure. For a file's fork the closure puts the new bytes into the open fork and stores them in
 * the sidecar; for a plain file it replaces the whole file. A Link joins the fork's reference
 * number to the map's, and the list of links, guarded by one mutex, lets a second open find the
 * first. Results are also left in the ResourceChain as its current error.
 */
#include "Platform/Files/ResourceFiles.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ForkTable.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/ResourceForkStore.h"
#include "Platform/Resources/ResourceChain.h"
#include "Platform/Resources/ResourceFork.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Ties an open resource file to the access path of its fork: the map's write-back owns it,
// so the fork closes when the map goes.
struct Link {
    SInt16 forkRefNum = 0;
    SInt16 resRefNum = -1;
    ~Link() { FSClose(forkRefNum); }
};

std::mutex sLock;
// The pointers are weak so that this list never keeps a fork open; lasting ownership belongs to
// the write-back closures.
std::vector<std::weak_ptr<Link>> sLinks;

// FSpCreateResFile also passes noErr through here, which sets the chain's error to success.
OSErr Fail(OSErr err) {
    ResourceChain::Get().SetError(err);
    if (err == ioErr) ResourceChain::Get().SetMessage(Files::LastErrorMessage());
    return err;
}

// The reference number of the file when it is open as a resource file already, else -1.
SInt16 AlreadyOpen(const std::string& path) {
    std::lock_guard<std::mutex> lock(sLock);
    SInt16 found = -1;
    for (auto it = sLinks.begin(); it != sLinks.end();) {
        std::shared_ptr<Link> link = it->lock();
        // The map that owned this link is gone, so the entry is dropped during the search.
        if (!link) {
            it = sLinks.erase(it);
            continue;
        }
        // A link counts only while its fork is still an open access path for this path and its map
        // is still in the chain.
        ForkAccess* access = ForkTable::Get().Find(link->forkRefNum);
        if (access != nullptr && access->path == path &&
            ResourceChain::Get().Find(link->resRefNum) != nullptr)
            found = link->resRefNum;
        ++it;
    }
    return found;
}

SInt16 Refuse(OSErr err) {
    Fail(err);
    return -1;
}

OSErr WriteFork(SInt16 forkRefNum, const std::vector<UInt8>& bytes) {
    ForkAccess* access = ForkTable::Get().Find(forkRefNum);
    if (access == nullptr) return rfNumErr;
    if (!access->canWrite) return wrPermErr;
    access->rsrc->bytes = bytes;
    // Without this mark ResourceForkStore::Store returns at once and writes nothing.
    access->rsrc->changed = true;
    return ResourceForkStore::Store(*access);
}

} // namespace

SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission) {
    Location where;
    if (spec == nullptr) return Refuse(paramErr);
    if (OSErr err = Locations::Locate(*spec, where)) return Refuse(err);
    if (!where.exists) return Refuse(fnfErr);
    SInt16 open = AlreadyOpen(where.path);
    if (open != -1) {
        ResourceChain::Get().SetError(opWrErr);
        return open;
    }
    // Made before the fork is opened, so that later early returns close the fork through the
    // destructor.
    auto link = std::make_shared<Link>();
    if (OSErr err = FSpOpenRF(spec, permission, &link->forkRefNum)) {
        link->forkRefNum = 0;
        return Refuse(err);
    }
    ForkAccess* access = ForkTable::Get().Find(link->forkRefNum);
    // The map gets the access the fork really obtained, which need not be what the caller asked
    // for.
    SInt8 mapPermission = access->canWrite ? fsRdWrPerm : fsRdPerm;
    MacResources::WriteBack writeBack = [link](const std::vector<UInt8>& bytes) {
        return WriteFork(link->forkRefNum, bytes);
    };
    SInt16 refNum = MacResources::OpenFork(access->rsrc->bytes, mapPermission, writeBack, nullptr);
    if (refNum == -1) return -1;
    // The number exists only after OpenFork; the closure shares this Link, so it sees the value
    // too.
    link->resRefNum = refNum;
    std::lock_guard<std::mutex> lock(sLock);
    sLinks.push_back(link);
    return refNum;
}

void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag) {
    Location where;
    OSErr err = spec != nullptr ? Locations::Locate(*spec, where) : OSErr(paramErr);
    // Remembered so that a later failure deletes the file only when this call made it.
    bool created = err == noErr && !where.exists;
    if (created) err = FSpCreate(spec, creator, fileType, scriptTag);
    if (err != noErr) {
        Fail(err);
        return;
    }
    SInt16 forkRefNum = 0;
    err = FSpOpenRF(spec, fsRdWrPerm, &forkRefNum);
    if (err == noErr) {
        ForkAccess* access = ForkTable::Get().Find(forkRefNum);
        if (!access->rsrc->bytes.empty()) {
            err = dupFNErr;
        } else {
            access->rsrc->bytes = MacResources::EmptyForkBytes();
            access->rsrc->changed = true;
        }
        // The close comes before any deletion, since an open fork keeps the file busy. Its error
        // is reported only when nothing failed earlier, so dupFNErr is not hidden.
        OSErr closed = FSClose(forkRefNum);
        if (err == noErr) err = closed;
    }
    if (err != noErr && created) FSpDelete(spec);
    Fail(err);
}

namespace MacResources {

SInt16 OpenResourceFile(const std::string& path, SInt8 permission, OSErr* err) {
    std::vector<UInt8> bytes;
    OSErr result = DiskIO::ReadFile(path, bytes);
    if (result != noErr) {
        ResourceChain::Get().SetError(result);
        ResourceChain::Get().SetMessage("cannot read the resource file " + path);
        if (err != nullptr) *err = result;
        return -1;
    }
    WriteBack writeBack;
    if (permission != kReadPermission) {
        // The path is captured by value because the closure outlives this call. With read
        // permission the write-back stays empty.
        writeBack = [path](const std::vector<UInt8>& fork) {
            return DiskIO::ReplaceFile(path, fork);
        };
    }
    return OpenFork(std::move(bytes), permission, std::move(writeBack), err);
}

} // namespace MacResources
