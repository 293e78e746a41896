#pragma once
// The EPS device (index 5 of the device table): writes the body of an Encapsulated PostScript
// file, its header with the bounding box, the palette as custom colours and the drawing, handing
// every piece of text to the procedure of its block (or, without one, to the current port as
// picture comments 192).
//
// The drawing is in device pixels with y growing downwards: the text scales them to points by
// the block's resolution and turns them over, so that the frame's pixel (x, y) lies at
// (x * 72 / resolution, (frame height - y) * 72 / resolution) on the page.

#include "Drawlib/d_device.h"

// The frame's corners on the page, in whole points rounded outwards, as the bounding box gives
// them: lower left, then upper right, with y growing upwards.
struct EPSBoundingBox {
    SInt16 llx, lly, urx, ury;
};

EPSBoundingBox EPSBoundingBoxOf(const Rect& frame, SInt16 resolution);

// Opened with a PostScriptFlags block (or none, read as zeros).
void InitEPS(void* flags);
void FinisEPS();
// The names of the 256 palette colours and their RGB components, in colour output only.
void SpillCustomColorsEPSF();
