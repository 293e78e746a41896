/*
 * Reads and writes inside a caller's memory block. The length starts at the full capacity, so
 * existing contents can be read at once; writes are all or nothing and can raise the length again
 * after SetLength has lowered it.
 */
#include "Platform/Framework/LDataStream.h"

#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <cstring>

LDataStream::LDataStream(void* buffer, SInt32 length)
    : mBuffer(static_cast<UInt8*>(buffer)), mCapacity(std::max<SInt32>(length, 0)),
      mWritable(true) {
    mLength = mCapacity;
}

LDataStream::LDataStream(const void* buffer, SInt32 length)
    : LDataStream(const_cast<void*>(buffer), length) {
    mWritable = false;
}

void LDataStream::SetLength(SInt32 length) {
    LStream::SetLength(std::min(length, mCapacity));
}

OSErr LDataStream::PutBytes(const void* buffer, SInt32& ioByteCount) {
    if (ioByteCount < 0) return paramErr;
    // Compares with the room left instead of adding, so a large count cannot overflow: capacity 10
    // and marker 8 leave 2, and a write of 3 stores nothing.
    if (!mWritable || ioByteCount > mCapacity - mMarker) {
        ioByteCount = 0;
        return writErr;
    }
    if (ioByteCount > 0) std::memcpy(mBuffer + mMarker, buffer, size_t(ioByteCount));
    mMarker += ioByteCount;
    mLength = std::max(mLength, mMarker);
    return noErr;
}

OSErr LDataStream::GetBytes(void* buffer, SInt32& ioByteCount) {
    return CopyOut(mBuffer, buffer, ioByteCount);
}
