/*
 * Builds handles as small records whose first field is the master pointer, and pointers as malloc
 * blocks with a header in front. Allocation and growth first pass HeapHasRoom, which may run the
 * grow-zone function, then call malloc or realloc, and only on success add to the running total
 * through Account. Disposing takes the same amount off again. Outcomes go through Result into one
 * global, so a caller has to read MemError before its next call replaces the value.
 */
#include "Platform/Memory/MacMemory.h"

#include "Platform/Core/MacErrors.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <string>

namespace {

// The master pointer comes first, so a handle is the address of this record.
struct HandleRecord {
    char* block;
    Size size;
    // The bytes the block was allocated for, and the figure charged to the heap; size never
    // exceeds it. Shrinking from 100 to 40 leaves it at 100, so growing back to 80 neither moves
    // the block nor changes the total.
    Size capacity;
    SInt8 state;
    bool temporary;
};

// A pointer block keeps its size just before the caller's bytes.
struct PtrHeader {
    Size size;
    // Widens the header to 8 bytes, so the caller's bytes start on an 8-byte boundary and not a
    // 4-byte one.
    Size pad;
};

OSErr gMemError = noErr;
Size gHeapInUse = 0;
// Negative means no limit.
Size gHeapLimit = -1;
GrowZoneProcPtr gGrowZone = nullptr;

// Holds only for handles made here, since it relies on block being the record's first member.
HandleRecord* Record(Handle h) {
    return reinterpret_cast<HandleRecord*>(h);
}

OSErr Result(OSErr err) {
    return gMemError = err;
}

bool HeapHasRoomNow(Size extra) {
    return gHeapInUse + extra <= gHeapLimit;
}

// Room for extra bytes in the application heap, asking the grow-zone function to free memory
// while it finds some and the heap is still short. The function is not asked again while it
// runs (its own allocations fail plainly).
bool HeapHasRoom(Size extra, bool temporary) {
    // A request that adds nothing passes even when the heap is already over a lowered limit.
    if (temporary || gHeapLimit < 0 || extra <= 0) return true;
    static bool inGrowZone = false;
    while (!HeapHasRoomNow(extra)) {
        if (gGrowZone == nullptr || inGrowZone) return false;
        inGrowZone = true;
        // Asks for the shortfall, not the whole request: with a limit of 1000, 950 in use and 80
        // wanted, it passes 30. A positive answer makes the loop test and ask again, so the
        // function must answer 0 once it has nothing left to free.
        SInt32 freed = gGrowZone(gHeapInUse + extra - gHeapLimit);
        inGrowZone = false;
        // The total decides, not the answer: blocks may have been released even if the function
        // reported none.
        if (freed <= 0) return HeapHasRoomNow(extra);
    }
    return true;
}

void Account(Size delta, bool temporary) {
    if (!temporary) gHeapInUse += delta;
}

Handle MakeHandle(Size byteCount, bool clear, bool temporary) {
    if (byteCount < 0) {
        Result(paramErr);
        return nullptr;
    }
    if (!HeapHasRoom(byteCount, temporary)) {
        Result(memFullErr);
        return nullptr;
    }
    auto* rec = new (std::nothrow) HandleRecord{nullptr, byteCount, byteCount, 0, temporary};
    if (rec == nullptr) {
        Result(memFullErr);
        return nullptr;
    }
    // The spare byte gives a handle of size 0 a real block, which keeps it distinct from an
    // emptied handle, whose block is null. It is not charged to the heap.
    rec->block =
        static_cast<char*>(clear ? std::calloc(1, byteCount + 1) : std::malloc(byteCount + 1));
    if (rec->block == nullptr) {
        delete rec;
        Result(memFullErr);
        return nullptr;
    }
    // Charged after both allocations have succeeded, so the failure paths above have nothing to
    // take back.
    Account(byteCount, temporary);
    Result(noErr);
    return &rec->block;
}

bool Check(Handle h) {
    if (h == nullptr) {
        Result(nilHandleErr);
        return false;
    }
    return true;
}

// Sets first and clears second, so a bit given in both ends up clear. With both 0 it only checks
// the handle and sets the result.
void SetStateBits(Handle h, SInt8 set, SInt8 clear) {
    if (!Check(h)) return;
    Record(h)->state = SInt8((Record(h)->state | set) & ~clear);
    Result(noErr);
}

} // namespace

OSErr MemError() {
    return gMemError;
}

void SetGrowZone(GrowZoneUPP growZone) {
    gGrowZone = growZone;
}

GrowZoneUPP GetGrowZone() {
    return gGrowZone;
}

Handle NewHandle(Size byteCount) {
    return MakeHandle(byteCount, false, false);
}

Handle NewHandleClear(Size byteCount) {
    return MakeHandle(byteCount, true, false);
}

// Makes a record without a block. SetHandleSize refuses such a handle with nilHandleErr;
// ReallocateHandle is the call that gives it a block.
Handle NewEmptyHandle() {
    auto* rec = new (std::nothrow) HandleRecord{nullptr, 0, 0, 0, false};
    if (rec == nullptr) {
        Result(memFullErr);
        return nullptr;
    }
    Result(noErr);
    return &rec->block;
}

void DisposeHandle(Handle h) {
    if (!Check(h)) return;
    HandleRecord* rec = Record(h);
    // Gives back the capacity, since that was charged; after a shrink, size would return too
    // little.
    Account(-rec->capacity, rec->temporary);
    std::free(rec->block);
    delete rec;
    Result(noErr);
}

Size GetHandleSize(Handle h) {
    if (!Check(h)) return 0;
    Result(noErr);
    return Record(h)->block ? Record(h)->size : 0;
}

void SetHandleSize(Handle h, Size newSize) {
    if (!Check(h)) return;
    HandleRecord* rec = Record(h);
    if (newSize < 0) {
        Result(paramErr);
        return;
    }
    if (rec->block == nullptr) {
        Result(nilHandleErr);
        return;
    }
    // Any size within the capacity leaves the block where it is, so this works for locked handles
    // too and needs no heap room.
    if (newSize <= rec->capacity) {
        rec->size = newSize;
        Result(noErr);
        return;
    }
    // realloc may move the block, which would leave pointers taken from a locked handle dangling.
    if ((rec->state & kHandleLockedMask) != 0) {
        Result(memFullErr);
        return;
    }
    if (!HeapHasRoom(newSize - rec->capacity, rec->temporary)) {
        Result(memFullErr);
        return;
    }
    // Kept apart from rec->block because a failed realloc returns null and leaves the old block
    // valid.
    char* grown = static_cast<char*>(std::realloc(rec->block, newSize + 1));
    if (grown == nullptr) {
        Result(memFullErr);
        return;
    }
    Account(newSize - rec->capacity, rec->temporary);
    rec->block = grown;
    rec->size = newSize;
    rec->capacity = newSize;
    Result(noErr);
}

// Frees the contents but keeps the record, so the handle itself stays valid and can be filled
// again by ReallocateHandle.
void EmptyHandle(Handle h) {
    if (!Check(h)) return;
    HandleRecord* rec = Record(h);
    if ((rec->state & kHandleLockedMask) != 0) {
        Result(memLockedErr);
        return;
    }
    Account(-rec->capacity, rec->temporary);
    std::free(rec->block);
    rec->block = nullptr;
    rec->size = rec->capacity = 0;
    Result(noErr);
}

// The old contents are dropped, not copied, and the new bytes are uninitialized. The old block is
// freed only once the new one exists, so a failure leaves the handle as it was.
void ReallocateHandle(Handle h, Size byteCount) {
    if (!Check(h)) return;
    HandleRecord* rec = Record(h);
    if ((rec->state & kHandleLockedMask) != 0) {
        Result(memLockedErr);
        return;
    }
    if (byteCount < 0) {
        Result(paramErr);
        return;
    }
    if (!HeapHasRoom(byteCount - rec->capacity, rec->temporary)) {
        Result(memFullErr);
        return;
    }
    char* block = static_cast<char*>(std::malloc(byteCount + 1));
    if (block == nullptr) {
        Result(memFullErr);
        return;
    }
    Account(byteCount - rec->capacity, rec->temporary);
    std::free(rec->block);
    rec->block = block;
    rec->size = rec->capacity = byteCount;
    Result(noErr);
}

void HLock(Handle h) {
    SetStateBits(h, kHandleLockedMask, 0);
}
void HLockHi(Handle h) {
    SetStateBits(h, kHandleLockedMask, 0);
}
void HUnlock(Handle h) {
    SetStateBits(h, 0, kHandleLockedMask);
}
// Blocks are not moved; only the handle is checked and the result set.
void MoveHHi(Handle h) {
    SetStateBits(h, 0, 0);
}
void HPurge(Handle h) {
    SetStateBits(h, kHandlePurgeableMask, 0);
}
void HNoPurge(Handle h) {
    SetStateBits(h, 0, kHandlePurgeableMask);
}
void HSetRBit(Handle h) {
    SetStateBits(h, kHandleIsResourceMask, 0);
}
void HClrRBit(Handle h) {
    SetStateBits(h, 0, kHandleIsResourceMask);
}

SInt8 HGetState(Handle h) {
    if (!Check(h)) return 0;
    Result(noErr);
    return Record(h)->state;
}

// Replaces the whole byte, unlike the single-bit calls, so a state saved with HGetState comes back
// exactly.
void HSetState(Handle h, SInt8 flags) {
    if (!Check(h)) return;
    Record(h)->state = flags;
    Result(noErr);
}

OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, Size size) {
    if (dstHndl == nullptr || size < 0 || (srcPtr == nullptr && size > 0)) return Result(paramErr);
    *dstHndl = nullptr;
    Handle h = NewHandle(size);
    if (h == nullptr) return gMemError;
    if (size > 0) std::memcpy(*h, srcPtr, size);
    *dstHndl = h;
    return Result(noErr);
}

OSErr PtrAndHand(const void* ptr1, Handle hand2, Size size) {
    if (hand2 == nullptr) return Result(nilHandleErr);
    if (size < 0 || (ptr1 == nullptr && size > 0)) return Result(paramErr);
    Size old = GetHandleSize(hand2);
    // SetHandleSize returns nothing, so its outcome is read from gMemError. The block may have
    // moved, which is why *hand2 is read again for the copy.
    SetHandleSize(hand2, old + size);
    if (gMemError != noErr) return gMemError;
    if (size > 0) std::memmove(*hand2 + old, ptr1, size);
    return Result(noErr);
}

OSErr HandAndHand(Handle hand1, Handle hand2) {
    if (hand1 == nullptr || hand2 == nullptr) return Result(nilHandleErr);
    Size add = GetHandleSize(hand1);
    Size old = GetHandleSize(hand2);
    // Both sizes are taken before this call because it changes hand1's size too when the handles
    // are the same. A 10-byte handle added to itself grows to 20, and bytes 0 to 9 are copied to
    // 10 to 19.
    SetHandleSize(hand2, old + add);
    if (gMemError != noErr) return gMemError;
    // hand1 may be hand2 itself: its bytes are still the first `add` bytes.
    if (add > 0) std::memmove(*hand2 + old, *hand1, add);
    return Result(noErr);
}

// Puts a copy in place of the caller's handle, so the caller must hold the original elsewhere to
// dispose of it. The copy starts with a clear state byte and lies in the application heap, even
// for a temporary source. On failure *theHndl is unchanged.
OSErr HandToHand(Handle* theHndl) {
    if (theHndl == nullptr || *theHndl == nullptr) return Result(nilHandleErr);
    Handle src = *theHndl;
    Handle copy = nullptr;
    OSErr err = PtrToHand(*src, &copy, GetHandleSize(src));
    if (err == noErr) *theHndl = copy;
    return err;
}

Ptr NewPtr(Size byteCount) {
    if (byteCount < 0) {
        Result(paramErr);
        return nullptr;
    }
    if (!HeapHasRoom(byteCount, false)) {
        Result(memFullErr);
        return nullptr;
    }
    auto* header = static_cast<PtrHeader*>(std::malloc(sizeof(PtrHeader) + byteCount + 1));
    if (header == nullptr) {
        Result(memFullErr);
        return nullptr;
    }
    header->size = byteCount;
    Account(byteCount, false);
    Result(noErr);
    // The caller gets the address just past the header; DisposePtr and GetPtrSize step back by one
    // header to find it.
    return reinterpret_cast<Ptr>(header + 1);
}

Ptr NewPtrClear(Size byteCount) {
    Ptr p = NewPtr(byteCount);
    if (p != nullptr) std::memset(p, 0, byteCount);
    return p;
}

void DisposePtr(Ptr p) {
    // Null counts as success here, whereas DisposeHandle reports nilHandleErr for it.
    if (p == nullptr) {
        Result(noErr);
        return;
    }
    PtrHeader* header = reinterpret_cast<PtrHeader*>(p) - 1;
    Account(-header->size, false);
    std::free(header);
    Result(noErr);
}

Size GetPtrSize(Ptr p) {
    if (p == nullptr) {
        Result(paramErr);
        return 0;
    }
    Result(noErr);
    return (reinterpret_cast<PtrHeader*>(p) - 1)->size;
}

// Overlapping ranges are allowed. A count of 0 or less does nothing, and the result for MemError
// is left alone.
void BlockMove(const void* src, void* dst, Size byteCount) {
    if (byteCount > 0) std::memmove(dst, src, byteCount);
}

void BlockMoveData(const void* src, void* dst, Size byteCount) {
    BlockMove(src, dst, byteCount);
}

Handle TempNewHandle(Size byteCount, OSErr* resultCode) {
    Handle h = MakeHandle(byteCount, false, true);
    if (resultCode != nullptr) *resultCode = gMemError;
    return h;
}

void TempHLock(Handle h, OSErr* resultCode) {
    HLock(h);
    if (resultCode != nullptr) *resultCode = gMemError;
}

void TempHUnlock(Handle h, OSErr* resultCode) {
    HUnlock(h);
    if (resultCode != nullptr) *resultCode = gMemError;
}

// The ordinary call serves here because the record's temporary flag keeps the block out of the
// heap total.
void TempDisposeHandle(Handle h, OSErr* resultCode) {
    DisposeHandle(h);
    if (resultCode != nullptr) *resultCode = gMemError;
}

bool IsTempHandle(Handle h) {
    return h != nullptr && Record(h)->temporary;
}

namespace MacMemory {
Size HeapBytesInUse() {
    return gHeapInUse;
}
void SetHeapLimit(Size limit) {
    gHeapLimit = limit;
}

SInt32 AvailableFromMeminfo(std::string_view text) {
    constexpr SInt32 kMost = std::numeric_limits<SInt32>::max();
    constexpr std::string_view kKey = "MemAvailable:";
    // The key counts only at the start of a line. The position is then either 0 or the newline
    // before the key, and the search for the colon works from both.
    size_t at = text.starts_with(kKey) ? 0 : text.find("\nMemAvailable:");
    if (at == std::string_view::npos) return kMost;
    at = text.find_first_not_of(" \t", text.find(':', at) + 1);
    if (at == std::string_view::npos) return kMost;
    UInt64 kilobytes = 0;
    const char* first = text.data() + at;
    const auto [end, err] = std::from_chars(first, text.data() + text.size(), kilobytes);
    if (end == first) return kMost;
    // A number too long to read is more than the range holds in any case.
    if (err == std::errc::result_out_of_range || kilobytes > UInt64(kMost) / 1024) return kMost;
    // Cannot overflow: the largest value let through is 2097151, which gives 2147482624.
    return SInt32(kilobytes * 1024);
}
} // namespace MacMemory

SInt32 FreeMem() {
    std::ifstream file("/proc/meminfo", std::ios::binary);
    // A file that does not open gives an empty text, which is then read as the most.
    const std::string text(std::istreambuf_iterator<char>(file), {});
    SInt32 available = MacMemory::AvailableFromMeminfo(text);
    // A limit set below what is already in use would leave a negative rest, so it is raised to 0.
    // With a limit of 1000 and 400 in use, the answer is at most 600.
    if (gHeapLimit >= 0)
        available = std::min(available, std::max<Size>(gHeapLimit - gHeapInUse, 0));
    return available;
}
