/*
 * Implements the typed reads and writes on top of two virtual calls, PutBytes and GetBytes, which
 * move raw bytes at the marker. Every operator ends in WriteBlock or ReadBlock, and these turn an
 * error code into an exception, so chained operators need no checks between them. A chain that
 * throws halfway leaves the marker after the items already moved.
 */
#include "Platform/Framework/LStream.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

// The sum is made in 64 bits, so a large offset cannot overflow before it is clamped. With length
// 100 and marker 40, offset -50 from the marker gives -10 and lands at 0; offset 10 from the end
// gives 110 and lands at 100.
void LStream::SetMarker(SInt32 offset, EStreamFrom fromWhere) {
    SInt64 base = fromWhere == streamFrom_End      ? mLength
                  : fromWhere == streamFrom_Marker ? mMarker
                                                   : 0;
    mMarker = SInt32(std::clamp<SInt64>(base + offset, 0, mLength));
}

// Changes only the counts; shortening pulls the marker back so that BytesLeft never goes negative.
void LStream::SetLength(SInt32 length) {
    mLength = std::max<SInt32>(length, 0);
    mMarker = std::min(mMarker, mLength);
}

// A request past the end is cut, not refused: with 10 bytes left, asking for 16 copies 10, sets
// ioByteCount to 10 and returns readErr. A negative count returns paramErr and moves nothing.
OSErr LStream::CopyOut(const void* data, void* buffer, SInt32& ioByteCount) {
    if (ioByteCount < 0) return paramErr;
    OSErr err = noErr;
    if (ioByteCount > BytesLeft()) {
        ioByteCount = BytesLeft();
        err = readErr;
    }
    if (ioByteCount > 0)
        std::memcpy(buffer, static_cast<const UInt8*>(data) + mMarker, size_t(ioByteCount));
    mMarker += ioByteCount;
    return err;
}

void LStream::WriteBlock(const void* buffer, SInt32 byteCount) {
    SInt32 count = byteCount;
    if (OSErr err = PutBytes(buffer, count)) LException::Throw(err);
}

// The check comes before GetBytes, so a request that is too long throws with the marker unmoved
// instead of taking a part.
void LStream::ReadBlock(void* buffer, SInt32 byteCount) {
    if (byteCount < 0 || byteCount > BytesLeft()) LException::Throw(readErr);
    SInt32 count = byteCount;
    if (OSErr err = GetBytes(buffer, count)) LException::Throw(err);
}

void LStream::WritePString(ConstStringPtr string) {
    WriteBlock(string, SInt32(string[0]) + 1);
}

// The buffer must hold up to 256 bytes. Its length byte is set last, after the characters have
// arrived.
void LStream::ReadPString(StringPtr outString) {
    UInt8 length = 0;
    *this >> length;
    ReadBlock(outString + 1, length);
    outString[0] = length;
}

void LStream::WriteHandle(Handle handle) {
    SInt32 size = handle ? GetHandleSize(handle) : 0;
    *this << size;
    if (size > 0) WriteBlock(*handle, size);
}

Handle LStream::ReadHandle() {
    SInt32 size = 0;
    *this >> size;
    // Four bytes of 0xFF read as -1 and are refused here, before NewHandle sees the size.
    if (size < 0 || size > BytesLeft()) LException::Throw(readErr);
    if (size == 0) return nullptr;
    Handle handle = NewHandle(size);
    if (handle == nullptr) LException::Throw(memFullErr);
    // Nothing else holds the new handle yet, so it is disposed of here if the read fails.
    try {
        ReadBlock(*handle, size);
    } catch (...) {
        DisposeHandle(handle);
        throw;
    }
    return handle;
}

LStream& LStream::operator<<(UInt16 v) {
    UInt8 bytes[2];
    WriteBE16(bytes, v);
    WriteBlock(bytes, 2);
    return *this;
}

LStream& LStream::operator<<(UInt32 v) {
    UInt8 bytes[4];
    WriteBE32(bytes, v);
    WriteBlock(bytes, 4);
    return *this;
}

LStream& LStream::operator<<(const Rect& r) {
    return *this << r.top << r.left << r.bottom << r.right;
}

LStream& LStream::operator<<(const Point& p) {
    return *this << p.v << p.h;
}

LStream& LStream::operator>>(bool& v) {
    UInt8 byte = 0;
    *this >> byte;
    v = byte != 0;
    return *this;
}

// Reads the unsigned form and reinterprets it: bytes FF FE give 65534, then -2.
LStream& LStream::operator>>(SInt16& v) {
    UInt16 u = 0;
    *this >> u;
    v = SInt16(u);
    return *this;
}

LStream& LStream::operator>>(UInt16& v) {
    UInt8 bytes[2];
    ReadBlock(bytes, 2);
    v = ReadBE16(bytes);
    return *this;
}

LStream& LStream::operator>>(SInt32& v) {
    UInt32 u = 0;
    *this >> u;
    v = SInt32(u);
    return *this;
}

LStream& LStream::operator>>(UInt32& v) {
    UInt8 bytes[4];
    ReadBlock(bytes, 4);
    v = ReadBE32(bytes);
    return *this;
}

LStream& LStream::operator>>(Rect& r) {
    return *this >> r.top >> r.left >> r.bottom >> r.right;
}

LStream& LStream::operator>>(Point& p) {
    return *this >> p.v >> p.h;
}
