#pragma once
// The PostScript devices of the device table that write into the current QuickDraw port: the
// PostScript clipboard device (index 3) wraps its text into the picture being recorded, so that a
// picture on the clipboard carries PostScript for printing and pasting; the PostScript-only
// device (index 6) sends its text to the printer through the printing port. Both mark the frame's
// corners with invisible QuickDraw lines (a pen of 0 by 0) before their text, so the printer's
// current point tells the PostScript where the frame lies, and hand their text to the port as
// picture comments: 190 begins PostScript, 192 carries the text, 191 ends it.
//
// The EPS device (index 5) is in d_eps.h; all three draw with d_psdraw.h and d_pspath.h.
// Without memory for the text buffer a device writes no PostScript; finishing still sends its
// closing comment.

#include "Drawlib/d_device.h"

// Opened with a PostScriptFlags block (or none, read as zeros).
void InitPostScriptClipboard(void* flags);
void FinisPostScriptClipboard();
void InitPostScriptOnly(void* flags);
void FinisPostScriptOnly();

// Puts the clipboard, EPS and PostScript-only devices into the device table at 3, 5 and 6.
void RegisterPostScriptDevices();
