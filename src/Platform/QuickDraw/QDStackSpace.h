#pragma once
// The stack left to the calling thread, which drawing code checks before deep work.

#include "Platform/Core/MacTypes.h"

// Bytes between the current stack position and the end of the thread's stack (at most
// 0x7FFFFFFF).
SInt32 StackSpace();
