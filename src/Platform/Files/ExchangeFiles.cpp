// Exchanging the contents of two files, the safe save's last step.

#include "Platform/Files/Files.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/FileFaults.h"
#include "Platform/Files/ForkTable.h"
#include "Platform/Files/Locations.h"
#include "Platform/Files/PathNames.h"
#include "Platform/Files/Renames.h"
#include "Platform/Files/Sidecar.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

OSErr LocateFile(const FSSpec* spec, Location& where) {
    if (spec == nullptr) return paramErr;
    if (OSErr err = Locations::Locate(*spec, where)) return err;
    if (!where.exists) return fnfErr;
    return where.isFolder ? OSErr(notAFileErr) : OSErr(noErr);
}

bool IsOpen(const std::string& path) {
    bool data = false, rsrc = false;
    ForkTable::Get().OpenForks(path, data, rsrc);
    return data || rsrc;
}

// A new hidden file beside the given one, with the bytes of the file at from (or the given
// bytes when from is empty) and from's permissions.
OSErr MakeBeside(const std::string& beside, const std::string& from,
                 const std::vector<UInt8>& bytes, std::string& made) {
    // Appended piece by piece: g++ 12 misreads the overlap of a chain of string + in Release.
    std::string name = ".";
    name += PathNames::Base(beside);
    name += ".XXXXXX";
    made = PathNames::Join(PathNames::Parent(beside), name);
    FileDescriptor target(::mkostemp(made.data(), O_CLOEXEC));
    if (!target.IsOpen()) {
        made.clear();
        return FileErrors::FromErrno(errno);
    }
    OSErr err = noErr;
    if (from.empty()) {
        err = DiskIO::WriteAt(target.Get(), 0, bytes.data(), bytes.size());
        if (err == noErr && ::fsync(target.Get()) != 0) err = FileErrors::FromErrno(errno);
    } else {
        FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat st;
        err = source.IsOpen() ? DiskIO::CopyContents(source.Get(), target.Get())
                              : FileErrors::FromErrno(errno);
        if (err == noErr && ::fstat(source.Get(), &st) == 0)
            ::fchmod(target.Get(), st.st_mode & 07777);
    }
    if (err != noErr) {
        ::unlink(made.c_str());
        made.clear();
    }
    return err;
}

// The sidecar of the file takes the prepared one's place, or goes when there is none.
OSErr PlaceSidecar(const std::string& file, const std::string& prepared) {
    if (prepared.empty()) return Sidecar::Remove(file);
    if (::rename(prepared.c_str(), Sidecar::PathFor(file).c_str()) != 0)
        return FileErrors::FromErrno(errno);
    return noErr;
}

// Two file systems: each file's replacement (the other's data and sidecar) is written in full
// beside it first, so a failure there changes nothing; then renames put them in place. The old
// data of a is kept until b holds it, and a sidecar is replaced only by a copy of itself kept
// elsewhere, so no failure loses a fork.
OSErr SwapByCopies(const std::string& a, const std::string& b) {
    if (IsOpen(a) || IsOpen(b)) return fBsyErr;
    std::vector<UInt8> sidecarA, sidecarB;
    bool hasA = DiskIO::ReadFile(Sidecar::PathFor(a), sidecarA) == noErr;
    bool hasB = DiskIO::ReadFile(Sidecar::PathFor(b), sidecarB) == noErr;
    std::string forA, forB, sideForA, sideForB;
    OSErr err = MakeBeside(a, b, {}, forA);
    if (err == noErr) err = MakeBeside(b, a, {}, forB);
    if (err == noErr && hasB) err = MakeBeside(a, "", sidecarB, sideForA);
    if (err == noErr && hasA) err = MakeBeside(b, "", sidecarA, sideForB);
    if (err == noErr && ::rename(forA.c_str(), a.c_str()) != 0) err = FileErrors::FromErrno(errno);
    if (err != noErr) {
        for (const std::string& made : {forA, forB, sideForA, sideForB})
            if (!made.empty()) ::unlink(made.c_str());
        return err;
    }
    // From here on a failure leaves what is not in place yet beside the files: a's old data
    // in forB, b's old sidecar in sideForA.
    if (::rename(forB.c_str(), b.c_str()) != 0) return FileErrors::FromErrno(errno);
    if (OSErr placed = PlaceSidecar(b, sideForB)) return placed;
    return PlaceSidecar(a, sideForA);
}

bool SameDevice(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

} // namespace

OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest) {
    Location a, b;
    if (OSErr err = LocateFile(source, a)) return err;
    if (OSErr err = LocateFile(dest, b)) return err;
    if (a.path == b.path) return noErr;
    if (a.vRefNum != b.vRefNum) return diffVolErr;
    if (OSErr fault = FileFaults::Met(FileFaults::Step::Exchange, a.path)) return fault;
    if (OSErr fault = FileFaults::Met(FileFaults::Step::Exchange, b.path)) return fault;
    OSErr err = SameDevice(a.path, b.path) ? Renames::SwapWithSidecars(a.path, b.path)
                                           : SwapByCopies(a.path, b.path);
    if (err != noErr) return err;
    FSSpec specA{}, specB{};
    a.FillSpec(specA);
    b.FillSpec(specB);
    ForkTable::Get().Exchanged(a.path, specA, b.path, specB);
    return noErr;
}
