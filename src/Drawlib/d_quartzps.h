#pragma once
// The devices that draw every shape twice, as pixels and as PostScript, so that a printed page
// carries both a QuickDraw image and PostScript for a PostScript printer: the Quartz PostScript
// device (index 4) pairs the screen device with the PostScript clipboard output, the
// Quartz-PostScript printer device (index 7) the offscreen device with the PostScript-only
// output. The pixel half draws first; when it fails, the PostScript half is skipped and the
// failure returned. Paths are PostScript only, and device 7's pixel images interrupt its
// PostScript output (d_psinterrupt.h).

#include "Drawlib/d_device.h"

// Device 4, opened with one PostScriptFlags block. Its screen half takes the block's monochrome
// word and draws with allBlack 0.
void QPS_InitPostQuick(void* flags);
void QPS_FinisPostQuick();
// StdDrawColoring, then PS_DrawColoring (devices 4 and 7).
void QPS_DrawColoring(UInt32 color);
SInt16 QPS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
SInt16 QPS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                         const UInt16* counts);
// Both halves; 0.
SInt16 QPS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);

// Device 7, opened with a PostQuickPrinterFlags block: the PostScript half first, then the
// offscreen half.
void InitPostQuickPrinter(void* flags);
SInt16 OSQPS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts);
SInt16 OSQPS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                           const UInt16* counts);
SInt16 OSQPS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);

// Puts devices 4 and 7 into the device table.
void RegisterQuartzPostScriptDevices();
