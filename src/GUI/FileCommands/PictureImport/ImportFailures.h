#pragma once
// How the import entry turns what an import throws into its answer.

#include "Platform/Core/MacTypes.h"

#include <functional>

// Runs the action, which answers a new handle or null, and puts what it answers at *outHandle:
// 0 when a handle was put, 7 when none was. A failure thrown as a 32-bit number (SInt32 or
// long), a 16-bit number or a framework exception gives 13 for memFullErr (and for 'nilP' as a
// 32-bit number), 1 for any other code; failures of other kinds pass to the caller.
SInt16 RunImportLoad(char*** outHandle, const std::function<Handle()>& action);

// Runs the check: its answer, or for a framework exception 13 when its code is memFullErr or
// 'nilP' and 1 otherwise.
SInt16 RunImportVerify(const std::function<SInt16()>& check);
