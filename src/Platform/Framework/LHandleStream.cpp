/*
 * Stores stream data in a handle that it disposes of itself. PutBytes grows the handle through
 * SetLength, which keeps the handle's size and mLength in step. Ownership changes hands in
 * SetDataHandle and DetachDataHandle, and both rewind the marker.
 */
#include "Platform/Framework/LHandleStream.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

LHandleStream::LHandleStream() {
    mDataH = NewHandle(0);
    if (mDataH == nullptr) LException::Throw(memFullErr);
}

LHandleStream::LHandleStream(Handle dataHandle) {
    SetDataHandle(dataHandle);
}

LHandleStream::~LHandleStream() {
    if (mDataH) DisposeHandle(mDataH);
}

void LHandleStream::SetLength(SInt32 length) {
    length = std::max<SInt32>(length, 0);
    if (mDataH == nullptr) {
        mDataH = NewHandle(length);
        if (mDataH == nullptr) LException::Throw(memFullErr);
    } else {
        SetHandleSize(mDataH, length);
        // Throws before LStream::SetLength is reached, so a handle that could not be resized
        // leaves the stream's recorded length as it was.
        if (OSErr err = MemError()) LException::Throw(err);
    }
    LStream::SetLength(length);
}

OSErr LHandleStream::PutBytes(const void* buffer, SInt32& ioByteCount) {
    if (ioByteCount < 0) return paramErr;
    // Tested first so that the sum below cannot overflow a signed 32-bit number.
    if (ioByteCount > INT32_MAX - mMarker) return writErr;
    if (mMarker + ioByteCount > mLength) {
        try {
            SetLength(mMarker + ioByteCount);
        } catch (const LException& e) {
            ioByteCount = 0;
            return OSErr(e.GetErrorCode());
        }
    }
    // The handle is dereferenced only after growing, because resizing can move its block.
    if (ioByteCount > 0) std::memcpy(*mDataH + mMarker, buffer, size_t(ioByteCount));
    mMarker += ioByteCount;
    return noErr;
}

OSErr LHandleStream::GetBytes(void* buffer, SInt32& ioByteCount) {
    return CopyOut(*mDataH, buffer, ioByteCount);
}

void LHandleStream::SetDataHandle(Handle dataHandle) {
    // Setting the handle already held must not dispose of it; that only rewinds the marker and
    // rereads the size.
    if (mDataH && mDataH != dataHandle) DisposeHandle(mDataH);
    mDataH = dataHandle;
    mMarker = 0;
    mLength = mDataH ? GetHandleSize(mDataH) : 0;
}

Handle LHandleStream::DetachDataHandle() {
    Handle handle = mDataH;
    mDataH = nullptr;
    mMarker = mLength = 0;
    return handle;
}
