// Drawing an icon suite into the current port.

#include "Platform/Icons/IconSuites.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Icons/IconKinds.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

Handle Icon(IconSuiteRef suite, size_t slot) {
    Handle icon = nullptr;
    GetIconFromSuite(&icon, suite, IconKinds::kKinds[slot].type);
    // An icon with emptied or too short data counts as missing, which keeps the pixel readers
    // below inside the data. The handle remains the suite's, so callers don't dispose of it.
    if (icon == nullptr || *icon == nullptr ||
        size_t(GetHandleSize(icon)) < IconKinds::kKinds[slot].bytes)
        return nullptr;
    return icon;
}

bool Bit(const UInt8* rows, SInt16 side, int h, int v) {
    // Rows are packed with the leftmost pixel in the high bit: for side 32, h 10 and v 2 read byte
    // 2 * 4 + 1 = 9, shifted right by 5.
    return (rows[v * (side / 8) + h / 8] >> (7 - h % 8)) & 1;
}

RGBColor PixelColor(const UInt8* data, const IconKinds::Kind& kind, int h, int v) {
    if (kind.depth == 1)
        return Bit(data, kind.side, h, v) ? RGBColor{0, 0, 0} : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    if (kind.depth == 8) return IconKinds::Color(8, data[v * kind.side + h]);
    // Two pixels share a byte, the even column in the high half: for side 16, h 5 and v 1 give
    // byte 21 / 2 = 10 and its low four bits.
    const UInt8 byte = data[(v * kind.side + h) / 2];
    return IconKinds::Color(4, UInt8(h % 2 == 0 ? byte >> 4 : byte & 15));
}

// The square the icon is scaled into: as large as the rectangle allows, centred or at its top
// left.
Rect Placed(const Rect& r, IconAlignmentType align) {
    const SInt16 w = SInt16(r.right - r.left), h = SInt16(r.bottom - r.top);
    const SInt16 size = std::min(w, h);
    Rect placed = {r.top, r.left, SInt16(r.top + size), SInt16(r.left + size)};
    // A rectangle 40 wide and 32 high gives a square of 32, moved 4 to the right when centred.
    // Other alignments stay at the top left.
    if (align == kAlignAbsoluteCenter)
        OffsetRect(&placed, SInt16((w - size) / 2), SInt16((h - size) / 2));
    return placed;
}

} // namespace

OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType,
                    IconSuiteRef theIconSuite) {
    if (theRect == nullptr || theIconSuite == nullptr) return paramErr;
    const SInt16 extent =
        std::min<SInt16>(theRect->right - theRect->left, theRect->bottom - theRect->top);
    const size_t first = extent >= 32 ? 0 : 3; // the large or the small kinds
    // The mask of the size, or the other size's.
    const size_t maskSlot = Icon(theIconSuite, first) != nullptr ? first : 3 - first;
    // Slots 0 to 2 are the large kinds and 3 to 5 the small, so 3 - first switches between the two
    // 1-bit slots. The fallback hasn't been checked yet, hence the null test.
    Handle mask = Icon(theIconSuite, maskSlot);
    if (mask == nullptr) return noMaskFoundErr;
    size_t image = maskSlot;
    // Prefers 8-bit, then 4-bit, then the 1-bit image, all within the mask's size: maskSlot 3
    // tries 5, then 4, and otherwise stays at 3.
    for (size_t slot : {maskSlot + 2, maskSlot + 1})
        if (Icon(theIconSuite, slot) != nullptr) {
            image = slot;
            break;
        }
    const IconKinds::Kind& kind = IconKinds::kKinds[image];
    const IconKinds::Kind& maskKind = IconKinds::kKinds[maskSlot];
    const Rect source = {0, 0, kind.side, kind.side};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &source, nullptr, nullptr, 0) != noErr) return memFullErr;
    RgnHandle maskRgn = NewRgn();
    RgnHandle row = NewRgn();
    CGrafPtr port;
    GDHandle device;
    // The caller's port and device are kept so that drawing can move offscreen and back.
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    const auto* data = reinterpret_cast<const UInt8*>(*Icon(theIconSuite, image));
    // The second half of the 1-bit data is the mask: for 'ICN#' it starts at byte 128 of 256.
    const auto* maskBits = reinterpret_cast<const UInt8*>(*mask) + maskKind.bytes / 2;
    for (int v = 0; v < kind.side; ++v)
        for (int h = 0; h < kind.side; ++h) {
            RGBColor c = PixelColor(data, kind, h, v);
            RGBForeColor(&c);
            // A line that ends where it starts paints the single pixel under the pen.
            MoveTo(SInt16(h), SInt16(v));
            LineTo(SInt16(h), SInt16(v));
            // Image and mask come from the same size group, so the sides are equal and h and v
            // come out unchanged.
            const int mh = h * maskKind.side / kind.side, mv = v * maskKind.side / kind.side;
            if (Bit(maskBits, maskKind.side, mh, mv)) {
                // The mask region grows by one unit square for each set mask bit.
                SetRectRgn(row, SInt16(h), SInt16(v), SInt16(h + 1), SInt16(v + 1));
                UnionRgn(maskRgn, row, maskRgn);
            }
        }
    // The port must be back before the copy, which draws into it.
    SetGWorld(port, device);
    const Rect dest = Placed(*theRect, align);
    // The region has to be scaled like the picture, because CopyBits takes it in destination
    // coordinates. From side 16 to 32, column 3 becomes 6 to 8.
    MapRgn(maskRgn, &source, &dest);
    if (port != nullptr)
        CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(port), &source, &dest,
                 srcCopy, maskRgn);
    DisposeRgn(row);
    DisposeRgn(maskRgn);
    DisposeGWorld(world);
    return noErr;
}
