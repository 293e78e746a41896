#pragma once
// The fixed texts that frame every PostScript drawing: the procedure set written after a
// device's header, the start text that takes the current point as the drawing's origin, the end
// text, and the header of an Encapsulated PostScript file. Each is sent through the PostScript
// text buffer (d_pstext.h).
//
// The procedures: M, L and CU move, draw and curve relative to the current point; m and l are
// absolute; C closes, N begins a path; X turns a 16-bit component into 0 to 1; R and r set an
// RGB colour and a grey; W copies the origin pair that stays on the operand stack; F fills
// (even-odd) and goes back to the origin, FS fills and keeps the path for its outline, and S
// strokes with the width on the stack and goes back to the origin.

#include "Drawlib/d_device.h"

// The procedure set, one line each.
void SendPSDefines();
// "1 setlinejoin 1 setlinecap currentpoint W N m": the current point becomes the origin pair.
void SendPSBeginDraw();
// "pop pop end grestore".
void SendPSFinis();
// The three title lines, the creation date, the bounding box of the four values (the lower left
// and the upper right corner) and "%%EndComments".
void SendEPSHeader(SInt16 llx, SInt16 lly, SInt16 urx, SInt16 ury);
