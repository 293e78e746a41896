#pragma once
// Nearest-colour matching against the palette, and the monochrome, lightened and inverted
// views of a drawing colour.
//
// Grey matching searches indexes 1 to 17 (1 to 19 with kMatchFineGreys); colour matching
// searches the same and then 35 to 255, so the fine greys 18 to 34 (20 to 34) are never
// chosen by it. The first of equally near indexes wins.

#include "Drawlib/d_coloring.h"

// Bits of the matching flags.
enum : UInt16 {
    kMatchFineGreys = 1, // the grey search reaches indexes 18 and 19 too
    kMatchGreysOnly = 2, // search the greys whatever the colour
};

// The nearest index to a CMYK colour in percent, by the printer's CMYK of each index.
Vexcolor CMYKVexcolor(UInt8 c, UInt8 m, UInt8 y, UInt8 k, UInt16 flags);

// 8-bit components of an index, as a lookup gives them: byte 0 red, 1 green, 2 blue.
struct VexRGB {
    UInt8 red, green, blue, unused;
};
using VexcolorRGBLookup = VexRGB (*)(Vexcolor index);
// The lookup of the library's palette: the high bytes of an entry's components (black outside
// the palette or without one).
VexRGB PaletteVexRGB(Vexcolor index);
// The nearest index to an 8-bit RGB colour by the lookup's components; 17 without a lookup.
Vexcolor RGBVexcolor(UInt8 r, UInt8 g, UInt8 b, VexcolorRGBLookup lookup, UInt16 flags);

// The nearest index 1 to 255 by the palette's 16-bit components; 0 without a palette.
Vexcolor MatchPaletteColorToDefaultIndex(const RGBColor& rgb);
// The same, colours above 34 mapped to their monochrome code.
Vexcolor MatchColorToMonochromeDefaultIndex(const RGBColor& rgb);

// The grey index (1 to 19) of an index's low byte; no colour stays none.
Vexcolor MonochromizeVexcolor(Vexcolor index);
Vexcolor MonoviewVexcolor(Vexcolor index);
// The grey level of an index, 0 (white) to 15 (94% grey and black); no colour gives 0.
SInt16 MonoMapVexcolor(Vexcolor index);

// The colour registry's lightened and inverted codes of a colour.
Vexcolor LightviewVexcolor(Vexcolor color);
Vexcolor InvertVexcolor(Vexcolor color);
