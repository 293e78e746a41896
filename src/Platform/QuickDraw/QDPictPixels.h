#pragma once
// The pixels of a picture's pixel opcodes: PackBits, the pixel map record with its colour table,
// and the rows, written from and read into pixel maps. For the QuickDraw layer's own code.
//
// We write 32-bit pixels as direct pixels packed by component (red, green and blue rows, each
// packed) and 8-bit pixels as indexes with their colour table, packed by row. We read what other
// writers make too: 1-bit bitmaps of the old form, 1, 2, 4 and 8-bit indexes, 16-bit pixels
// packed by word, and 32-bit pixels unpacked, without their pad byte or packed by component.

#include "Platform/QuickDraw/QDPictReader.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <vector>

namespace QDPictPixels {

// PackBits in units of one byte or one 16-bit word: runs of 2 to 128 equal units and literals
// of 1 to 128 units.
void Pack(const UInt8* data, size_t size, size_t unit, std::vector<UInt8>& out);
// Unpacks exactly outSize bytes; false when the packed data ends first or a run overshoots.
bool Unpack(const UInt8* packed, size_t packedSize, UInt8* out, size_t outSize, size_t unit);

// Whether pixels of the pixel map are written as direct pixels (the opcode then carries a base
// address before the record).
bool IsDirect(const PixMap& src);
// The pixel map record of the area of the source and, for indexes, its colour table.
void AppendPixMap(std::vector<UInt8>& out, const PixMap& src, const Rect& area);
// The rows of the area.
void AppendPixels(std::vector<UInt8>& out, const PixMap& src, const Rect& area);

struct Layout {
    bool isPixMap = false; // false: a 1-bit bitmap of the old form
    SInt32 rowBytes = 0;
    Rect bounds{};
    SInt16 packType = 0;
    SInt16 pixelSize = 1;
    SInt16 cmpCount = 1;
    std::vector<RGBColor> colors; // 256 entries for indexes
    SInt32 Width() const { return bounds.right - bounds.left; }
    SInt32 Height() const { return bounds.bottom - bounds.top; }
};

// A bitmap or pixel map record and, when the record is an indexed pixel map and withColorTable,
// its colour table.
Layout ReadPixMap(PictReader& in, bool withColorTable);
// Reads the rows, packed unless packed is false (the unpacked opcodes). When pixels is not null it
// receives width by height colours as 0xRRGGBB, row after row; the set bits of an old bitmap take
// fore, the clear ones back.
void ReadPixels(PictReader& in, const Layout& layout, bool packed, std::vector<UInt32>* pixels,
                RGBColor fore, RGBColor back);

} // namespace QDPictPixels
