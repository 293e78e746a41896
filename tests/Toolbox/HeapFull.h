#pragma once
// Test helper: while it lives, every further allocation in the application heap fails with
// memFullErr; temporary memory still works.

#include "Platform/Memory/MacMemory.h"

struct HeapFull {
    HeapFull() { MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse()); }
    ~HeapFull() { MacMemory::SetHeapLimit(-1); }
    HeapFull(const HeapFull&) = delete;
    HeapFull& operator=(const HeapFull&) = delete;
};
