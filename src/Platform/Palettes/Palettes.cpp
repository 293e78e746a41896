/*
 * Builds palettes as one zeroed handle, a header followed by the entries, and reads or changes
 * them in place. The entry accessors first ask PaletteEntriesHeld how many entries really fit the
 * handle, so neither a wrong pmEntries nor a shortened handle leads them past its end. The update
 * setting lives in a private header field and needs no entries.
 */
#include "Platform/Palettes/Palettes.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorTables.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr Size kHeaderSize = offsetof(Palette, pmInfo);
constexpr SInt16 kMaxEntries = 4096;
// Where the update setting is kept among the private fields.
constexpr int kUpdatesField = 0;

// A null palette holds 0 entries, so this also answers false for it, whatever the entry.
bool HoldsEntry(PaletteHandle p, SInt16 entry) {
    return entry >= 0 && entry < PaletteEntriesHeld(p);
}

} // namespace

static_assert(sizeof(ColorInfo) == 16);
static_assert(offsetof(Palette, pmInfo) == 16);

PaletteHandle NewPalette(SInt16 entries, CTabHandle srcColors, SInt16 srcUsage,
                         SInt16 srcTolerance) {
    if (entries < 1 || entries > kMaxEntries) return nullptr;
    // The cleared memory is what makes entries without a source colour black and the update
    // setting 0.
    Handle h = NewHandleClear(kHeaderSize + Size(entries) * Size(sizeof(ColorInfo)));
    if (h == nullptr) return nullptr;
    auto p = reinterpret_cast<PaletteHandle>(h);
    (*p)->pmEntries = entries;
    std::vector<RGBColor> colors;
    if (srcColors != nullptr) colors = QDColorTableColors(srcColors);
    for (SInt16 i = 0; i < entries; ++i) {
        ColorInfo& info = (*p)->pmInfo[i];
        if (size_t(i) < colors.size()) info.ciRGB = colors[size_t(i)];
        info.ciUsage = srcUsage;
        info.ciTolerance = srcTolerance;
    }
    return p;
}

void DisposePalette(PaletteHandle srcPalette) {
    DisposeHandle(reinterpret_cast<Handle>(srcPalette));
}

void GetEntryColor(PaletteHandle srcPalette, SInt16 srcEntry, RGBColor* dstRGB) {
    if (dstRGB != nullptr && HoldsEntry(srcPalette, srcEntry))
        *dstRGB = (*srcPalette)->pmInfo[srcEntry].ciRGB;
}

void SetEntryColor(PaletteHandle dstPalette, SInt16 dstEntry, const RGBColor* srcRGB) {
    if (srcRGB != nullptr && HoldsEntry(dstPalette, dstEntry))
        (*dstPalette)->pmInfo[dstEntry].ciRGB = *srcRGB;
}

void SetPaletteUpdates(PaletteHandle p, SInt16 updates) {
    if (p != nullptr && *p != nullptr) (*p)->pmDataFields[kUpdatesField] = updates;
}

SInt16 GetPaletteUpdates(PaletteHandle p) {
    if (p == nullptr || *p == nullptr) return 0;
    return (*p)->pmDataFields[kUpdatesField];
}

SInt16 PaletteEntriesHeld(PaletteHandle p) {
    if (p == nullptr || *p == nullptr) return 0;
    Size size = GetHandleSize(reinterpret_cast<Handle>(p));
    if (size < kHeaderSize) return 0;
    // Division drops a partial entry: a handle of 56 bytes leaves 40 after the header, which is 2
    // entries, even if pmEntries says 5. The clamp turns a negative pmEntries into 0.
    Size held = (size - kHeaderSize) / Size(sizeof(ColorInfo));
    return SInt16(std::clamp<Size>(std::min<Size>(held, (*p)->pmEntries), 0, kMaxEntries));
}
