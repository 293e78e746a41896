/*
 * Opens a plain file as a resource file by reading its whole fork into memory and handing the
 * bytes to OpenFork. When the permission allows writing, it also hands over a callback that
 * replaces the file, so later changes reach the disk through Replace and not through the
 * descriptor used for reading, which is closed before the fork is parsed. Failed reads and writes
 * come back as File Manager results by way of FromErrno.
 */
#include "Platform/Resources/ResourceFile.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/ResourceChain.h"
#include "Platform/Resources/ResourceFork.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

OSErr FromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return fnfErr;
    case EACCES:
    case EPERM:
        return permErr;
    case EROFS:
        return wPrErr;
    case ENOSPC:
        return dskFulErr;
    case EMFILE:
    case ENFILE:
        return tmfoErr;
    default:
        return ioErr;
    }
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

OSErr ReadAll(const std::string& path, std::vector<UInt8>& bytes) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return FromErrno(errno);
    UInt8 buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any byte arrives; that is no error, so the same
        // read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FromErrno(errno);
        if (got == 0) return noErr;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

OSErr WriteAll(int fd, const std::vector<UInt8>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return FromErrno(errno);
        // write may take fewer bytes than offered, so the next round starts after the part already
        // stored.
        done += size_t(put);
    }
    // The bytes must be on disk before Replace renames the file, or a crash could leave the file's
    // name on incomplete data.
    return ::fsync(fd) == 0 ? noErr : FromErrno(errno);
}

// Writes a temporary file beside the file and renames it over the file, so a failed write
// leaves the old file whole.
OSErr Replace(const std::string& path, const std::vector<UInt8>& bytes) {
    // The same directory is used so that the rename does not have to cross file systems, which it
    // cannot do.
    std::string temporary = path + ".XXXXXX";
    Descriptor file{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (file.fd < 0) return FromErrno(errno);
    struct stat old {};
    // mkostemp creates the file with mode 0600, so the old file's permission bits are copied; with
    // no old file, 0600 stays.
    if (::stat(path.c_str(), &old) == 0) ::fchmod(file.fd, old.st_mode & 07777);
    OSErr err = WriteAll(file.fd, bytes);
    if (err == noErr && ::close(file.fd) != 0) err = FromErrno(errno);
    file.fd = -1;
    if (err == noErr && ::rename(temporary.c_str(), path.c_str()) != 0) err = FromErrno(errno);
    if (err != noErr) ::unlink(temporary.c_str());
    return err;
}

} // namespace

namespace MacResources {

SInt16 OpenResourceFile(const std::string& path, SInt8 permission, OSErr* err) {
    std::vector<UInt8> bytes;
    OSErr result = ReadAll(path, bytes);
    if (result != noErr) {
        ResourceChain::Get().SetError(result);
        ResourceChain::Get().SetMessage("cannot read the resource file " + path);
        if (err != nullptr) *err = result;
        return -1;
    }
    WriteBack writeBack;
    if (permission != kReadPermission) {
        // The path is captured by value because the callback outlives this call.
        writeBack = [path](const std::vector<UInt8>& fork) { return Replace(path, fork); };
    }
    return OpenFork(std::move(bytes), permission, std::move(writeBack), err);
}

} // namespace MacResources
