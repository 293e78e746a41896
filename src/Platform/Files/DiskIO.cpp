/*
 * Moves whole files and ranges of bytes through POSIX descriptors and returns failures as File
 * Manager codes. The loops carry on after a short transfer and repeat a call that a signal
 * interrupted. ReplaceFile and CopyContents build on the positioned calls, which leave the
 * descriptor's own file position alone.
 */
#include "Platform/Files/DiskIO.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileDescriptor.h"
#include "Platform/Files/FileErrors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskIO {

OSErr ReadFile(const std::string& path, std::vector<UInt8>& bytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return FileErrors::FromErrno(errno);
    // A failed open leaves the caller's bytes as they were, but a read error further on leaves
    // those read so far.
    bytes.clear();
    UInt8 buffer[65536];
    for (;;) {
        ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FileErrors::FromErrno(errno);
        if (got == 0) return noErr;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

OSErr ReadAt(int fd, SInt64 offset, void* buffer, size_t count, size_t& got) {
    got = 0;
    while (got < count) {
        ssize_t n =
            ::pread(fd, static_cast<char*>(buffer) + got, count - got, offset + SInt64(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileErrors::FromErrno(errno);
        // The end of the file is no error here, so a caller that needs all count bytes must
        // compare got with count.
        if (n == 0) break;
        got += size_t(n);
    }
    return noErr;
}

OSErr WriteAt(int fd, SInt64 offset, const void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd, static_cast<const char*>(buffer) + done, count - done,
                             offset + SInt64(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileErrors::FromErrno(errno);
        done += size_t(n);
    }
    return noErr;
}

OSErr ReplaceFile(const std::string& path, const std::vector<UInt8>& bytes, UInt32 newMode) {
    // mkostemp writes the real name over the X's in this string, which the rename and unlink below
    // rely on.
    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) return FileErrors::FromErrno(errno);
    struct stat old {};
    ::fchmod(file.Get(), ::stat(path.c_str(), &old) == 0 ? old.st_mode & 07777 : newMode);
    OSErr err = WriteAt(file.Get(), 0, bytes.data(), bytes.size());
    // Flushing before the rename keeps the path from naming a file whose bytes haven't been
    // written out.
    if (err == noErr && ::fsync(file.Get()) != 0) err = FileErrors::FromErrno(errno);
    // The close happens even after a failure, and the first error is the one returned.
    if (file.Reset() != 0 && err == noErr) err = FileErrors::FromErrno(errno);
    if (err == noErr && ::rename(temporary.c_str(), path.c_str()) != 0)
        err = FileErrors::FromErrno(errno);
    if (err != noErr) ::unlink(temporary.c_str());
    return err;
}

OSErr CopyContents(int from, int to) {
    char buffer[65536];
    for (SInt64 offset = 0;;) {
        size_t got = 0;
        if (OSErr err = ReadAt(from, offset, buffer, sizeof buffer, got)) return err;
        // A file of 100000 bytes comes as 65536, then 34464, then 0, which ends the loop.
        if (got == 0) break;
        if (OSErr err = WriteAt(to, offset, buffer, got)) return err;
        offset += SInt64(got);
    }
    return ::fsync(to) == 0 ? noErr : FileErrors::FromErrno(errno);
}

} // namespace DiskIO
