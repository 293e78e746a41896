#pragma once
// The abort hook: the entry functions install the hook of the object being drawn, and the
// devices, dispatch, rounded outlines and gradients poll it after drawing; nonzero means stop.

#include "Platform/Core/MacTypes.h"

using DrawAbortProc = UInt8 (*)();

// The hook of the object being drawn, or null.
extern DrawAbortProc theAbortFunction;

// The hook's answer (one byte), or 0 when no hook is installed.
UInt8 DrawAbortFunction();
