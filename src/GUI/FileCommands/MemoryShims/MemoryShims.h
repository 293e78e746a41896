#pragma once
// Global-memory calls in the manner of another platform, over relocatable blocks (handles).
// A null handle stands for no block. The drawing library calls them as plain functions.

#include "Platform/Core/MacTypes.h"

extern "C" {

// A new zero-filled block; the flags are ignored. Null when memory is short.
char** GlobalAlloc(UInt16 flags, SInt32 size);
// Frees the block; nothing for null.
void GlobalFree(char** handle);
// Resizes the block and answers it; a memory error is thrown as its OSErr (a 16-bit integer).
char** GlobalReAlloc(char** handle, SInt32 size, UInt16 flags);
// Locks the block high in the heap and answers its address; null for null.
char* GlobalLock(char** handle);
// Unlocks the block; nothing for null.
void GlobalUnlock(char** handle);
// The block's size in bytes; 0 for null.
SInt32 GlobalSize(char** handle);
// The block's state byte (locked 0x80, purgeable 0x40, resource 0x20); 0 for null.
UInt16 GlobalFlags(char** handle);
// Sets the block's state byte from the low 8 bits of flags; nothing for null.
void GlobalSetFlags(char** handle, UInt16 flags);

} // extern "C"
