/*
 * Reads a vector graphic one item at a time: opcodes for widths and colours update running state,
 * and a shape opcode ends the call with an item. The place to resume is kept in the item's
 * nextItem, but the current position and the opcodes left are globals, so two passes cannot be
 * interleaved unless one is saved and restored. PsdStudioFunction first has FinishPsdData complete
 * a header whose colour use is 0, which takes a full pass of its own. It then answers the size
 * query and reads either one item or all of them into the outline.
 */
#include "Drawlib/v_psd_graphic.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_path.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_psd_shapes.h"
#include "Drawlib/v_vexgraphic.h"

#include "Platform/Core/BigEndian.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr UInt8 kOpFramedPolygon = 1;
constexpr UInt8 kOpBox = 2;
constexpr UInt8 kOpPolygon = 8;
constexpr UInt8 kOpPackedPolygon = 11;
constexpr UInt8 kOpFrameWidth = 12;
constexpr UInt8 kOpSkipped = 13;
constexpr UInt8 kOpFillColor = 14;
constexpr UInt8 kOpFrameColor = 15;
constexpr UInt8 kOpSkippedToo = 16;

constexpr UInt8 kStartColor = 17;
constexpr UInt8 kLastGrey = 34;
constexpr UInt32 kColoursUsed = 0x40000;
constexpr int kFrameWidthDivisor = 11;
constexpr UInt16 kGreyMatching = kMatchFineGreys | kMatchGreysOnly;
constexpr UInt16 kColourMatching = kMatchFineGreys;

struct PsdHeader {
    SInt16 originX;
    SInt16 originY;
    UInt16 width;
    SInt16 verticalExtent;
    UInt32 colorUse;
    SInt16 itemLimit;
    const UInt8* stream;
    const UInt8* end;
};

// The header, or false when the graphic is shorter than it or than its opcode stream.
bool ReadHeader(const UInt8* graphic, UInt32 size, PsdHeader* h) {
    // This test must come first: it keeps the unsigned subtraction below from wrapping. A graphic
    // of 100 bytes can hold a stream of at most 82.
    if (graphic == nullptr || size < kPsdHeaderBytes) return false;
    const UInt16 length = ReadBE16(graphic + 16);
    if (length > size - kPsdHeaderBytes) return false;
    h->originX = SInt16(ReadBE16(graphic));
    h->originY = SInt16(ReadBE16(graphic + 2));
    h->width = ReadBE16(graphic + 4);
    h->verticalExtent = SInt16(ReadBE16(graphic + 6));
    h->colorUse = ReadBE32(graphic + 8);
    h->itemLimit = SInt16(ReadBE16(graphic + 14));
    h->stream = graphic + kPsdHeaderBytes;
    h->end = h->stream + length;
    return true;
}

bool InStream(const PsdHeader& h, const UInt8* p) {
    // The pointer comes from the caller's item and may belong to another block, so it is compared
    // as an integer. The end itself is accepted, because an item whose shape used the last byte
    // resumes there.
    const auto at = std::uintptr_t(p);
    return at >= std::uintptr_t(h.stream) && at <= std::uintptr_t(h.end);
}

// The opcodes the pass may still read.
int psdOpcodesLeft = 0;

// Keeps the pass of a caller while the header is completed in the middle of it.
class StPsdPass {
public:
    // FinishPsdData resets both globals by starting a pass at the first item; without the saved
    // values, a caller halfway through a graphic would go on from the wrong position and count.
    StPsdPass() : fPosition(psdPosition), fOpcodesLeft(psdOpcodesLeft) {}
    ~StPsdPass() {
        psdPosition = fPosition;
        psdOpcodesLeft = fOpcodesLeft;
    }
    StPsdPass(const StPsdPass&) = delete;
    StPsdPass& operator=(const StPsdPass&) = delete;

private:
    APoint fPosition;
    int fOpcodesLeft;
};

// Opcode 12's width b / 11 in drawing units; for an outline as a 16.16 fraction of the height.
SInt16 FrameWidth(UInt8 b, const PsdHeader& h, bool forOutline) {
    // Whole units, rounded down: 22 gives 2, and a byte below 11 gives 0.
    if (!forOutline) return SInt16(b / kFrameWidthDivisor);
    // At least 1, so that a zero extent cannot cause a division by zero.
    const long height = std::max(std::labs(long(h.verticalExtent)), 1L);
    const long divisor = kFrameWidthDivisor * height;
    // Rounded to nearest: b = 11 with a height of 100 gives (720896 + 550) / 1100 = 655, about a
    // hundredth of the height. The cap keeps large widths on low graphics within SInt16.
    return SInt16(std::min((long(b) * 65536 + divisor / 2) / divisor, 0x7FFFL));
}

UInt8 MatchedColour(const UInt8* rgb, UInt16 matching) {
    return UInt8(RGBVexcolor(rgb[0], rgb[1], rgb[2], &PaletteVexRGB, matching));
}

UInt16 ReadShape(UInt8 opcode, PsdStepper* stepper, Rect* bounds, Outline* outline) {
    switch (opcode) {
    case kOpBox:
        return PsdBox(stepper, bounds, outline);
    case kOpPackedPolygon:
        return PsdPackedPolygon(stepper, bounds, outline);
    default:
        return PsdPolygon(stepper, bounds, outline);
    }
}

// The origin is the left and lowest edge and the extent is stored negative. Points (10, 20) and
// (30, 60) without a margin give bounds of 10, 20, 31, 61, stored as origin (10, 60), width 21 and
// extent -41.
void StoreBounds(UInt8* graphic, const Rect& bounds) {
    const int width = std::clamp(int(bounds.right) - bounds.left, 0, 0xFFFF);
    const int extent = std::clamp(int(bounds.top) - bounds.bottom, -32768, 0);
    WriteBE16(graphic, UInt16(bounds.left));
    WriteBE16(graphic + 2, UInt16(SInt16(bounds.bottom - 1)));
    WriteBE16(graphic + 4, UInt16(width));
    WriteBE16(graphic + 6, UInt16(SInt16(extent)));
}

} // namespace

UInt16 GetPsdItemData(GraphicItemData* item, UInt8 colours[2], Rect* bounds, Outline* outline,
                      const UInt8* graphic, UInt32 graphicSize, SInt16 colorSet) {
    PsdHeader h;
    if (!ReadHeader(graphic, graphicSize, &h)) return kPsdDamaged;
    const UInt8* p = item->nextItem;
    // A null nextItem starts a pass, so everything carried from item to item is reset here; on
    // later calls the item must still hold what the previous call left in it.
    if (p == nullptr) {
        psdOpcodesLeft = h.itemLimit;
        p = h.stream;
        psdPosition = {0, 0};
        item->frameWidth = 0;
        item->fillColor = item->frameColor = kStartColor;
    } else if (!InStream(h, p)) {
        return kPsdDamaged;
    }
    const UInt16 matching = colorSet == 0 ? kGreyMatching : kColourMatching;
    // The limit counts every opcode, including those that only set a colour or width, and runs on
    // across the calls of a pass. A limit of 0 or less gives no items.
    while (psdOpcodesLeft > 0 && p < h.end) {
        --psdOpcodesLeft;
        const UInt8 opcode = *p++;
        const long left = h.end - p;
        switch (opcode) {
        case kOpFramedPolygon:
        case kOpBox:
        case kOpPolygon:
        case kOpPackedPolygon: {
            if (left < 1) return kPsdDamaged;
            // Opcode 1 is read as opcode 8 with the framed flag forced on.
            const UInt8 flags = UInt8((opcode == kOpFramedPolygon ? kPsdFramed : 0) | *p++);
            PsdStepper stepper{p, h.end, flags, &item->frameWidth};
            const UInt16 err = ReadShape(opcode, &stepper, bounds, outline);
            // Only damage ends the pass. With any other code the shape was still read to its end,
            // so the pass can go on with the next item after this one has lost its flags and path.
            if (err == kPsdDamaged) return err;
            item->itemFlags = err == 0 ? UInt16(flags & (kPsdFilled | kPsdFramed)) : 0;
            if (err != 0 && outline != nullptr) BuildPathStart(outline);
            // Never null here, even when the stream is used up; the next call then finds nothing
            // to read and reports the end. The call that returns null therefore carries no shape.
            item->nextItem = stepper.position;
            return 0;
        }
        case kOpFrameWidth:
            if (left < 1) return kPsdDamaged;
            // The unit depends on the call: bounds need drawing units for their margin, so they
            // are measured without an outline.
            item->frameWidth = FrameWidth(*p++, h, outline != nullptr);
            break;
        case kOpSkipped:
        case kOpSkippedToo:
            if (left < 1) return kPsdDamaged;
            // The operand has no effect but must be passed over, or it would be read as the next
            // opcode.
            ++p;
            break;
        case kOpFillColor:
        case kOpFrameColor: {
            if (left < 3) return kPsdDamaged;
            const int which = opcode == kOpFillColor ? 0 : 1;
            (which == 0 ? item->fillColor : item->frameColor) = MatchedColour(p, matching);
            // The item's colour follows the colour set, while this one ignores it, so that a scan
            // made with set 0 still sees which items use colours.
            if (colours != nullptr) colours[which] = MatchedColour(p, kColourMatching);
            p += 3;
            break;
        }
        default:
            return kPsdDamaged;
        }
    }
    item->nextItem = nullptr;
    return 0;
}

UInt16 FinishPsdData(UInt8* graphic, UInt32 graphicSize) {
    PsdHeader h;
    if (!ReadHeader(graphic, graphicSize, &h)) return kPsdDamaged;
    const StPsdPass keepCallersPass;
    const bool measure = h.width == 0;
    // Inside out, so the first point replaces all four sides. If no point is added, left stays
    // above right and nothing is stored.
    Rect bounds = {32767, 32767, -32768, -32768};
    GraphicItemData item;
    std::memset(&item, 0, sizeof item);
    GraphicData scan;
    std::memset(&scan, 0, sizeof scan);
    // Kept across the loop, since an item without colour opcodes inherits the colours of the one
    // before; the start values match those the reader gives a new pass.
    UInt8 pair[2] = {kStartColor, kStartColor};
    UInt32 colorUse = 0;
    for (;;) {
        const UInt16 err = GetPsdItemData(&item, pair, measure ? &bounds : nullptr, nullptr,
                                          graphic, graphicSize, 0);
        // Nothing has been written yet, which is what leaves the header untouched on failure.
        if (err != 0) return err;
        // Leaves before the scan, so colours set after the last shape do not count.
        if (item.nextItem == nullptr) break;
        BuildScanData(&scan, &item);
        if (pair[0] > kLastGrey || pair[1] > kLastGrey) colorUse |= kColoursUsed;
    }
    if (measure && bounds.left < bounds.right) StoreBounds(graphic, bounds);
    WriteBE32(graphic + 8, colorUse | scan.colorUse);
    return 0;
}

UInt16 PsdStudioFunction(GraphicData* data, GraphicItemData* item, Outline* outline,
                         const void* graphic, UInt32 graphicSize, SInt16 colorSet, int) {
    // Graphic blocks are a locked handle's bytes; the header is completed in them once.
    auto* bytes = static_cast<UInt8*>(const_cast<void*>(graphic));
    PsdHeader h;
    if (!ReadHeader(bytes, graphicSize, &h)) return kPsdDamaged;
    if (h.colorUse == 0) {
        if (UInt16 err = FinishPsdData(bytes, graphicSize)) return err;
        // h is a copy, so it has to be read again to see the measured bounds and colour use.
        ReadHeader(bytes, graphicSize, &h);
    }
    if (data != nullptr) {
        std::memset(data, 0, sizeof *data);
        data->width = h.width;
        // The stored extent is negative for a graphic with height: -41 gives 41.
        data->height = UInt16(-h.verticalExtent);
        data->itemCount = 0x7FFF;
        data->colorUse = h.colorUse;
        data->secondCount = 1;
        data->colorSetCount = (h.colorUse & kColoursUsed) != 0 ? 2 : 1;
        std::strcpy(data->colorSetName, colorSet >= 1 ? "Color" : "B/W");
    }
    if (item == nullptr && outline == nullptr) return 0;
    if (outline != nullptr) {
        BuildPathOrigin(h.originX, h.originY);
        BuildPathExtents(SInt16(h.width), h.verticalExtent);
        BuildPathStart(outline);
    }
    UInt16 result = 0;
    if (item != nullptr) {
        // Closing a shape only ever sets this, so a value left by the previous item must be
        // cleared.
        if (outline != nullptr) outline->closed = 0;
        result = GetPsdItemData(item, nullptr, nullptr, outline, bytes, graphicSize, colorSet);
    } else {
        GraphicItemData each;
        // Without an item from the caller, a local one drives the whole pass and all shapes go
        // into one outline.
        std::memset(&each, 0, sizeof each);
        do {
            result = GetPsdItemData(&each, nullptr, nullptr, outline, bytes, graphicSize, colorSet);
        } while (result == 0 && each.nextItem != nullptr);
    }
    if (outline != nullptr) {
        // The path is ended even after a failed read, but the reader's code takes precedence over
        // the builder's.
        const UInt16 ended = BuildPathEnd(outline);
        if (result == 0) result = ended;
    }
    return result;
}

void InstallPsdStudioFunction() {
    installedTypeObjectFunctions.psdStudio = &PsdStudioFunction;
}
