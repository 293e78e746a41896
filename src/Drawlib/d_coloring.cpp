/*
 * Owns the 256-entry RGB palette block and derives the printer's CMYK values from it. The block is
 * shared by pointer with theMainDevice, so it is replaced through ReplacePaletteBlock, which keeps
 * a device using it from holding a freed pointer. SetVexPaletteAsDefault fills a new block from
 * the resource and then recomputes both CMYK lists. SetDrawLibPalette and SetDrawLibColor change
 * RGB entries only and leave those lists as they were.
 */
#include "Drawlib/d_coloring.h"

#include "Drawlib/d_colortables.h"
#include "Drawlib/d_device.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstdio>

RGBColor* the256DefaultPalette;

namespace {

constexpr ResType kPaletteType = FourCC("pltt");
constexpr SInt16 kAppPaletteID = 128;
constexpr Size kPaletteBytes = VEX_COLOR_COUNT * Size(sizeof(RGBColor));
// The 'pltt' record: a 16-byte header with the entry count first, then 16-byte entries
// starting with the 16-bit red, green and blue.
constexpr Size kPlttHeaderSize = 16;
constexpr Size kPlttEntrySize = 16;
constexpr SInt16 kPaletteUsage = pmTolerant | pmExplicit;
// A full component of 65535 divided by 655 gives 100, so the percentages stay within 0 to 100 and
// the subtraction from 100 cannot go below zero.
constexpr UInt16 kComponentsPerPercent = 655;

// Reports a failed check on the standard error stream; work goes on.
void ReportAssertion(int line, const char* condition) {
    std::fprintf(stderr, "Assertion failed: %s, Drawlib/d_coloring, line %d\n", condition, line);
}

// Frees the palette block and, when asked, allocates a fresh, black one (null when out of
// memory); a device that was drawing with the old block follows it to the new one.
RGBColor* ReplacePaletteBlock(bool allocate) {
    // This must be decided before the block is freed and the global overwritten, as the comparison
    // needs the old pointer. A device with a palette of its own is left alone.
    const bool deviceFollows =
        the256DefaultPalette != nullptr && theMainDevice.palette == the256DefaultPalette;
    DisposePtr(reinterpret_cast<Ptr>(the256DefaultPalette));
    the256DefaultPalette =
        allocate ? reinterpret_cast<RGBColor*>(NewPtrClear(kPaletteBytes)) : nullptr;
    if (deviceFollows) theMainDevice.palette = the256DefaultPalette;
    return the256DefaultPalette;
}

void RecomputeCMYKLists() {
    for (int k = 0; k < VEX_COLOR_COUNT; ++k) {
        s_IntCMYK cmyk = {0, 0, 0, 0};
        // List entry k describes colour k + 1, so colour 1 lands in entry 0. The last entry has no
        // colour to describe and stays all zero.
        if (k + 1 < VEX_COLOR_COUNT) rgb_to_icmyk(the256DefaultPalette[k + 1], &cmyk);
        myCMYKList[k] = cmyk;
        theCMYKList[k] = cmyk;
    }
}

// Copies the RGB of the resource's entries, as many as it holds up to 256; true when it
// holds exactly 256.
bool CopyPaletteResource(Handle appPalette) {
    const Size size = GetHandleSize(appPalette);
    // The entry count sits in the header, so a shorter resource is rejected before anything is
    // read from it.
    if (size < kPlttHeaderSize) return false;
    const auto* bytes = reinterpret_cast<const UInt8*>(*appPalette);
    const SInt16 pmEntries = SInt16(ReadBE16(bytes));
    // The condition as it reads on the palette record.
    if (pmEntries != VEX_COLOR_COUNT)
        ReportAssertion(__LINE__, "(*appPalette)->pmEntries == VEX_COLOR_COUNT");
    // Counts the whole entries that really fit after the header: 4112 bytes hold (4112 - 16) / 16
    // = 256.
    const Size held = (size - kPlttHeaderSize) / kPlttEntrySize;
    // The declared count and the real size both limit the copy, and a negative declared count
    // becomes 0. A record that declares 300 entries but holds 200 copies 200. Entries not reached
    // keep the black of the cleared block.
    const int count = int(std::clamp<Size>(std::min<Size>(pmEntries, held), 0, VEX_COLOR_COUNT));
    for (int i = 0; i < count; ++i) {
        const UInt8* entry = bytes + kPlttHeaderSize + i * kPlttEntrySize;
        the256DefaultPalette[i] = {ReadBE16(entry), ReadBE16(entry + 2), ReadBE16(entry + 4)};
    }
    return pmEntries == VEX_COLOR_COUNT && held >= VEX_COLOR_COUNT;
}

bool IsPaletteIndex(SInt32 index) {
    return index >= 0 && index < VEX_COLOR_COUNT;
}

} // namespace

SInt16 SetVexPaletteAsDefault() {
    if (ReplacePaletteBlock(true) == nullptr) return kDrawFailed;
    Handle appPalette = GetResource(kPaletteType, kAppPaletteID);
    bool complete = false;
    if (appPalette != nullptr && *appPalette != nullptr) complete = CopyPaletteResource(appPalette);
    // This runs even after a missing or short resource, so that the lists agree with whatever the
    // block now holds. A black entry becomes 0, 0, 0, 100.
    RecomputeCMYKLists();
    return complete ? kDrawDone : kDrawFailed;
}

// The handle is not kept here, so the caller owns the new palette. Later changes to the library's
// block do not reach it.
PaletteHandle GetDrawLibPalette() {
    if (the256DefaultPalette == nullptr) return nullptr;
    PaletteHandle palette = NewPalette(VEX_COLOR_COUNT, nullptr, kPaletteUsage, 0);
    if (palette == nullptr) return nullptr;
    for (SInt16 i = 0; i < VEX_COLOR_COUNT; ++i)
        SetEntryColor(palette, i, &the256DefaultPalette[i]);
    SetPaletteUpdates(palette, pmFgUpdates);
    return palette;
}

SInt16 SetDrawLibPalette(PaletteHandle palette) {
    RGBColor* block = ReplacePaletteBlock(true);
    // The device takes the new block whatever palette it had before, and takes null when the
    // allocation failed.
    theMainDevice.palette = block;
    if (block == nullptr) return kDrawFailed;
    const SInt16 held = PaletteEntriesHeld(palette);
    if (held > 0) {
        Handle h = reinterpret_cast<Handle>(palette);
        // The handle is locked while its entries are read, and its earlier state is put back
        // afterwards so that a lock held by the caller survives.
        const SInt8 state = HGetState(h);
        HLock(h);
        for (SInt16 i = 0; i < std::min<SInt16>(held, VEX_COLOR_COUNT); ++i)
            GetEntryColor(palette, i, &block[i]);
        HSetState(h, state);
    }
    return held >= VEX_COLOR_COUNT ? kDrawDone : kDrawFailed;
}

void SetDrawLibColor(PaletteHandle palette, SInt16 index, RGBColor color) {
    if (!IsPaletteIndex(index)) return;
    // The handle is updated below even when the library has no palette.
    if (the256DefaultPalette != nullptr) the256DefaultPalette[index] = color;
    SetEntryColor(palette, index, &color);
}

RGBColor GetDrawLibColor(SInt16 index) {
    if (the256DefaultPalette == nullptr || !IsPaletteIndex(index)) return blackRGBColor;
    return the256DefaultPalette[index];
}

RGBColor MatchDefaultIndexToColorPalette(SInt16 index) {
    return GetDrawLibColor(index);
}

SInt32 GetSwatchIndex(SInt16 swatch) {
    if (swatch < 0 || swatch >= kSwatchCount) return SInt32(kNoColor);
    return theSwatchMap[size_t(swatch)];
}

RGBColor GetSwatchColor(SInt16 swatch) {
    // A swatch out of range maps to index 0 and so gives the colour of palette entry 0, not the
    // black that GetDrawLibColor returns for a bad index.
    return GetDrawLibColor(SInt16(GetSwatchIndex(swatch)));
}

const UInt8* GetColorChartArray(UInt8 flag) {
    // The pointer leads into the shared table, so the caller must not free it.
    return flag == 0 ? nullptr : colorChartList.data();
}

void rgb_to_icmyk(const RGBColor& rgb, s_IntCMYK* cmyk) {
    const UInt8 c = UInt8(100 - rgb.red / kComponentsPerPercent);
    const UInt8 m = UInt8(100 - rgb.green / kComponentsPerPercent);
    const UInt8 y = UInt8(100 - rgb.blue / kComponentsPerPercent);
    // The part common to all three inks moves into black. Red 52400, green 26200 and blue 13100
    // are 80, 40 and 20 percent, giving inks of 20, 60 and 80; k is 20 and the result is 0, 40,
    // 60, 20.
    const UInt8 k = std::min({c, m, y});
    *cmyk = {UInt8(c - k), UInt8(m - k), UInt8(y - k), k};
}

UInt32 VexcolorPrinterCMYK(Vexcolor index) {
    // Only the low byte counts as the index. Returning early for 0 also keeps the i - 1 below from
    // going negative.
    const int i = int(index & 0xFF);
    if (i == 0 || i == int(kPaperVexcolor)) return 0;
    const s_IntCMYK& e = myCMYKList[i - 1];
    return (UInt32(e.k) << 24) | (UInt32(e.y) << 16) | (UInt32(e.m) << 8) | e.c;
}

Vexcolor VexcolorPrinterRGB(Vexcolor index) {
    return index;
}

Vexcolor VexcolorScreenRGB(Vexcolor index) {
    return index == kPaperVexcolor ? kNoColor : index;
}

void ResetColoringState() {
    // A device that was using the block is left with a null palette.
    ReplacePaletteBlock(false);
    myCMYKList = kPaletteCMYK;
    theCMYKList = kPaletteCMYK;
}
