#pragma once
// An output stream into a file's data fork through the File Manager's own calls: the bytes
// gather in a buffer and go to the file in large writes from its start, and what was there
// before goes. The first write the file system refuses fails the stream (badbit) and is kept
// for Error; Close writes the rest, makes the bytes reach the disk and closes the file, and
// throws the first failure as LException. A stream let go without Close is abandoned: what is
// still buffered is not written.

#include "Platform/Core/MacTypes.h"
#include "Toolbox/MFile.h"

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

class MFileSpec;

class MFileOutputStream : public std::ostream {
public:
    static constexpr std::size_t kBufferSize = 65536;

    // Opens the existing file for writing and empties it; throws LException with the File
    // Manager's result.
    explicit MFileOutputStream(const MFileSpec& spec, std::size_t bufferSize = kBufferSize);
    MFileOutputStream(const MFileOutputStream&) = delete;
    MFileOutputStream& operator=(const MFileOutputStream&) = delete;

    // The result of the first write that failed, noErr while none did.
    OSErr Error() const { return mBuffer.Error(); }
    void Close() { mBuffer.Close(); }

private:
    class Buffer : public std::streambuf {
    public:
        Buffer(const MFileSpec& spec, std::size_t size);
        OSErr Error() const { return mError; }
        void Close();

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

    private:
        bool Drain();
        bool Write(const char* bytes, std::size_t count);
        void Keep(OSErr err);

        MFile mFile;
        std::vector<char> mBytes;
        OSErr mError = noErr;
        bool mClosed = false;
    };

    Buffer mBuffer;
};
