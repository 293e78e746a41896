#pragma once
// An input stream over a buffered file, so that the stored records' stream readers read
// container files: reads come from the file's page, seeks move the file's mark, and a
// stream-relative position is the file's. A file-system failure fails the stream.

#include "Platform/Core/MacTypes.h"

#include <istream>
#include <streambuf>

class SBufferedFile;

class BufferedFileStream : public std::istream {
public:
    explicit BufferedFileStream(SBufferedFile& file);
    ~BufferedFileStream() override;
    BufferedFileStream(const BufferedFileStream&) = delete;
    BufferedFileStream& operator=(const BufferedFileStream&) = delete;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(SBufferedFile& file) : mFile(file) {}

    protected:
        int_type underflow() override;
        std::streamsize xsgetn(char* s, std::streamsize count) override;
        pos_type seekoff(off_type offset, std::ios_base::seekdir dir,
                         std::ios_base::openmode which) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    private:
        SBufferedFile& mFile;
        // The one byte that underflow looked at ahead of the reader.
        char mAhead = 0;
    };

    Buffer mBuffer;
};
