#pragma once
// A stream over a block of memory of fixed length that it does not own. A stream made over
// constant data refuses writes.

#include "Platform/Framework/LStream.h"

class LDataStream : public LStream {
public:
    LDataStream(void* buffer, SInt32 length);
    LDataStream(const void* buffer, SInt32 length);

    // The length cannot grow past the block.
    void SetLength(SInt32 length) override;
    OSErr PutBytes(const void* buffer, SInt32& ioByteCount) override;
    OSErr GetBytes(void* buffer, SInt32& ioByteCount) override;

    const void* GetBuffer() const { return mBuffer; }

private:
    UInt8* mBuffer;
    SInt32 mCapacity;
    bool mWritable;
};
