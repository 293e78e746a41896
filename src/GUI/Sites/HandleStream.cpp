#include "GUI/Sites/HandleStream.h"

#include "GUI/Sites/StreamBounds.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/HostFields.h"

#include <algorithm>

namespace {

// A stream that cannot tell how much it holds gets its block grown in steps of this size as
// the bytes arrive, so a damaged count allocates no more than the stream really holds.
constexpr SInt32 kUntoldStep = 64 * 1024;

void ThrowMemoryError() {
    LException::Throw(MemError() != noErr ? MemError() : OSErr(memFullErr));
}

// Reads count bytes into a new block; null when the stream ends first.
Handle ReadBlock(std::istream& in, SInt32 count, bool told) {
    Handle block = NewHandle(told ? count : std::min(count, kUntoldStep));
    if (block == nullptr) ThrowMemoryError();
    for (SInt32 have = 0; have < count && in;) {
        const SInt32 step = told ? count : std::min(count - have, kUntoldStep);
        if (GetHandleSize(block) < have + step) {
            SetHandleSize(block, have + step);
            if (MemError() != noErr) {
                DisposeHandle(block);
                ThrowMemoryError();
            }
        }
        HLock(block);
        in.read(*block + have, step);
        HUnlock(block);
        have += step;
    }
    if (!in) {
        DisposeHandle(block);
        return nullptr;
    }
    return block;
}

} // namespace

SInt32 ReadHandle(std::istream& in, Handle& handle) {
    handle = nullptr;
    SInt32 count = 0;
    if (!(in >> Host4(count))) return 0;
    if (count == -1) return 4;
    // A damaged count must not make us allocate more than the stream can hold.
    const std::optional<std::streamoff> remaining = StreamRemaining(in);
    if (count < 0 || (remaining && *remaining < count)) {
        FailRead(in);
        return 4;
    }
    handle = ReadBlock(in, count, remaining.has_value());
    return handle != nullptr ? count + 4 : 4;
}

SInt32 WriteHandle(std::ostream& out, Handle handle) {
    if (handle == nullptr) {
        SInt32 none = -1;
        out << Host4(none);
        return 4;
    }
    SInt32 size = GetHandleSize(handle);
    out << Host4(size);
    SInt8 state = HGetState(handle);
    HLock(handle);
    out.write(*handle, size);
    HSetState(handle, state);
    return size + 4;
}

std::ostream& operator<<(std::ostream& out, Handle handle) {
    WriteHandle(out, handle);
    return out;
}
