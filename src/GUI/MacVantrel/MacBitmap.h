#pragma once
// The drawing library's callbacks for the user's pictures: it cannot read them itself, so it
// hands bitmap graphics (formats 226 to 252) here to be drawn into its current device, and
// asks here for the natural size of a bitmap or an EPS picture (format 200). Each callback
// brings the stored data back to life as a bitmap object for the length of the call.

#include "Drawlib/v_graphic.h"
#include "Drawlib/v_records.h"
#include "Drawlib/v_typegraphic.h"
#include "Platform/QuickDraw/QDRegions.h"

namespace MacBitmap {

// Draws the Quartz image the graphic holds into the placement's bounds (its upright bounds,
// turned about their centre, when the placement is turned). False when the graphic holds none
// or it cannot be drawn (logged); never throws.
bool DrawCGImage(Typegraphic* graphic, VexGraphic* record, RgnHandle clip);

// Draws the open graphic's bitmap into the current device within the clip region: its Quartz
// image when it holds one that can be drawn, else its pixels with the colour treatment of the
// record, fitted to the picture's proportions. The library's result code; the working form's
// do level becomes 0 once the graphic is drawn.
UInt16 DrawBitmapGraphic(Typegraphic* graphic, VexGraphic* record, RgnHandle clip);

// The natural size of the bitmap or EPS picture whose size bytes are at graphic: 0, 7 for data
// that is no picture, 13 when the bitmap object cannot be made. The bitmap is not used.
UInt16 GetBitmapGraphicData(ImportBitmap* bitmap, GraphicData* data, const void* graphic,
                            UInt32 size, UInt16 format, SInt16 colorSet, UInt8 scan);

// Puts the callbacks where the drawing library calls them.
void InstallBitmapDrawing();

} // namespace MacBitmap
