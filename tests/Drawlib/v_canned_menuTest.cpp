/*
 * Checks the effect menu built for a current code, an object class and a placement. MenuFor runs
 * the builder on a marked array and returns the entries it reported, along with the selected
 * index. The object class and placement remove entries, so an index in the menu is not a fixed
 * effect number; the item field identifies the effect instead. The remaining entries take over the
 * variation of the current code where their own fixed bits allow it.
 */
#include "Drawlib/v_canned_menu.h"

#include "Drawlib/d_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const UInt16 kMenuCodes[kCannedMenuEffects] = {
    0x0000, 0x0002, 0x7006, 0x7012, 0x7021, 0x12D0, 0x10D0, 0x11F0, 0x2000, 0x3020,
    0x3193, 0x4006, 0x4054, 0x40A2, 0x5000, 0x5056, 0x50A4, 0x50F2, 0x6015, 0x61A5,
    0x64D4, 0x65A1, 0x66A5, 0x67E5, 0x6810, 0x6925, 0x6AA5, 0x6BE5, 0x6D66, 0x6E95};

struct Menu {
    std::vector<MenuEffect> entries;
    SInt16 selected;
};

Menu MenuFor(UInt16 currentCode, SInt16 objectClass, UInt8 placementType) {
    // The extra last entry keeps its marks unless the builder writes past the longest possible
    // menu. The start value 77 for selected likewise shows whether it was set.
    MenuEffect entries[kCannedMenuEffects + 1];
    for (MenuEffect& e : entries)
        e = {0xEEEE, 0xEEEE, 0xEEEEEEEE, -2, -2};
    SInt16 selected = 77;
    const SInt16 count =
        CannedEffectMenuData(entries, &selected, currentCode, objectClass, placementType);
    EXPECT_LE(count, kCannedMenuEffects);
    EXPECT_EQ(entries[kCannedMenuEffects].code, 0xEEEE); // nothing written past the menu
    return {std::vector<MenuEffect>(entries, entries + count), selected};
}

TEST(CannedEffectMenuData, TextSeesEveryEffectAsCanned) {
    const Menu menu = MenuFor(0x0000, 0, RectFrame);
    ASSERT_EQ(menu.entries.size(), size_t(kCannedMenuEffects));
    // The first entry is the current code exactly, so no later entry takes its variation.
    EXPECT_EQ(menu.selected, 0);
    for (int i = 0; i < kCannedMenuEffects; ++i)
        EXPECT_EQ(menu.entries[i].code, kMenuCodes[i]) << i;
    EXPECT_EQ(menu.entries[13].item, 13u);
    EXPECT_EQ(menu.entries[14].item, 15u); // there is no item 14
    EXPECT_EQ(menu.entries[29].item, 30u);
    EXPECT_EQ(menu.entries[29].tableByte, 48);
    EXPECT_EQ(menu.entries[29].tableWord, 0x0118);
}

TEST(CannedEffectMenuData, AGraphicIsOfferedOnlyPlain) {
    const Menu menu = MenuFor(0x0000, 3, RectFrame);
    ASSERT_EQ(menu.entries.size(), 1u);
    EXPECT_EQ(menu.entries[0].code, 0x0000);
    EXPECT_EQ(menu.selected, 0);
}

// A shape in an arc: no colour counts, styled outlines, balloon or anchored shadow; the
// perspectives turn flat; every entry carries the current layer's variation.
TEST(CannedEffectMenuData, AShapeInAnArcWithTheCurrentVariation) {
    const Menu menu = MenuFor(0x40A2, 2, ClockwiseArc);
    ASSERT_EQ(menu.entries.size(), 25u);
    EXPECT_EQ(menu.selected, 8);
    struct Want {
        int index;
        UInt32 item;
        UInt16 code;
    };
    // Item 11 is 0x4006 in the table: it takes direction 2 and depth 0x20 from 0x40A2 but keeps
    // its own count bits, giving 0x4022. Item 10 keeps its direction 3 and takes only depth and
    // count, so 0x3193 becomes 0x31A3. Perspectives end in 9, the default direction for an arc.
    const Want wants[] = {{0, 0, 0x0000},   {1, 2, 0x7006},   {2, 5, 0x1290},  {5, 10, 0x31A3},
                          {6, 11, 0x4022},  {8, 13, 0x40A2},  {9, 15, 0x5022}, {13, 19, 0x60A9},
                          {14, 20, 0x61A9}, {15, 21, 0x64A9}, {24, 30, 0x6EA9}};
    for (const Want& w : wants) {
        EXPECT_EQ(menu.entries[w.index].item, w.item) << w.index;
        EXPECT_EQ(menu.entries[w.index].code, w.code) << w.index;
    }
}

TEST(CannedEffectMenuData, SelectionFollowsTheFixedBits) {
    // The style bit 0x20 is fixed and picks the entry 0x7021, while the direction 4 is variation.
    // It therefore replaces the low digit both there and in 0x7006.
    const Menu outlines = MenuFor(0x7024, 0, RectFrame);
    EXPECT_EQ(outlines.selected, 4);
    EXPECT_EQ(outlines.entries[4].code, 0x7024);
    EXPECT_EQ(outlines.entries[2].code, 0x7004);

    const Menu unknown = MenuFor(0x8000, 0, RectFrame);
    EXPECT_EQ(unknown.entries.size(), size_t(kCannedMenuEffects));
    // No entry shares the fixed bits of 0x8000, so nothing is selected, though the menu stays
    // complete.
    EXPECT_EQ(unknown.selected, -1);
}

} // namespace
