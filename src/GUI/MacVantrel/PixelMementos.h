#pragma once
// What both picture importers do to convert a picture to pixels: draw it into an offscreen
// world of its bounds and keep the world's rows as the bitmap's pixel memento.
//
// A pixel memento is a bitmap header (bounds 0, 0, height, width; the depth; kind 244; every
// other header byte 0) followed by the rows top to bottom, each width x depth / 8 bytes,
// packed; the block holds height x the world's row bytes after the header, the space after
// the last row unused. 8-bit pixels are indexes into the drawing library's colours, 32-bit
// pixels 0, red, green, blue.

#include "GUI/MacVantrel/SBitmap.h"

#include <functional>

class LGWorld;

// The most pixels a world may have (the picture file reader's limit).
constexpr SInt64 kLargestPixelWorld = SInt64(1) << 28;

// Draws with draw into a new world of the bounds' size (its top left 0, 0) and gives the
// bitmap its rows as its memento (SetMemento) and a new copy of the library's colour table
// with a fresh seed as the colour table of its pixels. The world is 8 bits deep when bitmaps
// are not drawn in direct colour or printing is monochrome, else 32, with the bitmap's own
// colour table or else the library's. While printing in monochrome each byte of 255 becomes
// 17 and every byte then its grey (MonochromizeVexcolor). The watch cursor shows meanwhile,
// when there is one.
// LException paramErr for empty bounds, memFullErr for bounds of more than
// kLargestPixelWorld pixels before anything is made; what draw or making the world throws.
void ConvertToPixels(SBitmap& bitmap, const Rect& bounds,
                     const std::function<void(LGWorld& world, const Rect& frame)>& draw);
