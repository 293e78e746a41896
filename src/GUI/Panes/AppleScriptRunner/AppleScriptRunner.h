#pragma once
// Runs AppleScript source text through the scripting component and hands back the script's
// result or its error message as text. This system has no AppleScript component of its own, so
// without one registered every run answers -50 and AppleScript is not available.

#include "Platform/AppleEvents/AEDataModel.h"

// Whether the system says AppleScript is present.
bool AppleScriptAvailable();

// Compiles and runs the source bytes (system text, not necessarily zero-terminated). With a
// result descriptor: after a run it holds the value's text, the script error's message, or the
// null descriptor; after a failure before the run it is left as it was. Answers the status.
OSErr LowRunAppleScript(const void* text, SInt32 length, AEDesc* result);

// LowRunAppleScript of the zero-terminated text, without a result.
OSErr SimpleRunAppleScript(const char* text);
