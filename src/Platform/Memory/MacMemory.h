#pragma once
// The Memory Manager: relocatable blocks reached through a master pointer (handles) and
// nonrelocatable blocks (pointers). A handle carries its size and a state byte (locked,
// purgeable, resource). Every call sets the result that MemError reports.
//
// The application heap can be given a limit (tests use it to make allocations fail);
// temporary memory is never limited.

#include "Platform/Core/MacTypes.h"

#include <string_view>

// Bits of the state byte.
enum : SInt8 {
    kHandleLockedMask = SInt8(0x80),
    kHandlePurgeableMask = 0x40,
    kHandleIsResourceMask = 0x20,
};

OSErr MemError();

// The grow-zone function: asked for the bytes an allocation of the application heap lacks, it
// frees what it can and answers how many bytes it freed (0 when it found nothing).
using GrowZoneProcPtr = SInt32 (*)(Size cbNeeded);
using GrowZoneUPP = GrowZoneProcPtr;
void SetGrowZone(GrowZoneUPP growZone);
GrowZoneUPP GetGrowZone();

Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
Handle NewEmptyHandle();
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
// Resizes the block; a locked block cannot move, so it cannot grow beyond the space it has.
void SetHandleSize(Handle h, Size newSize);
void EmptyHandle(Handle h);
void ReallocateHandle(Handle h, Size byteCount);

void HLock(Handle h);
void HLockHi(Handle h);
void HUnlock(Handle h);
void MoveHHi(Handle h);
void HPurge(Handle h);
void HNoPurge(Handle h);
void HSetRBit(Handle h);
void HClrRBit(Handle h);
SInt8 HGetState(Handle h);
void HSetState(Handle h, SInt8 flags);

OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, Size size);
OSErr PtrAndHand(const void* ptr1, Handle hand2, Size size);
OSErr HandAndHand(Handle hand1, Handle hand2);
OSErr HandToHand(Handle* theHndl);

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);
Size GetPtrSize(Ptr p);

void BlockMove(const void* src, void* dst, Size byteCount);
void BlockMoveData(const void* src, void* dst, Size byteCount);

// The free bytes of the application heap: the memory the system has available for new
// allocations (MemAvailable of /proc/meminfo), no more than the heap's limit leaves, within 0
// to 0x7FFFFFFF. When the system's figure cannot be read it is taken as the most: Linux
// overcommits, so the figure is an estimate at best, and a failed read must not make callers
// that keep a reserve turn features off; a real shortage still fails the allocation itself.
SInt32 FreeMem();

// Temporary memory: blocks outside the application heap.
Handle TempNewHandle(Size byteCount, OSErr* resultCode);
void TempHLock(Handle h, OSErr* resultCode);
void TempHUnlock(Handle h, OSErr* resultCode);
void TempDisposeHandle(Handle h, OSErr* resultCode);
// True when the handle was made in temporary memory.
bool IsTempHandle(Handle h);

namespace MacMemory {
// Bytes of the application heap in use by live handles and pointers.
Size HeapBytesInUse();
// Limits the application heap to that many bytes in use; a negative limit removes it.
void SetHeapLimit(Size limit);
// The bytes that the text of /proc/meminfo gives as available (MemAvailable, in kB), within 0
// to 0x7FFFFFFF; the most when the text has no such line or its number cannot be read.
SInt32 AvailableFromMeminfo(std::string_view text);
} // namespace MacMemory
