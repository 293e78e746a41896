/*
 * Builds one vector graphic in a caller's block from shared state: a write offset, a 14-byte copy
 * of the header and a single outline. GraphicOpen lays out the colour entries and names, the path
 * calls gather an item's points in the outline, and GraphicItemClose appends the item at the
 * offset. GraphicClose puts the header in front last, because the item count and the largest
 * extents are not known before. A nonzero offset is what marks a build as running.
 */
#include "Drawlib/v_graphic_build.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_path.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_vexgraphic.h"

#include "Platform/Core/BigEndian.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

UInt8* buildGraphicBlock = nullptr;
UInt16 buildGraphicBytes = 0;
UInt16 buildGraphicOffset = 0;
// Big-endian words: at 0 the current extent width, at 2 and 4 the largest width and height, at 6
// the item count, at 10 the length of the names, at 12 the colour entry count. Bytes 8 and 9 both
// hold the number of colour sets.
UInt8 buildGraphicHeader[14] = {};

namespace {

constexpr UInt16 kNotBuilding = 7;
constexpr UInt16 kBuilderFull = 6;
constexpr UInt16 kBlockTooSmall = 13;
constexpr UInt16 kBusy = 15;
constexpr UInt16 kEntryLimit = 256;
constexpr UInt16 kColorSetLimit = 255;
constexpr UInt16 kItemLimit = 0x7FFF;
constexpr UInt32 kPaletteReference = 0x01000000;

// The palette numbers 0 to 15 of a colour reference.
constexpr UInt8 kVexDefaultPalette[16] = {0x11, 0x97, 0x56, 0xCF, 0xFA, 0x92, 0x6A, 0x1B,
                                          0x15, 0x9B, 0xA7, 0xEB, 0xB2, 0xDC, 0x68, 0x01};

Outline buildOutline;

// Header fields kept while building; the first word holds the current extent width.
UInt16 HeaderField(int offset) {
    return ReadBE16(buildGraphicHeader + offset);
}
void SetHeaderField(int offset, UInt16 value) {
    WriteBE16(buildGraphicHeader + offset, value);
}

bool Building() {
    return buildGraphicOffset != 0;
}

void EndBuild() {
    buildGraphicOffset = 0;
    buildGraphicBlock = nullptr;
    buildGraphicBytes = 0;
}

UInt16 Magnitude(SInt16 v) {
    return UInt16(std::abs(SInt32(v)));
}

// Word 0 keeps the signed bits of the latest width, while words 2 and 4 only grow: extents (-300,
// 200) and then (100, 400) leave 100, 300 and 400.
void KeepExtents(SInt16 x, SInt16 y) {
    SetHeaderField(0, UInt16(x));
    SetHeaderField(2, std::max(HeaderField(2), Magnitude(x)));
    SetHeaderField(4, std::max(HeaderField(4), Magnitude(y)));
}

// The stored frame width: a fraction of the extent width, over 16.
UInt16 StoredFrameWidth(UInt16 frameWidth) {
    // Scales against the extent width in force when the item is closed: a frame of 10 in an extent
    // of 1000 gives 655360 / 1000 = 655, then 40 after the division by 16. A zero extent gives 0
    // instead of dividing by it, and a result too large for the word is held at 0xFFFF.
    const UInt32 extent = Magnitude(SInt16(HeaderField(0)));
    if (extent == 0) return 0;
    return UInt16(std::min<UInt32>((UInt32(frameWidth) * 65536 / extent) / 16, 0xFFFF));
}

// A top byte of 1 means a palette number; any other top byte is ignored and the low bytes are
// matched as red, green and blue. Numbers from 16 on are shifted by 19, so 16 gives 35 and 236
// gives 255. A reference of 0 is no colour, not black.
UInt8 PaletteColorOfReference(UInt32 reference) {
    if (reference == 0) return 0;
    if ((reference >> 24) == (kPaletteReference >> 24)) {
        const UInt32 n = reference & 0x00FFFFFF;
        if (n <= 15) return kVexDefaultPalette[n];
        // Numbers past the palette's last colour have none.
        return n + 19 <= 0xFF ? UInt8(n + 19) : 0;
    }
    return UInt8(RGBVexcolor(UInt8(reference), UInt8(reference >> 8), UInt8(reference >> 16),
                             &PaletteVexRGB, 1));
}

} // namespace

UInt16 GraphicOpen(void* block, UInt16 blockSize, UInt16 colourEntryCount,
                   const GraphicRgbFormat* colourEntries, UInt16 colorSetCount, const char* names,
                   SInt16 originX, SInt16 originY, SInt16 extentX, SInt16 extentY) {
    if (fontStretchY != 0 || Building()) return kBusy;
    if (colourEntryCount > kEntryLimit || colorSetCount > kColorSetLimit) return kBuilderFull;
    UInt32 namesLength = 0;
    for (UInt16 i = 0; i < colorSetCount; ++i)
        namesLength += UInt32(std::strlen(names + namesLength)) + 1;
    const UInt32 start = kVexHeaderSize + 4u * colourEntryCount + namesLength;
    if (block == nullptr || blockSize < start) return kBlockTooSmall;

    buildGraphicBlock = static_cast<UInt8*>(block);
    buildGraphicBytes = blockSize;
    std::memset(buildGraphicHeader, 0, sizeof buildGraphicHeader);
    buildGraphicHeader[8] = buildGraphicHeader[9] = UInt8(colorSetCount);
    SetHeaderField(10, UInt16(namesLength));
    SetHeaderField(12, colourEntryCount);
    UInt8* p = buildGraphicBlock + kVexHeaderSize;
    for (UInt16 i = 0; i < colourEntryCount; ++i, p += 4)
        std::memcpy(p, &colourEntries[i], 4);
    if (namesLength > 0) std::memcpy(p, names, namesLength);
    BuildPathOrigin(originX, originY);
    BuildPathExtents(extentX, extentY);
    KeepExtents(extentX, extentY);
    // Fits the word since start is at most blockSize; setting it is what starts the build.
    buildGraphicOffset = UInt16(start);
    return 0;
}

UInt16 GraphicSetOrigin(SInt16 x, SInt16 y) {
    if (!Building()) return kNotBuilding;
    BuildPathOrigin(x, y);
    return 0;
}

UInt16 GraphicSetExtents(SInt16 x, SInt16 y) {
    if (!Building()) return kNotBuilding;
    BuildPathExtents(x, y);
    KeepExtents(x, y);
    return 0;
}

UInt16 GraphicItemOpen() {
    if (!Building()) return kNotBuilding;
    if (HeaderField(6) >= kItemLimit) {
        EndBuild();
        return kBuilderFull;
    }
    BuildPathStart(&buildOutline);
    return 0;
}

UInt16 GraphicMoveTo(SInt16 x, SInt16 y) {
    return Building() ? BuildPathMoveTo(&buildOutline, x, y) : kNotBuilding;
}

UInt16 GraphicLineTo(SInt16 x, SInt16 y) {
    return Building() ? BuildPathLineTo(&buildOutline, x, y, 0) : kNotBuilding;
}

UInt16 GraphicCurveTo(SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, SInt16 x3, SInt16 y3) {
    return Building() ? BuildPathCurveTo(&buildOutline, x1, y1, x2, y2, x3, y3) : kNotBuilding;
}

UInt16 GraphicArcTo(SInt16 x, SInt16 y, UInt16 radiusX, UInt16 radiusY, UInt16 startAngle,
                    UInt16 endAngle) {
    if (!Building()) return kNotBuilding;
    return BuildPathArcTo(&buildOutline, x, y, radiusX, radiusY, startAngle, endAngle);
}

UInt16 GraphicPolygon(const APoint* points, UInt16 count, UInt16 lineFlags) {
    if (!Building()) return kNotBuilding;
    if (count == 0) return 0;
    if (UInt16 err = BuildPathMoveTo(&buildOutline, points[0].x, points[0].y)) return err;
    for (UInt16 i = 1; i < count; ++i)
        if (UInt16 err = BuildPathLineTo(&buildOutline, points[i].x, points[i].y, lineFlags))
            return err;
    return 0;
}

// Keeps the top 12 bits of each coordinate: the two high bytes, then a shared byte with x's next
// four bits above y's. An x of 0x1234 and a y of 0xABCD become 12 AB 3C; the lowest four bits are
// lost.
void StoreVexPathVertices(UInt16 position) {
    UInt8* p = buildGraphicBlock + position;
    for (UInt16 i = 0; i < StoredVertices(buildOutline); ++i, p += 3) {
        const UInt16 x = buildOutline.xs[i], y = buildOutline.ys[i];
        p[0] = UInt8(x >> 8);
        p[1] = UInt8(y >> 8);
        p[2] = UInt8((x & 0xF0) | ((y >> 4) & 0x0F));
    }
}

UInt16 GraphicItemClose(UInt8 itemFlags, UInt16 frameWidth, const UInt8* colours) {
    if (!Building()) return kNotBuilding;
    const bool filled = itemFlags & kGraphicItemFilled, framed = itemFlags & kGraphicItemFramed;
    if (buildOutline.vertexCount < 2 || !(filled || framed)) return 0;
    // An error here writes nothing and leaves the build open, unlike a full block, which ends it.
    if (UInt16 err = BuildPathEnd(&buildOutline)) return err;

    const UInt16 sets = buildGraphicHeader[8];
    const UInt32 points = StoredVertices(buildOutline);
    // Counts the point-count word, the points and the commands, but not the length word itself.
    // With 4 points, 5 commands and 2 sets, a filled and framed item has a path of 2 + 12 + 5 = 19
    // bytes and takes 1 + 2 + 4 + 2 + 19 = 28 in all.
    const UInt32 pathLength = 2 + 3 * points + buildOutline.commandCount;
    const UInt32 itemLength =
        1 + (framed ? 2 : 0) + sets * ((filled ? 1 : 0) + (framed ? 1 : 0)) + 2 + pathLength;
    // Tested before the first byte is written, so an item is stored whole or not at all.
    if (buildGraphicOffset + itemLength > buildGraphicBytes || pathLength > 0xFFFF) {
        EndBuild();
        return kBuilderFull;
    }
    UInt8* p = buildGraphicBlock + buildGraphicOffset;
    *p++ = itemFlags;
    if (framed) {
        WriteBE16(p, StoredFrameWidth(frameWidth));
        p += 2;
    }
    for (UInt16 s = 0; s < sets; ++s) {
        // The caller's array has two entries per set even when the item uses one; only the used
        // ones are stored.
        if (filled) *p++ = colours[2 * s];
        if (framed) *p++ = colours[2 * s + 1];
    }
    WriteBE16(p, UInt16(pathLength));
    WriteBE16(p + 2, UInt16(points));
    StoreVexPathVertices(UInt16(p + 4 - buildGraphicBlock));
    p += 4 + 3 * points;
    std::memcpy(p, buildOutline.commands, buildOutline.commandCount);
    buildGraphicOffset = UInt16(buildGraphicOffset + itemLength);
    SetHeaderField(6, UInt16(HeaderField(6) + 1));
    return 0;
}

UInt16 ColorrefGraphicItemClose(UInt8 itemFlags, UInt16 frameWidth, const UInt32* colours,
                                SInt16 count) {
    UInt8 palette[2 * kColorSetLimit] = {};
    // A negative count is taken as 0, and one past 510 is cut to stay inside palette.
    const SInt32 n = std::clamp<SInt32>(count, 0, 2 * kColorSetLimit);
    for (SInt32 i = 0; i < n; ++i)
        palette[i] = PaletteColorOfReference(colours[i]);
    return GraphicItemClose(itemFlags, frameWidth, palette);
}

UInt16 GraphicClose(SInt16 width, SInt16 height) {
    if (!Building()) return 0;
    // Word 0 was only working space for the frame widths and goes out as 0.
    SetHeaderField(0, 0);
    if (HeaderField(2) == 0) SetHeaderField(2, UInt16(width));
    if (HeaderField(4) == 0) SetHeaderField(4, UInt16(height));
    std::memcpy(buildGraphicBlock, buildGraphicHeader, sizeof buildGraphicHeader);
    const UInt16 length = buildGraphicOffset;
    EndBuild();
    return length;
}

void ResetGraphicBuilder() {
    EndBuild();
    std::memset(buildGraphicHeader, 0, sizeof buildGraphicHeader);
}
