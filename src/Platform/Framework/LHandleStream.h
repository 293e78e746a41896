#pragma once
// A stream over a handle that it owns; writing past the end grows the handle.

#include "Platform/Framework/LStream.h"

class LHandleStream : public LStream {
public:
    LHandleStream();
    // Takes the handle over (a null handle: an empty stream).
    explicit LHandleStream(Handle dataHandle);
    ~LHandleStream() override;

    void SetLength(SInt32 length) override;
    OSErr PutBytes(const void* buffer, SInt32& ioByteCount) override;
    OSErr GetBytes(void* buffer, SInt32& ioByteCount) override;

    Handle GetDataHandle() const { return mDataH; }
    // Disposes of the handle it had and takes this one over.
    void SetDataHandle(Handle dataHandle);
    // Gives the handle to the caller; the stream is empty afterwards.
    Handle DetachDataHandle();

private:
    Handle mDataH = nullptr;
};
