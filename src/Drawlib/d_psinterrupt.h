#pragma once
// Interrupting PostScript output. A clip change or a pixel image cannot go into the PostScript
// text of the devices that write into a port: the open device's output is finished (end text,
// buffer sent, closing comment), the port changes, and the output starts again with the kept
// copy of the device's block (markers, procedure set and start text anew).

#include "Drawlib/d_device.h"

// Replaces sPSRestoreRgn, the clip set after a pixel image, by a copy of the region; nothing for
// a null region or when there is no memory for the copy.
void SetTSRestoreRgn(RgnHandle region);
// Changes the port's clip while a PostScript device is open: on the clipboard, Quartz-PostScript,
// PostScript-only and Quartz-PostScript printer devices around an interruption of their output;
// on every other device (and for a null region) nothing at all.
void SetPSClipRgn(RgnHandle region);
// The Quartz-PostScript printer device's images: the world's pixels copied into the port (without
// the mask) between the end of the PostScript output and its new start, with sPSRestoreRgn as the
// port's clip afterwards. The copy's result.
SInt16 PS_PathFlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                        RgnHandle mask);
