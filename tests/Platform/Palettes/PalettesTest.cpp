/*
 * Exercises palettes kept in memory handles: made from a colour table, read and written by entry,
 * cut short, refused and flagged for updates. The tests work on real handles and dispose of their
 * palettes themselves, so a test that fails early may leave its palette behind.
 */
#include "Platform/Palettes/Palettes.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDColorTables.h"

#include <gtest/gtest.h>

namespace {

constexpr RGBColor kRed = {0xFFFF, 0, 0};
constexpr RGBColor kGrey = {0x8000, 0x8000, 0x8000};
// A colour none of the palettes holds, so a getter that left its output alone can be told from one
// that wrote black.
constexpr RGBColor kUnset = {1, 2, 3};

TEST(Palettes, NewPalettesTakeTheTablesColoursAndAreBlackBeyondIt) {
    const RGBColor colors[] = {kRed, kGrey};
    CTabHandle table = QDNewColorTable(colors, 2);
    PaletteHandle p = NewPalette(4, table, pmTolerant | pmExplicit, 0x100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((*p)->pmEntries, 4);
    // The handle holds 16 bytes of header and 16 for each entry: 80 bytes for four.
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(p)), 16 + 4 * 16);
    const RGBColor expected[] = {kRed, kGrey, {0, 0, 0}, {0, 0, 0}};
    for (SInt16 i = 0; i < 4; ++i) {
        RGBColor c = kUnset;
        GetEntryColor(p, i, &c);
        EXPECT_EQ(c, expected[i]) << i;
        EXPECT_EQ((*p)->pmInfo[i].ciUsage, pmTolerant | pmExplicit);
        EXPECT_EQ((*p)->pmInfo[i].ciTolerance, 0x100);
    }
    DisposePalette(p);
    DisposeCTable(table);
}

TEST(Palettes, EntriesOutsideThePaletteAreIgnored) {
    PaletteHandle p = NewPalette(2, nullptr, 0, 0);
    ASSERT_NE(p, nullptr);
    // One below the first entry, one past the last of two, and the largest SInt16.
    for (SInt16 entry : {SInt16(-1), SInt16(2), SInt16(0x7FFF)}) {
        SetEntryColor(p, entry, &kRed);
        RGBColor c = kUnset;
        GetEntryColor(p, entry, &c);
        EXPECT_EQ(c, kUnset) << entry;
    }
    SetEntryColor(p, 1, &kRed);
    RGBColor c = kUnset;
    GetEntryColor(p, 1, &c);
    EXPECT_EQ(c, kRed);
    GetEntryColor(nullptr, 0, &c);
    SetEntryColor(nullptr, 0, &kRed);
    DisposePalette(p);
}

TEST(Palettes, AShortHandleHoldsOnlyTheEntriesThatFit) {
    PaletteHandle p = NewPalette(8, nullptr, 0, 0);
    ASSERT_NE(p, nullptr);
    // 16 + 3 * 16 + 5 is 69 bytes: three whole entries and 5 bytes of a fourth, which does not
    // count though the palette was made with 8.
    SetHandleSize(reinterpret_cast<Handle>(p), 16 + 3 * 16 + 5);
    EXPECT_EQ(PaletteEntriesHeld(p), 3);
    RGBColor c = kUnset;
    GetEntryColor(p, 3, &c);
    EXPECT_EQ(c, kUnset);
    SetHandleSize(reinterpret_cast<Handle>(p), 10);
    EXPECT_EQ(PaletteEntriesHeld(p), 0);
    DisposePalette(p);
    EXPECT_EQ(PaletteEntriesHeld(nullptr), 0);
}

TEST(Palettes, CountsOutsideTheRangeAndAFullHeapGiveNoPalette) {
    EXPECT_EQ(NewPalette(0, nullptr, 0, 0), nullptr);
    EXPECT_EQ(NewPalette(4097, nullptr, 0, 0), nullptr);
    // With the limit at what is already in use the next allocation fails, so here the heap and not
    // the count refuses the palette.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    EXPECT_EQ(NewPalette(256, nullptr, 0, 0), nullptr);
    MacMemory::SetHeapLimit(-1);
}

TEST(Palettes, UpdatesAreKeptWithThePalette) {
    PaletteHandle p = NewPalette(1, nullptr, 0, 0);
    ASSERT_NE(p, nullptr);
    SetPaletteUpdates(p, pmFgUpdates);
    EXPECT_EQ(GetPaletteUpdates(p), pmFgUpdates);
    // The cast compares the sixteen bits themselves, whatever sign the flags' type gives them.
    EXPECT_EQ(UInt16(GetPaletteUpdates(p)), 0xC000);
    EXPECT_EQ(GetPaletteUpdates(nullptr), 0);
    DisposePalette(p);
}

} // namespace
