#include "Toolbox/MHandle.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

MHandle::~MHandle() {
    mHandle = nullptr;
}

void MHandle::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}

void MHandle::Lock() {
    HLock(mHandle);
}

void MHandle::Unlock() {
    HUnlock(mHandle);
}

SInt32 MHandle::GetSize() const {
    return GetHandleSize(mHandle);
}

void MHandle::SetSize(SInt32 size) {
    SetHandleSize(mHandle, size);
    CheckOSErr(MemError());
}

void MHandle::AppendBlock(const void* data, SInt32 size) {
    CheckOSErr(PtrAndHand(data, mHandle, size));
}

MHandle& MHandle::operator+=(char** other) {
    CheckOSErr(HandAndHand(other, mHandle));
    return *this;
}
