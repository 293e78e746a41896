/*
 * Adapts a buffered file to an input stream with almost no buffer of its own: underflow keeps a
 * single byte in mAhead, and xsgetn hands that byte out first and then reads straight from the
 * file. The file's mark thus runs at most one byte ahead of the reader, which seekoff allows for.
 */
#include "GUI/Serialization/BufferedFileStream.h"

#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Files/FileRecords.h"

#include <algorithm>
#include <limits>

// mBuffer is built after the istream base, so the base starts with a null buffer. Setting the real
// one in the body also clears the bad state that the null one caused.
BufferedFileStream::BufferedFileStream(SBufferedFile& file) : std::istream(nullptr), mBuffer(file) {
    rdbuf(&mBuffer);
}

BufferedFileStream::~BufferedFileStream() = default;

BufferedFileStream::Buffer::int_type BufferedFileStream::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (mFile.Read(&mAhead, 1) != 1) return traits_type::eof();
    setg(&mAhead, &mAhead, &mAhead + 1);
    return traits_type::to_int_type(mAhead);
}

std::streamsize BufferedFileStream::Buffer::xsgetn(char* s, std::streamsize count) {
    std::streamsize got = 0;
    if (count > 0 && gptr() < egptr()) {
        *s = *gptr();
        gbump(1);
        got = 1;
    }
    while (got < count) {
        // Read takes a 32-bit count, so larger requests go in pieces.
        const SInt32 chunk =
            SInt32(std::min<std::streamsize>(count - got, std::numeric_limits<SInt32>::max()));
        const SInt32 read = mFile.Read(s + got, chunk);
        if (read <= 0) break;
        got += read;
    }
    return got;
}

BufferedFileStream::Buffer::pos_type
BufferedFileStream::Buffer::seekoff(off_type offset, std::ios_base::seekdir dir,
                                    std::ios_base::openmode which) {
    const pos_type failed(off_type(-1));
    if (!(which & std::ios_base::in)) return failed;
    const SInt64 length = mFile.GetLength();
    SInt64 base = 0;
    // With the file's mark at 10 and the looked-ahead byte unread, the reader stands at 9.
    if (dir == std::ios_base::cur)
        base = SInt64(mFile.GetMark()) - (egptr() - gptr());
    else if (dir == std::ios_base::end)
        base = length;
    const SInt64 position = base + SInt64(offset);
    if (position < 0 || position > length) return failed;
    // Dropping the looked-ahead byte makes the next read start at the new mark; a failed seek
    // returns earlier and keeps it.
    setg(nullptr, nullptr, nullptr);
    mFile.SetMark(SInt32(position), fsFromStart);
    return pos_type(off_type(position));
}

BufferedFileStream::Buffer::pos_type
BufferedFileStream::Buffer::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}
