#pragma once
// The library's 256-colour palette: its RGB entries, their CMYK equivalents for printing, and
// the swatches and colour chart that the colour dialogs show.
//
// A drawing colour (Vexcolor) is a palette index in its low byte (0 no colour, 1 white, 2 to
// 16 greys, 17 black) or, in direct-colour mode, 0x00RRGGBB.

#include "Platform/Core/MacTypes.h"
#include "Platform/Palettes/Palettes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <array>

using Vexcolor = UInt32;

constexpr int VEX_COLOR_COUNT = 256;
constexpr Vexcolor kNoColor = 0;
constexpr Vexcolor kWhiteVexcolor = 1;
constexpr Vexcolor kBlackVexcolor = 17;
// Index 255 is paper: no ink on the printer, no colour on the screen.
constexpr Vexcolor kPaperVexcolor = 255;

// CMYK in percent, 0 to 100.
struct s_IntCMYK {
    UInt8 c, m, y, k;
};
static_assert(sizeof(s_IntCMYK) == 4);

// The palette's RGB entries, colour c at entry c; null until a palette is installed, and
// after an allocation failed.
extern RGBColor* the256DefaultPalette;
// The CMYK of colour c at entry c - 1 (the last entry has no colour). myCMYKList is what the
// printer reads, theCMYKList what the monochrome mapping reads; both hold the same values.
extern std::array<s_IntCMYK, VEX_COLOR_COUNT> myCMYKList;
extern std::array<s_IntCMYK, VEX_COLOR_COUNT> theCMYKList;

// Installs the application's palette resource ('pltt' 128) and recomputes the CMYK lists from
// it. 2 when there is no resource, it does not hold 256 entries (those it holds are still
// installed, the others are black) or there is no memory (no palette then); else 0.
SInt16 SetVexPaletteAsDefault();

// A new palette of the library's colours; null when out of memory or without a palette.
PaletteHandle GetDrawLibPalette();
// Copies the palette's 256 entries as the library's palette and hands it to the current
// device. 2 when the palette holds fewer (the rest are black) or there is no memory (no
// palette then); else 0.
SInt16 SetDrawLibPalette(PaletteHandle palette);
// Sets one entry in the library's palette and in the handle; other indexes are ignored.
void SetDrawLibColor(PaletteHandle palette, SInt16 index, RGBColor color);
// The colour of an entry; black outside 0 to 255 or without a palette.
RGBColor GetDrawLibColor(SInt16 index);
RGBColor MatchDefaultIndexToColorPalette(SInt16 index);

// The palette index of a swatch (0 to 251): the indexes 0 to 254 without 23, 27 and 31, which
// repeat the quarter greys. 0 (no colour) for other swatches.
SInt32 GetSwatchIndex(SInt16 swatch);
RGBColor GetSwatchColor(SInt16 swatch);
// The colour chart: 11 rows of 22 palette indexes and two 0 bytes; null when the flag is 0.
const UInt8* GetColorChartArray(UInt8 flag);

void rgb_to_icmyk(const RGBColor& rgb, s_IntCMYK* cmyk);
// The printer's CMYK of a palette index, K << 24 | Y << 16 | M << 8 | C; 0 for no colour and
// for paper.
UInt32 VexcolorPrinterCMYK(Vexcolor index);
// The index the printer and the screen use for an index.
Vexcolor VexcolorPrinterRGB(Vexcolor index);
Vexcolor VexcolorScreenRGB(Vexcolor index);

// No palette, and the precomputed CMYK lists.
void ResetColoringState();
