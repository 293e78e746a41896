/*
 * Renames files together with their sidecars, putting the first rename back when a later step
 * fails. renameat2 does the no-replace and exchange work in one kernel step where it is supported;
 * elsewhere an existence check or a chain of plain renames stands in. The sidecar functions are
 * built on those two primitives, and failures come back as an OSErr made from errno.
 */
#include "Platform/Files/Renames.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/DiskIO.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"
#include "Platform/Files/Sidecar.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat does not follow links, so a symbolic link whose target is gone still counts as a taken
// name.
bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Tells a kernel or file system without the renameat2 flag from a real failure. EEXIST is not in
// the list, so a taken destination goes straight to the caller and never reaches the fallback.
bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Copies one file to a new one (refusing to replace), with its permissions, flushed.
OSErr CopyFile(const std::string& from, const std::string& to) {
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.IsOpen()) return FileErrors::FromErrno(errno);
    struct stat st;
    if (::fstat(source.Get(), &st) != 0) return FileErrors::FromErrno(errno);
    FileDescriptor copy(
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777));
    if (!copy.IsOpen()) return FileErrors::FromErrno(errno);
    OSErr err = DiskIO::CopyContents(source.Get(), copy.Get());
    if (copy.Reset() != 0 && err == noErr) err = FileErrors::FromErrno(errno);
    // O_EXCL proved that this call made the file, so removing a partial copy cannot delete an
    // older one.
    if (err != noErr) ::unlink(to.c_str());
    return err;
}

} // namespace

namespace Renames {

OSErr MoveNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return noErr;
    if (!Unsupported(errno)) return FileErrors::FromErrno(errno);
    // Plain rename would silently replace the destination, so the name has to be checked first.
    if (Exists(to)) return dupFNErr;
    return ::rename(from.c_str(), to.c_str()) == 0 ? noErr : FileErrors::FromErrno(errno);
}

OSErr Swap(const std::string& a, const std::string& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return noErr;
    if (!Unsupported(errno)) return FileErrors::FromErrno(errno);
    // Three renames through a name beside a; each failure puts back what moved.
    std::string aside = a + ".exchange-" + std::to_string(::getpid());
    if (OSErr err = MoveNoReplace(a, aside)) return err;
    if (::rename(b.c_str(), a.c_str()) != 0) {
        // errno is saved before the rollback rename can overwrite it.
        OSErr err = FileErrors::FromErrno(errno);
        ::rename(aside.c_str(), a.c_str());
        return err;
    }
    // Here b's item is at a and a's item is at aside. The rollback must free a first, then bring
    // aside back to it.
    if (::rename(aside.c_str(), b.c_str()) != 0) {
        OSErr err = FileErrors::FromErrno(errno);
        ::rename(a.c_str(), b.c_str());
        ::rename(aside.c_str(), a.c_str());
        return err;
    }
    return noErr;
}

OSErr MoveWithSidecar(const std::string& from, const std::string& to) {
    std::string fromSidecar = Sidecar::PathFor(from), toSidecar = Sidecar::PathFor(to);
    if (OSErr err = MoveNoReplace(from, to)) return err;
    OSErr err = noErr;
    if (Exists(fromSidecar)) {
        // Plain rename is wanted here: it replaces a stale sidecar at the destination.
        if (::rename(fromSidecar.c_str(), toSidecar.c_str()) != 0)
            err = FileErrors::FromErrno(errno);
    } else {
        err = Sidecar::Remove(to);
    }
    if (err != noErr) ::rename(to.c_str(), from.c_str());
    return err;
}

OSErr SwapWithSidecars(const std::string& a, const std::string& b) {
    std::string sa = Sidecar::PathFor(a), sb = Sidecar::PathFor(b);
    bool hasA = Exists(sa), hasB = Exists(sb);
    if (OSErr err = Swap(a, b)) return err;
    OSErr err = noErr;
    // A lone sidecar moves to the other name; with none there is nothing to do.
    if (hasA && hasB)
        err = Swap(sa, sb);
    else if (hasA)
        err = MoveNoReplace(sa, sb);
    else if (hasB)
        err = MoveNoReplace(sb, sa);
    // A swap is its own inverse, so repeating it restores both items.
    if (err != noErr) Swap(a, b);
    return err;
}

OSErr CopyAcross(const std::string& from, const std::string& to) {
    if (Exists(to)) return dupFNErr;
    if (OSErr err = CopyFile(from, to)) return err;
    std::string fromSidecar = Sidecar::PathFor(from), toSidecar = Sidecar::PathFor(to);
    OSErr err = noErr;
    if (Exists(fromSidecar)) {
        std::vector<UInt8> bytes;
        err = DiskIO::ReadFile(fromSidecar, bytes);
        if (err == noErr) err = DiskIO::ReplaceFile(toSidecar, bytes);
    } else {
        err = Sidecar::Remove(to);
    }
    // The original goes last, once the copy and its sidecar are complete.
    if (err == noErr && ::unlink(from.c_str()) != 0) err = FileErrors::FromErrno(errno);
    if (err != noErr) {
        ::unlink(to.c_str());
        ::unlink(toSidecar.c_str());
        return err;
    }
    Sidecar::Remove(from);
    return noErr;
}

} // namespace Renames
