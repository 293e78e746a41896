/*
 * Moves data between memory and the current scrap, turning a failing result into an LException.
 * The handle form of SetData ends in the pointer form, which does the clearing and the writing.
 * GetData asks for the size before the bytes, so that the handle can be fitted first. A handle's
 * lock state is put back before an exception leaves.
 */
#include "Platform/Scrap/UScrap.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

namespace {

void ThrowIfFailed(OSStatus status) {
    if (status != noErr) LException::Throw(status);
}

} // namespace

namespace UScrap {

void SetData(ResType dataType, Handle data, bool reset) {
    LException::ThrowIfNil(data);
    const SInt8 state = HGetState(data);
    // The pointer form works on the bare address, so the block must not move until it returns.
    HLock(data);
    try {
        SetData(dataType, *data, GetHandleSize(data), reset);
    } catch (...) {
        HSetState(data, state);
        throw;
    }
    HSetState(data, state);
}

void SetData(ResType dataType, const void* data, SInt32 length, bool reset) {
    if (reset) ThrowIfFailed(ClearCurrentScrap());
    ScrapRef scrap = nullptr;
    ThrowIfFailed(GetCurrentScrap(&scrap));
    ThrowIfFailed(PutScrapFlavor(scrap, dataType, kScrapFlavorMaskNone, length, data));
}

SInt32 GetData(ResType dataType, Handle ioData) {
    ScrapRef scrap = nullptr;
    ThrowIfFailed(GetCurrentScrap(&scrap));
    Size size = 0;
    const OSStatus status = GetScrapFlavorSize(scrap, dataType, &size);
    // A missing flavour is an ordinary answer, so ioData stays untouched.
    if (status == noTypeErr) return 0;
    ThrowIfFailed(status);
    if (ioData != nullptr) {
        SetHandleSize(ioData, size);
        ThrowIfFailed(MemError());
        const SInt8 state = HGetState(ioData);
        HLock(ioData);
        Size read = size;
        const OSStatus got = GetScrapFlavorData(scrap, dataType, &read, *ioData);
        HSetState(ioData, state);
        ThrowIfFailed(got);
        // The clipboard's owner may hand over less the second time it is asked.
        if (read != size) SetHandleSize(ioData, read);
        size = read;
    }
    return size;
}

void ClearData() {
    ThrowIfFailed(ClearCurrentScrap());
}

} // namespace UScrap
