#pragma once
// The frame that every entry function of the drawing library shares: its result code, the
// count of the library's openings, and the values the library stores for its callers: the
// preview flag (the graphics browser, the EPS picture code and the print preview read it back;
// the library itself does not) and the status bar handle (never read).

#include "Platform/Core/MacTypes.h"

extern UInt16 theResult;
extern UInt8 bPreview;
extern UInt16 invocationCount; // openings not yet closed
extern Handle hWndStatusbar;

// Starts an entry function's body: the result code becomes 0. Always 0, so the body always runs.
SInt16 VextypeEnter(void* arguments);
// Ends it, giving the result code.
UInt16 VextypeExit();

// Opening the library counts an opening and answers the library's version word, 0x0300;
// closing counts it off and answers the result code.
UInt16 VextypeOpen();
UInt16 VextypeClose();

// Copy count bytes from the source to the destination; CopyIn answers the destination.
void* CopyIn(void* destination, const void* source, UInt16 count);
void CopyOut(void* destination, const void* source, UInt16 count);

UInt8 VextypeGetPreview();
UInt16 VextypeSetPreview(UInt8 flag);
UInt16 VextypeSetHwndStatusbar(Handle statusbar);

// Back to the state at start-up.
void ResetEntryFrame();
