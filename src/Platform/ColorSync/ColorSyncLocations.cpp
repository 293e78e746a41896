// Profile bytes at their locations: files, and procedures that the program's access callbacks
// serve in the order begin, create or open, reads or writes, close, end (abort write on a
// failed write).

#include "Platform/ColorSync/ProfileRecord.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Locations.h"

#include <cstdio>
#include <memory>

namespace {

// The length of an ICC header, and so the least a profile can measure.
constexpr size_t kHeaderSize = 128;
constexpr size_t kChunk = 32768;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Turns a file spec into a path for stdio, passing on the error of the lookup.
CMError PathOf(const CMFileLocation& where, std::string& path) {
    Location at;
    OSErr err = Locations::Locate(where.spec, at);
    if (err != noErr) return err;
    path = at.path;
    return noErr;
}

CMError ReadFile(const CMFileLocation& where, std::vector<UInt8>& bytes) {
    std::string path;
    if (CMError err = PathOf(where, path); err != noErr) return err;
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return fnfErr;
    UInt8 chunk[kChunk];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
        // Checked before the chunk is appended, so the buffer never grows past the limit, whatever
        // the length of the file.
        if (bytes.size() + got > ColorSyncProfiles::kMaxProfileSize) return cmFatalProfileErr;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // fread returns 0 at the end of the file and on failure alike; ferror tells them apart.
    return std::ferror(f.get()) ? CMError(ioErr) : CMError(noErr);
}

CMError WriteFile(const CMFileLocation& where, std::span<const UInt8> bytes) {
    std::string path;
    if (CMError err = PathOf(where, path); err != noErr) return err;
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return ioErr;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return ioErr;
    // Buffered bytes may reach the disk only at the close, so its result counts as part of the
    // write. release() hands the file over first, or the deleter would close it a second time; the
    // early return above leaves the closing to the deleter.
    return std::fclose(f.release()) == 0 ? CMError(noErr) : CMError(ioErr);
}

// For commands where only the callback's error matters: size is a local copy, so whatever the
// callback stores in it is dropped.
CMError Call(const CMProcedureLocation& where, SInt32 command, SInt32 offset = 0, SInt32 size = 0,
             void* data = nullptr) {
    return where.proc(command, offset, &size, data, where.refCon);
}

// Reads size bytes at offset; a callback that gives fewer fails.
CMError ReadSpan(const CMProcedureLocation& where, size_t offset, UInt8* data, size_t size) {
    // Goes in pieces of at most kChunk: 70000 bytes are asked for as 32768, 32768 and 4464, each
    // at the offset advanced by those before it.
    for (size_t done = 0; done < size;) {
        SInt32 want = SInt32(std::min(kChunk, size - done));
        // The callback may overwrite the size it is given, so the amount asked for stays apart in
        // want for the comparison.
        SInt32 got = want;
        CMError err =
            where.proc(cmReadAccess, SInt32(offset + done), &got, data + done, where.refCon);
        if (err != noErr) return err;
        if (got != want) return cmFatalProfileErr;
        done += size_t(want);
    }
    return noErr;
}

// The total length is unknown beforehand, so the header is read first and the rest by the size it
// states. Once begin has succeeded, close and end are both sent whatever fails between, and the
// first error is the one returned.
CMError ReadProcedure(const CMProcedureLocation& where, std::vector<UInt8>& bytes) {
    if (CMError err = Call(where, cmBeginAccess); err != noErr) return err;
    // Close follows an open that failed too, so that what the open left open is closed.
    CMError err = Call(where, cmOpenReadAccess);
    if (err == noErr) {
        // The header's first field is the profile's size.
        bytes.resize(kHeaderSize);
        err = ReadSpan(where, 0, bytes.data(), kHeaderSize);
        if (err == noErr) {
            // The size is big-endian: the bytes 00 00 0C 48 give 0x0C48, or 3144, leaving 3016
            // bytes to read after the header.
            const size_t size = (size_t(bytes[0]) << 24) | (size_t(bytes[1]) << 16) |
                                (size_t(bytes[2]) << 8) | bytes[3];
            // The size comes from the data, so it is bounded before it sizes the buffer; below
            // kHeaderSize, the subtraction for the second read would wrap round to a huge count.
            if (size < kHeaderSize || size > ColorSyncProfiles::kMaxProfileSize) {
                err = cmFatalProfileErr;
            } else {
                bytes.resize(size);
                err = ReadSpan(where, kHeaderSize, bytes.data() + kHeaderSize, size - kHeaderSize);
            }
        }
    }
    CMError closed = Call(where, cmCloseAccess);
    if (err == noErr) err = closed;
    CMError ended = Call(where, cmEndAccess);
    if (err == noErr) err = ended;
    // The buffer may be partly filled by now; a failed read hands back none of it.
    if (err != noErr) bytes.clear();
    return err;
}

// When create fails, only end follows, without open, abort or close. After a successful create, an
// error in open or in a write sends abort before close.
CMError WriteProcedure(const CMProcedureLocation& where, std::span<const UInt8> bytes) {
    if (bytes.size() > ColorSyncProfiles::kMaxProfileSize) return cmFatalProfileErr;
    if (CMError err = Call(where, cmBeginAccess); err != noErr) return err;
    CMError err = Call(where, cmCreateNewAccess);
    if (err == noErr) {
        err = Call(where, cmOpenWriteAccess, 0, SInt32(bytes.size()));
        for (size_t done = 0; err == noErr && done < bytes.size();) {
            SInt32 size = SInt32(std::min(kChunk, bytes.size() - done));
            const SInt32 asked = size;
            // The callback's data pointer is not const because reads use the same signature, hence
            // the cast.
            err = where.proc(cmWriteAccess, SInt32(done), &size,
                             const_cast<UInt8*>(bytes.data() + done), where.refCon);
            // A callback that wrote other than it was asked does not hold the profile.
            if (err == noErr && size != asked) err = cmInvalidProfileLocation;
            // Advancing after an error does no harm, as the loop tests err before it goes on.
            done += size_t(asked);
        }
        if (err != noErr) Call(where, cmAbortWriteAccess);
        // Close follows an open that failed too, so that what the open left open is closed.
        CMError closed = Call(where, cmCloseAccess);
        if (err == noErr) err = closed;
    }
    CMError ended = Call(where, cmEndAccess);
    // An error from the writing or the close takes precedence over one from end.
    return err != noErr ? err : ended;
}

} // namespace

namespace ColorSyncLocations {

// The buffer is emptied first, so nothing from an earlier use is mixed into the profile.
CMError Read(const CMProfileLocation& location, std::vector<UInt8>& bytes) {
    bytes.clear();
    switch (location.locType) {
    case cmFileBasedProfile:
        return ReadFile(location.u.fileLoc, bytes);
    case cmProcedureBasedProfile:
        if (location.u.procLoc.proc == nullptr) return cmInvalidProfileLocation;
        return ReadProcedure(location.u.procLoc, bytes);
    default:
        return cmInvalidProfileLocation;
    }
}

// Both kinds of location get the bytes as given; nothing here checks that they form a profile.
CMError Write(const CMProfileLocation& location, std::span<const UInt8> bytes) {
    switch (location.locType) {
    case cmFileBasedProfile:
        return WriteFile(location.u.fileLoc, bytes);
    case cmProcedureBasedProfile:
        if (location.u.procLoc.proc == nullptr) return cmInvalidProfileLocation;
        return WriteProcedure(location.u.procLoc, bytes);
    default:
        return cmInvalidProfileLocation;
    }
}

} // namespace ColorSyncLocations
