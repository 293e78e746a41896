#include "GUI/Sites/HandleStream.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/HostFields.h"

namespace {

// Whether the stream can still hold that many bytes; a stream that cannot tell is trusted.
bool StreamHolds(std::istream& in, SInt32 count) {
    std::streampos here = in.tellg();
    if (here == std::streampos(-1)) return true;
    in.seekg(0, std::ios::end);
    std::streampos end = in.tellg();
    in.seekg(here);
    return end == std::streampos(-1) || end - here >= count;
}

} // namespace

SInt32 ReadHandle(std::istream& in, Handle& handle) {
    handle = nullptr;
    SInt32 count = 0;
    if (!(in >> Host4(count))) return 0;
    if (count == -1) return 4;
    // A damaged count must not make us allocate more than the stream can hold.
    if (count < 0 || !StreamHolds(in, count)) {
        in.setstate(std::ios::failbit);
        return 4;
    }
    Handle block = NewHandle(count);
    if (block == nullptr) LException::Throw(MemError() != noErr ? MemError() : OSErr(memFullErr));
    if (count > 0) {
        HLock(block);
        in.read(*block, count);
        HUnlock(block);
    }
    if (!in) {
        DisposeHandle(block);
        return 4;
    }
    handle = block;
    return count + 4;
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
