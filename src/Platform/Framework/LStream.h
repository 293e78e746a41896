#pragma once
// A stream of bytes with a marker, read and written in the old platform's big-endian order.
// A read that would pass the end of the data throws LException(readErr) and reads nothing; a
// write a stream cannot hold throws LException(writErr) (or memFullErr). Counts and lengths
// read from a stream are checked against the bytes that are left before anything is made.

#include "Platform/Core/MacTypes.h"

enum EStreamFrom { streamFrom_Start = 1, streamFrom_End, streamFrom_Marker };

class LStream {
public:
    LStream() = default;
    LStream(const LStream&) = delete;
    LStream& operator=(const LStream&) = delete;
    virtual ~LStream() = default;

    // The marker stays within 0 and the length.
    virtual void SetMarker(SInt32 offset, EStreamFrom fromWhere);
    SInt32 GetMarker() const { return mMarker; }
    virtual void SetLength(SInt32 length);
    SInt32 GetLength() const { return mLength; }
    bool AtEnd() const { return mMarker >= mLength; }
    SInt32 BytesLeft() const { return mLength - mMarker; }

    // Move bytes at the marker and advance it by the count moved; ioByteCount becomes that
    // count. The result is noErr when all bytes were moved.
    virtual OSErr PutBytes(const void* buffer, SInt32& ioByteCount) = 0;
    virtual OSErr GetBytes(void* buffer, SInt32& ioByteCount) = 0;

    void WriteBlock(const void* buffer, SInt32 byteCount);
    void ReadBlock(void* buffer, SInt32 byteCount);

    // A length byte and that many characters.
    void WritePString(ConstStringPtr string);
    void ReadPString(StringPtr outString);
    // A 32-bit size and the handle's bytes; a null handle is written with size 0. Reading
    // makes a new handle (null for size 0) that the caller disposes of.
    void WriteHandle(Handle handle);
    Handle ReadHandle();

    LStream& operator<<(SInt8 v) { return WriteBlock(&v, 1), *this; }
    LStream& operator<<(UInt8 v) { return WriteBlock(&v, 1), *this; }
    LStream& operator<<(bool v) { return *this << UInt8(v ? 1 : 0); }
    LStream& operator<<(SInt16 v) { return *this << UInt16(v); }
    LStream& operator<<(UInt16 v);
    LStream& operator<<(SInt32 v) { return *this << UInt32(v); }
    LStream& operator<<(UInt32 v);
    LStream& operator<<(ConstStringPtr string) { return WritePString(string), *this; }
    LStream& operator<<(const Rect& r);
    LStream& operator<<(const Point& p);

    LStream& operator>>(SInt8& v) { return ReadBlock(&v, 1), *this; }
    LStream& operator>>(UInt8& v) { return ReadBlock(&v, 1), *this; }
    LStream& operator>>(bool& v);
    LStream& operator>>(SInt16& v);
    LStream& operator>>(UInt16& v);
    LStream& operator>>(SInt32& v);
    LStream& operator>>(UInt32& v);
    LStream& operator>>(StringPtr string) { return ReadPString(string), *this; }
    LStream& operator>>(Rect& r);
    LStream& operator>>(Point& p);

protected:
    // Copies bytes of the stream's data at the marker out, as GetBytes does.
    OSErr CopyOut(const void* data, void* buffer, SInt32& ioByteCount);

    SInt32 mMarker = 0;
    SInt32 mLength = 0;
};
