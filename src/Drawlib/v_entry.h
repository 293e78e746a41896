#pragma once
// The frame that every entry function of the drawing library shares: its result code, and the
// preview flag that the library stores for its callers (the graphics browser, the EPS picture
// code and the print preview read it back; the library itself does not).

#include "Platform/Core/MacTypes.h"

extern UInt16 theResult;
extern UInt8 bPreview;

// Starts an entry function's body: the result code becomes 0. Always 0, so the body always runs.
SInt16 VextypeEnter(void* arguments);
// Ends it, giving the result code.
UInt16 VextypeExit();

UInt8 VextypeGetPreview();
UInt16 VextypeSetPreview(UInt8 flag);

// Back to the state at start-up.
void ResetEntryFrame();
