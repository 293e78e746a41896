/*
 * Decodes a vector graphic held as big-endian bytes into header fields, items, colour scans and
 * outlines. Both the header and the item reader first pass through the layout check, which bounds
 * the name area and finds the first item. Items vary in length, so they can only be walked in
 * order: each read leaves the start of the next one in nextItem, and a zeroed item starts the
 * walk. The scan and the all-paths run are loops over that same item reader and stop at its first
 * error.
 */
#include "Drawlib/v_vexgraphic.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_path.h"

#include "Platform/Core/BigEndian.h"

#include <cstring>

namespace {

constexpr UInt16 kDamaged = 7;
constexpr UInt16 kNoSuchColorSet = 18;
constexpr UInt8 kFirstMonochromized = 35;
constexpr UInt32 kMonochromizedUse = 0x40000;
constexpr size_t kNameLimit = 63;
// Bytes per stored point: a path of 4 points needs at least 2 + 4 * 3 = 14 bytes.
constexpr UInt32 kStoredPointSize = 3;

// The header's fields, and where the name area and the items lie, once checked against the
// data's size.
struct VexLayout {
    UInt16 format;
    UInt16 width;
    UInt16 height;
    SInt16 itemCount;
    UInt8 colorSetCount;
    UInt8 secondCount;
    const UInt8* names;
    UInt16 namesLength;
    const UInt8* firstItem;
    const UInt8* end;
};

// On false the layout may be only partly filled, so its pointers must not be used then.
bool ReadLayout(VexLayout* layout, const UInt8* graphic, UInt32 size) {
    if (graphic == nullptr || size < kVexHeaderSize) return false;
    layout->format = ReadBE16(graphic);
    layout->width = ReadBE16(graphic + 2);
    layout->height = ReadBE16(graphic + 4);
    layout->itemCount = SInt16(ReadBE16(graphic + 6));
    layout->colorSetCount = graphic[8];
    layout->secondCount = graphic[9];
    layout->namesLength = ReadBE16(graphic + 10);
    // With 3 colour entries the names start at 14 + 4 * 3 = 26. The largest 16-bit count gives
    // 262154, so the sum cannot overflow.
    const UInt32 namesOffset = kVexHeaderSize + 4u * ReadBE16(graphic + 12);
    // The offset is checked first, because the unsigned subtraction would wrap if it lay past the
    // end.
    if (namesOffset > size || size - namesOffset < layout->namesLength) return false;
    layout->names = graphic + namesOffset;
    layout->firstItem = layout->names + layout->namesLength;
    layout->end = graphic + size;
    return true;
}

// Copies the name of the set, at most 63 characters; false when the area ends before it.
bool CopyColorSetName(char* name, const VexLayout& layout, UInt16 colorSet) {
    const UInt8* p = layout.names;
    const UInt8* end = layout.names + layout.namesLength;
    for (UInt16 skipped = 0; skipped < colorSet; ++skipped) {
        // Each pass steps over one terminator, so set 2 starts after the second zero byte. At the
        // end of the area the search length is 0 and finds nothing.
        p = static_cast<const UInt8*>(std::memchr(p, 0, size_t(end - p)));
        if (p == nullptr) return false;
        ++p;
    }
    size_t n = 0;
    // The end is tested before the byte is read, so a last name without a terminator is still
    // taken. With its closing zero a name fills up to 64 bytes.
    while (p + n < end && p[n] != 0 && n < kNameLimit)
        ++n;
    std::memcpy(name, p, n);
    name[n] = 0;
    return true;
}

UInt16 ScanColorSet(GraphicData* data, const UInt8* graphic, UInt32 size, UInt16 colorSet) {
    GraphicItemData item{};
    // A count of zero or less scans nothing and succeeds.
    for (SInt16 n = data->itemCount; n > 0; --n) {
        if (UInt16 err = GetVexItemData(&item, nullptr, graphic, size, colorSet)) return err;
        BuildScanData(data, &item);
    }
    return 0;
}

// Appends the paths of every item of colour set 0: the first failing path's code, else 0.
UInt16 BuildAllPaths(Outline* outline, const UInt8* graphic, UInt32 size) {
    GraphicData data;
    // Set -1 skips the set and name checks, so a graphic without colour sets still gives its
    // paths. A damaged header returns before the outline is started.
    if (UInt16 err = GetVexGraphicData(&data, graphic, size, -1, 0)) return err;
    BuildPathStart(outline);
    GraphicItemData item{};
    for (SInt16 n = data.itemCount; n > 0; --n)
        if (UInt16 err = GetVexItemData(&item, outline, graphic, size, 0)) return err;
    return 0;
}

} // namespace

UInt16 GraphicColorClass(UInt8 color) {
    if (color <= 17) return color;
    if (color <= 19) return 1;
    return UInt16(color - 18);
}

void BuildVexMonoMask(GraphicData* data, UInt8 color) {
    // The colour is replaced before its class is taken, so the class bit is that of the
    // replacement.
    if (color >= kFirstMonochromized) {
        color = UInt8(MonochromizeVexcolor(color));
        data->colorUse |= kMonochromizedUse;
    }
    const UInt16 colorClass = GraphicColorClass(color);
    // Colour 20 has class 2 and sets bit 2, value 4. Classes can reach 237, and a shift of 32 or
    // more is undefined.
    if (colorClass < 32) data->colorUse |= UInt32(1) << colorClass;
}

void BuildScanData(GraphicData* data, const GraphicItemData* item) {
    if (item->itemFlags & kGraphicItemFilled) BuildVexMonoMask(data, item->fillColor);
    if (item->itemFlags & kGraphicItemFramed) BuildVexMonoMask(data, item->frameColor);
}

UInt16 GetVexGraphicData(GraphicData* data, const UInt8* graphic, UInt32 size, SInt16 colorSet,
                         int scan) {
    // Cleared first, so a header that is too short leaves zeros behind.
    std::memset(data, 0, sizeof *data);
    VexLayout layout;
    if (!ReadLayout(&layout, graphic, size)) return kDamaged;
    data->width = layout.width;
    data->height = layout.height;
    data->itemCount = layout.itemCount;
    data->colorSetCount = layout.colorSetCount;
    data->secondCount = layout.secondCount;
    // Tested after the fields are stored, so another format still reports its size and counts
    // along with the 7.
    if (layout.format != 0) return kDamaged;
    if (colorSet < 0) return 0;
    if (colorSet >= layout.colorSetCount) return kNoSuchColorSet;
    if (!CopyColorSetName(data->colorSetName, layout, UInt16(colorSet))) return kDamaged;
    if (scan) return ScanColorSet(data, graphic, size, UInt16(colorSet));
    return 0;
}

UInt16 GetVexItemData(GraphicItemData* item, Outline* outline, const UInt8* graphic, UInt32 size,
                      UInt16 colorSet) {
    VexLayout layout;
    if (!ReadLayout(&layout, graphic, size) || layout.format != 0) return kDamaged;
    const UInt8* p = item->nextItem != nullptr ? item->nextItem : layout.firstItem;
    // Catches an item count larger than the items present: after the last item the position is the
    // end of the data.
    if (p < layout.firstItem || p >= layout.end) return kDamaged;
    auto left = [&] { return UInt32(layout.end - p); };

    const UInt8 flags = *p++;
    const bool filled = flags & kGraphicItemFilled, framed = flags & kGraphicItemFramed;
    item->itemFlags = flags & (kGraphicItemFilled | kGraphicItemFramed | kGraphicItemClosed);
    item->frameWidth = 0;
    if (framed) {
        if (left() < 2) return kDamaged;
        // A stored width of 5 becomes 80; widths up to 2047 fit the signed result.
        item->frameWidth = SInt16(ReadBE16(p) * 16);
        p += 2;
    }
    const UInt8 sets = layout.colorSetCount;
    // An item with neither fill nor frame still has one colour byte per set.
    const UInt32 perSet = filled && framed ? 2 : 1;
    // The extra 2 covers the path length read after the colours.
    if (left() < perSet * sets + 2) return kDamaged;
    // For set 1 of a filled and framed item the fill is at p + 2 and the frame at p + 3. With one
    // byte per set both fields get that byte, and the flags tell which counts.
    const UInt8* colors = p + (colorSet < sets ? colorSet : 0) * perSet;
    item->fillColor = sets > 0 ? colors[0] : 0;
    item->frameColor = sets > 0 ? colors[perSet - 1] : 0;
    p += perSet * sets;
    const UInt16 pathLength = ReadBE16(p);
    p += 2;
    if (left() < pathLength) return kDamaged;
    // The path opens with its point count; the points must lie within the path's bytes.
    if (pathLength < 2 || 2u + kStoredPointSize * ReadBE16(p) > pathLength) return kDamaged;
    const UInt8* path = p;
    // Moved on before the path is built, so a path builder's error still leaves the item advanced;
    // a 7 from the checks above does not.
    item->nextItem = p + pathLength;
    return outline != nullptr ? BuildStoredPathVexTo(outline, path, pathLength) : 0;
}

UInt16 VexStudioFunction(GraphicData* data, GraphicItemData* item, Outline* outline,
                         const void* graphic, UInt32 graphicSize, SInt16 colorSet, int scan) {
    const UInt8* bytes = static_cast<const UInt8*>(graphic);
    if (data != nullptr) {
        if (UInt16 err = GetVexGraphicData(data, bytes, graphicSize, colorSet, scan)) return err;
    }
    if (item != nullptr) {
        if (outline != nullptr) BuildPathStart(outline);
        // A set of -1 turns into 65535 here, which lies beyond any count and so reads set 0.
        const UInt16 err = GetVexItemData(item, outline, bytes, graphicSize, UInt16(colorSet));
        // The flags come from the read above, so this cannot be done earlier.
        if (outline != nullptr) outline->closed = (item->itemFlags & kGraphicItemClosed) ? 1 : 0;
        return err;
    }
    if (data == nullptr && outline != nullptr) return BuildAllPaths(outline, bytes, graphicSize);
    return 0;
}
