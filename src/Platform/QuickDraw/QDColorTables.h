#pragma once
// Colour tables in handles (QDDrawingTypes.h has the record).

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <vector>

// A new table of count entries (1 to 256), entry i giving pixel value i the colour colors[i];
// null when out of memory or for another count.
CTabHandle QDNewColorTable(const RGBColor* colors, SInt16 count);

// The system's standard table of that id; only 8, the 256 colours of 8-bit screens, exists.
// The caller disposes of it.
CTabHandle GetCTable(SInt16 ctID);
void DisposeCTable(CTabHandle table);
// A seed no table has had yet: tables that share a seed are treated as the same colours.
SInt32 GetCTSeed();

// A new table of a pixel map's colours, which the caller disposes of; null for a pixel map
// without one (32 bits a pixel) or when out of memory.
CTabHandle QDNewPixMapColorTable(PixMapHandle pixels);

// The table's colours in order: no more than 256, and no more than the handle holds.
std::vector<RGBColor> QDColorTableColors(CTabHandle table);
