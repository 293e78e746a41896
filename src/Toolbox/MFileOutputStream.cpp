/*
 * Connects the standard stream interface to a File Manager fork through a private stream buffer.
 * Small writes collect in memory, and an overflow, a flush or the final close drains them to the
 * file. All file output passes through one write routine, which turns exceptions into a kept error
 * code and refuses to go on after it. Closing is the step that turns this code back into an
 * exception.
 */
#include "Toolbox/MFileOutputStream.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/FileRecords.h"

#include <algorithm>
#include <cstring>

MFileOutputStream::MFileOutputStream(const MFileSpec& spec, std::size_t bufferSize)
    : std::ostream(nullptr), mBuffer(spec, bufferSize) {
    // The base class is built before mBuffer exists, so it starts with a null buffer. Setting the
    // real one here also clears the badbit that the null buffer caused.
    rdbuf(&mBuffer);
}

// At least one byte is allocated even for a size of 0, because overflow stores its character right
// after draining.
MFileOutputStream::Buffer::Buffer(const MFileSpec& spec, std::size_t size)
    : mFile(spec, fsWrPerm), mBytes(std::max<std::size_t>(size, 1)) {
    mFile.SetLength(0);
    setp(mBytes.data(), mBytes.data() + mBytes.size());
}

// The first failure is the one reported.
void MFileOutputStream::Buffer::Keep(OSErr err) {
    if (mError == noErr) mError = err;
}

bool MFileOutputStream::Buffer::Write(const char* bytes, std::size_t count) {
    if (mError != noErr || mClosed) return false;
    try {
        while (count > 0) {
            // The File Manager's count is a signed 32-bit number, so large blocks go in pieces of
            // at most 1 GiB: 2.5 GiB is written as 1, 1 and 0.5.
            const SInt32 piece = SInt32(std::min<std::size_t>(count, 0x40000000));
            mFile.Write(bytes, piece);
            bytes += piece;
            count -= std::size_t(piece);
        }
        return true;
    } catch (const LException& failure) {
        Keep(OSErr(failure.GetErrorCode()));
        return false;
    }
}

bool MFileOutputStream::Buffer::Drain() {
    const std::size_t count = std::size_t(pptr() - pbase());
    // The buffer is marked empty before the write, so bytes that fail are dropped and not tried
    // again. The count has to be taken first, because setp resets pptr.
    setp(mBytes.data(), mBytes.data() + mBytes.size());
    // With nothing pending the kept error still decides, so a flush after a failed write fails as
    // well.
    return count == 0 ? mError == noErr : Write(mBytes.data(), count);
}

MFileOutputStream::Buffer::int_type MFileOutputStream::Buffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // An end-of-file argument asks for a drain alone, with no character to store. not_eof gives a
    // value that does not read as failure.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize MFileOutputStream::Buffer::xsputn(const char* bytes, std::streamsize count) {
    if (count <= 0) return 0;
    if (std::size_t(count) <= std::size_t(epptr() - pptr())) {
        std::memcpy(pptr(), bytes, std::size_t(count));
        pbump(int(count));
        return count;
    }
    // More than the buffer has room for: what it holds goes first, then these bytes directly.
    if (!Drain() || !Write(bytes, std::size_t(count))) return 0;
    return count;
}

int MFileOutputStream::Buffer::sync() {
    return Drain() ? 0 : -1;
}

void MFileOutputStream::Buffer::Close() {
    // A second call touches nothing and throws the same kept error again, if there is one.
    if (mClosed) {
        if (mError != noErr) LException::Throw(mError);
        return;
    }
    // Must come before mClosed is set, because Write refuses once the flag is up.
    const bool written = Drain();
    mClosed = true;
    // The file is closed whatever failed before.
    try {
        // Skipped after a failed drain, since the first error is already kept and the stream is
        // failing.
        if (written) mFile.Sync();
    } catch (const LException& failure) {
        Keep(OSErr(failure.GetErrorCode()));
    }
    try {
        mFile.Close();
    } catch (const LException& failure) {
        Keep(OSErr(failure.GetErrorCode()));
    }
    // Thrown last, so a failure to write, sync or close cannot skip the steps after it.
    if (mError != noErr) LException::Throw(mError);
}
