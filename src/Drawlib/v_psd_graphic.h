#pragma once
// The reader of the second vector graphic format (formats 210 to 225): an 18-byte big-endian
// header and a stream of byte opcodes that set colours and frame widths and draw boxes,
// polygons and packed polygons. It answers the studio-function protocol like the library's own
// format, with two colour sets, "B/W" and "Color", which differ only in how the stored RGB
// colours are matched to the palette.
//
// The header is completed in place on first use (bounds measured when its width is 0, the
// colour use scanned), so the graphic's bytes must be writable, as a locked handle's are. A
// stream that is damaged or runs past the graphic's bytes gives 7.

#include "Drawlib/v_typefunctions.h"

#include "Platform/Core/MacTypes.h"

constexpr UInt32 kPsdHeaderBytes = 18;

// The studio function of the format.
UInt16 PsdStudioFunction(GraphicData* data, GraphicItemData* item, Outline* outline,
                         const void* graphic, UInt32 graphicSize, SInt16 colorSet, int scan);

// Measures the bounds when the header's width is 0 and scans the colours of every item, then
// stores both in the header; 0, or the reader's code with the header left as it was.
UInt16 FinishPsdData(UInt8* graphic, UInt32 graphicSize);

// Reads the next item (the first when nextItem is null) for the colour set: its colours, frame
// width and flags into item; with colours, the item's fill and frame colour matched as colours
// whatever the set; with bounds, its points added to them; with an outline, its path built into
// it. At the end of the stream or the pass's opcode limit nextItem becomes null. A shape that
// overflows the outline gives an item without flags and an emptied outline.
UInt16 GetPsdItemData(GraphicItemData* item, UInt8 colours[2], Rect* bounds, Outline* outline,
                      const UInt8* graphic, UInt32 graphicSize, SInt16 colorSet);

// Makes it the studio function of the format's working forms.
void InstallPsdStudioFunction();
