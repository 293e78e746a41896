#pragma once
// The Palette Manager: palettes of colours in handles, laid out as the classic 'pltt' record
// (a 16-byte header with the entry count, then 16 bytes per entry). Palettes here only hold
// colours; nothing is matched to a screen's colour table.

#include "Platform/QuickDraw/QDDrawingTypes.h"

struct ColorInfo {
    RGBColor ciRGB;
    SInt16 ciUsage;
    SInt16 ciTolerance;
    SInt16 ciDataFields[3];
};

// The entries follow the header; the array is as long as the handle.
struct Palette {
    SInt16 pmEntries;
    SInt16 pmDataFields[7];
    ColorInfo pmInfo[1];
};
using PalettePtr = Palette*;
using PaletteHandle = Palette**;

// Usage of an entry.
enum : SInt16 {
    pmCourteous = 0,
    pmTolerant = 0x0002,
    pmAnimated = 0x0004,
    pmExplicit = 0x0008,
    pmWhite = 0x0010,
    pmBlack = 0x0020,
};

// Which colour updates a palette answers to.
enum : SInt16 {
    pmNoUpdates = SInt16(0x8000),
    pmBkUpdates = SInt16(0xA000),
    pmFgUpdates = SInt16(0xC000),
    pmAllUpdates = SInt16(0xE000),
};

// A palette of entries (1 to 4096) with the usage and tolerance, its colours from the table
// (black when null, or past the table's end); null for another count or when out of memory.
PaletteHandle NewPalette(SInt16 entries, CTabHandle srcColors, SInt16 srcUsage,
                         SInt16 srcTolerance);
void DisposePalette(PaletteHandle srcPalette);

// Entries outside the palette, or the handle, are ignored (GetEntryColor leaves *dstRGB).
void GetEntryColor(PaletteHandle srcPalette, SInt16 srcEntry, RGBColor* dstRGB);
void SetEntryColor(PaletteHandle dstPalette, SInt16 dstEntry, const RGBColor* srcRGB);

void SetPaletteUpdates(PaletteHandle p, SInt16 updates);
// 0 for a null palette.
SInt16 GetPaletteUpdates(PaletteHandle p);

// The number of entries that the palette's handle really holds: pmEntries, or fewer when the
// handle is shorter; 0 for a null palette.
SInt16 PaletteEntriesHeld(PaletteHandle p);
