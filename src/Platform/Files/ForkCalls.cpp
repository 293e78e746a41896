// Opening forks and reading, writing and positioning in them.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/CatalogFacts.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/ForkTable.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/ResourceForkStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Callers exchange lengths and positions as SInt32, so this is the greatest one they can be told.
constexpr SInt64 kMaxForkLength = 0x7FFFFFFF;

enum : SInt16 {
    kFCBWriteMask = 0x0100,
    kFCBResourceMask = 0x0200,
};

// Opens the item's own file for either fork; a resource fork is also loaded into memory, where
// reads and writes then work on it. The access path enters the table last, so a failure before
// that leaves nothing registered.
OSErr Open(const FSSpec* spec, SInt8 permission, bool resourceFork, SInt16* refNum) {
    if (spec == nullptr || refNum == nullptr) return paramErr;
    *refNum = 0;
    Location where;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    if (!where.exists) return fnfErr;
    if (where.isFolder) return notAFileErr;
    auto access = std::make_unique<ForkAccess>();
    // Every permission but fsRdPerm tries for writing first.
    access->canWrite = permission != fsRdPerm;
    access->file.Reset(
        ::open(where.path.c_str(), (access->canWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC));
    // Only fsCurPerm settles for reading when writing is refused; the other permissions report the
    // error.
    if (!access->file.IsOpen() && permission == fsCurPerm) {
        access->canWrite = false;
        access->file.Reset(::open(where.path.c_str(), O_RDONLY | O_CLOEXEC));
    }
    if (!access->file.IsOpen()) return FileErrors::FromErrno(errno);
    access->resourceFork = resourceFork;
    access->path = where.path;
    where.FillSpec(access->spec);
    if (resourceFork)
        if (OSErr err = ResourceForkStore::Load(where.path, access->rsrc)) return err;
    return ForkTable::Get().Add(std::move(access), *refNum);
}

// The table owns the access path, so the pointer must not be used after FSClose has removed it.
OSErr Check(SInt16 refNum, ForkAccess*& access) {
    access = ForkTable::Get().Find(refNum);
    return access != nullptr ? OSErr(noErr) : OSErr(rfNumErr);
}

// Shared by FSRead and FSWrite. The count comes in as the bytes wanted and goes out as the bytes
// moved; the early returns leave it and the mark as they were, while a later error still updates
// both.
OSErr Transfer(SInt16 refNum, SInt32* count, void* buffer, bool writing) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    if (count == nullptr || *count < 0 || (*count > 0 && buffer == nullptr)) return paramErr;
    if (writing && !access->canWrite) return wrPermErr;
    size_t wanted = size_t(*count);
    // Summed in 64 bits and refused before anything is written: a mark of 0x7FFFFFF0 and 16 bytes
    // make 0x80000000, one too many.
    if (writing && access->mark + SInt64(wanted) > kMaxForkLength) return dskFulErr;
    size_t done = 0;
    OSErr err = noErr;
    if (access->resourceFork) {
        std::vector<UInt8>& bytes = access->rsrc->bytes;
        if (writing && wanted > 0) {
            // Grows the fork only when the write runs past its end; a write in the middle keeps
            // the length. The resize must come before the copy, as it can move the bytes.
            if (SInt64(bytes.size()) < access->mark + SInt64(wanted))
                bytes.resize(size_t(access->mark) + wanted);
            std::memcpy(bytes.data() + access->mark, buffer, wanted);
            access->rsrc->changed = true;
            done = wanted;
        } else if (!writing) {
            // With 100 bytes, the mark at 90 and 25 wanted, 10 are read and eofErr follows below.
            // The max keeps a mark beyond the end from giving a negative remainder.
            done =
                std::min(wanted, size_t(std::max<SInt64>(0, SInt64(bytes.size()) - access->mark)));
            if (done > 0) std::memcpy(buffer, bytes.data() + access->mark, done);
        }
    } else if (writing) {
        size_t allowed = wanted;
        // The fault hook can cut the write short through allowed. That part is still written and
        // counted before the fault is reported, and an error from the write itself takes
        // precedence.
        OSErr fault = FileFaults::MetWrite(access->path, access->mark, wanted, allowed);
        err = DiskIO::WriteAt(access->file.Get(), access->mark, buffer, allowed);
        if (err == noErr) done = allowed;
        if (err == noErr) err = fault;
    } else {
        err = DiskIO::ReadAt(access->file.Get(), access->mark, buffer, wanted, done);
    }
    // The mark moves by what was done, not by what was asked, so the next call goes on from there.
    access->mark += SInt64(done);
    *count = SInt32(done);
    // An earlier error is kept over eofErr. Asking for zero bytes at the end is no error, since
    // nothing is missing.
    if (err == noErr && done < wanted) err = eofErr;
    return err;
}

} // namespace

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum) {
    return Open(spec, permission, false, refNum);
}

OSErr FSpOpenRF(const FSSpec* spec, SInt8 permission, SInt16* refNum) {
    return Open(spec, permission, true, refNum);
}

OSErr FSRead(SInt16 refNum, SInt32* count, void* buffPtr) {
    return Transfer(refNum, count, buffPtr, false);
}

OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffPtr) {
    return Transfer(refNum, count, const_cast<void*>(buffPtr), true);
}

OSErr GetEOF(SInt16 refNum, SInt32* logEOF) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    if (logEOF == nullptr) return paramErr;
    SInt64 length = access->Length();
    // A data fork on disk can be longer than an SInt32 holds; it is refused rather than reported
    // with a wrong length.
    if (length > kMaxForkLength) return fsDataTooBigErr;
    *logEOF = SInt32(length);
    return noErr;
}

OSErr SetEOF(SInt16 refNum, SInt32 logEOF) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    if (logEOF < 0) return paramErr;
    if (!access->canWrite) return wrPermErr;
    if (access->resourceFork) {
        // Compared before the resize, after which the sizes would be equal. Setting the length it
        // already has does not mark the fork as changed.
        if (access->rsrc->bytes.size() != size_t(logEOF)) access->rsrc->changed = true;
        access->rsrc->bytes.resize(size_t(logEOF));
    } else if (::ftruncate(access->file.Get(), logEOF) != 0) {
        return FileErrors::FromErrno(errno);
    }
    // Shortening pulls this path's mark back to the new end: a mark of 500 becomes 200 when the
    // length is set to 200. Lengthening leaves it alone.
    access->mark = std::min<SInt64>(access->mark, logEOF);
    return noErr;
}

OSErr GetFPos(SInt16 refNum, SInt32* filePos) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    if (filePos == nullptr) return paramErr;
    if (access->mark > kMaxForkLength) return fsDataTooBigErr;
    *filePos = SInt32(access->mark);
    return noErr;
}

OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOff) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    SInt64 length = access->Length(), base = 0;
    // Only the two low bits choose the mode, so 0x0041 acts as fsFromStart.
    switch (posMode & 0x03) {
    case fsAtMark:
        // The offset is ignored in this mode.
        return noErr;
    case fsFromStart:
        base = 0;
        break;
    case fsFromLEOF:
        base = length;
        break;
    case fsFromMark:
        base = access->mark;
        break;
    }
    SInt64 position = base + posOff;
    if (position < 0) return posErr;
    // A target beyond the end still moves the mark, to the end: length 100 and fsFromLEOF with 10
    // give mark 100 and eofErr. A negative target leaves the mark where it was.
    if (position > length) {
        access->mark = length;
        return eofErr;
    }
    access->mark = position;
    return noErr;
}

OSErr FSFlushFork(SInt16 refNum) {
    ForkAccess* access = nullptr;
    if (OSErr err = Check(refNum, access)) return err;
    if (OSErr fault = FileFaults::Met(FileFaults::Step::Sync, access->path)) return fault;
    // A resource fork reaches the disk with its sidecar, which is written whole and synced.
    if (access->resourceFork)
        return access->canWrite ? ResourceForkStore::Store(*access) : OSErr(noErr);
    return ::fsync(access->file.Get()) == 0 ? OSErr(noErr) : FileErrors::FromErrno(errno);
}

OSErr FSClose(SInt16 refNum) {
    // Removing comes first and passes ownership here, so the reference number is finished even
    // when a step below fails, and the close cannot be repeated with it.
    std::unique_ptr<ForkAccess> access = ForkTable::Get().Remove(refNum);
    if (!access) return rfNumErr;
    OSErr err = noErr;
    if (access->resourceFork && access->canWrite) err = ResourceForkStore::Store(*access);
    // The file is closed even if storing the fork failed; the first error is the one returned.
    if (access->file.Reset() != 0 && err == noErr) err = FileErrors::FromErrno(errno);
    if (err == noErr) err = FileFaults::Met(FileFaults::Step::Close, access->path);
    return err;
}

OSErr PBGetFCBInfoSync(FCBPBPtr pb) {
    if (pb == nullptr) return paramErr;
    ForkAccess* access = nullptr;
    // Only lookup by reference number is served; any other index gives paramErr and leaves just
    // ioResult filled in.
    OSErr err = pb->ioFCBIndx != 0 ? OSErr(paramErr) : Check(pb->ioRefNum, access);
    if (err == noErr) {
        if (pb->ioNamePtr != nullptr)
            std::memcpy(pb->ioNamePtr, access->spec.name, size_t(access->spec.name[0]) + 1);
        // Zeroed first, so a failing fstat leaves inode 0 rather than random bytes.
        struct stat st {};
        ::fstat(access->file.Get(), &st);
        pb->ioVRefNum = access->spec.vRefNum;
        pb->ioFCBVRefNum = access->spec.vRefNum;
        pb->ioFCBParID = access->spec.parID;
        pb->ioFCBFlNm = CatalogFacts::FileNumber(UInt64(st.st_ino));
        pb->ioFCBFlags = SInt16((access->canWrite ? kFCBWriteMask : 0) |
                                (access->resourceFork ? kFCBResourceMask : 0));
        // Unlike GetEOF and GetFPos, this call caps an oversized length or mark at 0x7FFFFFFF
        // instead of failing.
        SInt64 length = std::min(access->Length(), kMaxForkLength);
        pb->ioFCBEOF = pb->ioFCBPLen = SInt32(length);
        pb->ioFCBCrPs = SInt32(std::min(access->mark, kMaxForkLength));
    }
    pb->ioResult = err;
    return err;
}
