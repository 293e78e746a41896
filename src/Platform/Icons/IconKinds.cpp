/*
 * Finds the slot of an icon type and converts between pixel values and colours. Nearest searches
 * through Color, so both directions use the same tables.
 */
#include "Platform/Icons/IconKinds.h"

#include "Platform/QuickDraw/QDColorTables.h"

#include <vector>

namespace {

// The system's 16 colours of 4-bit icons.
constexpr RGBColor kColors4[16] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0xFC00, 0xF37D, 0x052F}, {0xFFFF, 0x648A, 0x028C},
    {0xDD6B, 0x08C2, 0x06A2}, {0xF2D7, 0x0856, 0x84EC}, {0x46E3, 0x0000, 0xA53E},
    {0x0000, 0x0000, 0xD400}, {0x0241, 0xAB54, 0xEAFF}, {0x1F21, 0xB793, 0x1431},
    {0x0000, 0x64AF, 0x11B0}, {0x5600, 0x2C9D, 0x0524}, {0x90D7, 0x7160, 0x3A34},
    {0xC000, 0xC000, 0xC000}, {0x8000, 0x8000, 0x8000}, {0x4000, 0x4000, 0x4000},
    {0x0000, 0x0000, 0x0000}};

const std::vector<RGBColor>& Colors8() {
    static const std::vector<RGBColor> colors = [] {
        CTabHandle table = GetCTable(8);
        std::vector<RGBColor> c = QDColorTableColors(table);
        DisposeCTable(table);
        // Exactly 256 entries let any UInt8 index the table; a shorter one is filled up with
        // black.
        c.resize(256, RGBColor{0, 0, 0});
        return c;
    }();
    return colors;
}

} // namespace

namespace IconKinds {

int Slot(ResType type) {
    for (size_t i = 0; i < kKindCount; ++i)
        if (kKinds[i].type == type) return int(i);
    return -1;
}

RGBColor Color(SInt16 depth, UInt8 value) {
    // Depth 4 uses the low four bits alone, so 0x1F reads entry 15; other depths take the 8-bit
    // table.
    return depth == 4 ? kColors4[value & 15] : Colors8()[value];
}

UInt8 Nearest(SInt16 depth, const RGBColor& c) {
    const int count = depth == 4 ? 16 : 256;
    int best = 0;
    int64_t bestDistance = INT64_MAX;
    for (int i = 0; i < count; ++i) {
        const RGBColor e = Color(depth, UInt8(i));
        // Squares need 64 bits: one component can differ by 65535, whose square is about 4.29
        // billion, and three are added.
        const int64_t dr = int64_t(e.red) - c.red, dg = int64_t(e.green) - c.green,
                      db = int64_t(e.blue) - c.blue;
        const int64_t distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the lowest value wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return UInt8(best);
}

} // namespace IconKinds
