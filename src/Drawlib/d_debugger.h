#pragma once
// A place to stop in a debugger: the path builders call it with the offending count or command
// byte just before they report a failure.

#include "Platform/Core/MacTypes.h"

// Does nothing; returns its argument.
UInt16 TypesetDebuggerBreak(UInt16 value);
