/*
 * Builds colour tables in Memory Manager handles and reads them back as plain vectors. GetCTable
 * and QDNewPixMapColorTable each supply a list of colours and leave allocation and filling to
 * QDNewColorTable, so its limits on the count apply to both. Seeds come from a counter of their
 * own.
 */
#include "Platform/QuickDraw/QDColorTables.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr Size kHeaderSize = offsetof(ColorTable, ctTable);
// Seeds below this are those of the system's own tables.
constexpr SInt32 kFirstFreshSeed = 1024;
SInt32 sNextSeed = kFirstFreshSeed;

// The standard 8-bit table: the 6 by 6 by 6 colour cube from white down (black left out),
// ten shades each of red, green, blue and grey, and black.
std::vector<RGBColor> StandardColors() {
    std::vector<RGBColor> colors;
    // White lands at 0 and full red (5, 0, 0) at 35. The 216 combinations less black make 215
    // entries, and their order matters because an entry's place becomes its pixel value.
    for (int r = 5; r >= 0; --r)
        for (int g = 5; g >= 0; --g)
            for (int b = 5; b >= 0; --b)
                if (r + g + b > 0)
                    colors.push_back({UInt16(r * 0x3333), UInt16(g * 0x3333), UInt16(b * 0x3333)});
    // These steps skip 0x3333, 0x6666, 0x9999 and 0xCCCC, which the cube already holds.
    constexpr UInt16 kShades[] = {0xEEEE, 0xDDDD, 0xBBBB, 0xAAAA, 0x8888,
                                  0x7777, 0x5555, 0x4444, 0x2222, 0x1111};
    for (UInt16 s : kShades)
        colors.push_back({s, 0, 0});
    for (UInt16 s : kShades)
        colors.push_back({0, s, 0});
    for (UInt16 s : kShades)
        colors.push_back({0, 0, s});
    for (UInt16 s : kShades)
        colors.push_back({s, s, s});
    // The 215 cube colours and 40 shades come first, so black takes 255.
    colors.push_back({0, 0, 0});
    return colors;
}

} // namespace

CTabHandle QDNewColorTable(const RGBColor* colors, SInt16 count) {
    if (count < 1 || count > 256) return nullptr;
    Handle h = NewHandleClear(kHeaderSize + Size(count) * Size(sizeof(ColorSpec)));
    if (h == nullptr) return nullptr;
    auto table = reinterpret_cast<CTabHandle>(h);
    (*table)->ctSize = SInt16(count - 1);
    ColorSpec* entries = (*table)->ctTable;
    for (SInt16 i = 0; i < count; ++i)
        entries[i] = {i, colors[i]};
    return table;
}

CTabHandle GetCTable(SInt16 ctID) {
    if (ctID != 8) return nullptr;
    std::vector<RGBColor> colors = StandardColors();
    return QDNewColorTable(colors.data(), SInt16(colors.size()));
}

void DisposeCTable(CTabHandle table) {
    if (table != nullptr) DisposeHandle(reinterpret_cast<Handle>(table));
}

SInt32 GetCTSeed() {
    // INT32_MAX is never handed out, so the increment below cannot overflow.
    if (sNextSeed == INT32_MAX) sNextSeed = kFirstFreshSeed;
    return sNextSeed++;
}

std::vector<RGBColor> QDColorTableColors(CTabHandle table) {
    std::vector<RGBColor> colors;
    if (table == nullptr || *table == nullptr) return colors;
    // The room in the handle bounds the count, so a ctSize larger than the block holds does not
    // lead the loop past its end; a ctSize of -1 gives no colours.
    Size held =
        (GetHandleSize(reinterpret_cast<Handle>(table)) - kHeaderSize) / Size(sizeof(ColorSpec));
    Size count = std::min<Size>({Size((*table)->ctSize) + 1, held, 256});
    const ColorSpec* entries = (*table)->ctTable;
    for (Size i = 0; i < count; ++i)
        colors.push_back(entries[i].rgb);
    return colors;
}

CTabHandle QDNewPixMapColorTable(PixMapHandle pixels) {
    if (pixels == nullptr || *pixels == nullptr || (*pixels)->colors.empty()) return nullptr;
    const std::vector<RGBColor>& colors = (*pixels)->colors;
    return QDNewColorTable(colors.data(), SInt16(colors.size()));
}
