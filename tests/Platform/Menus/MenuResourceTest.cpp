/*
 * Builds menu and menu bar resources byte by byte and checks what the readers make of them. A
 * reader returns false for data it cannot take and leaves the caller's record or list as it was,
 * so many tests fill the target with a marker first. The sample menu is shared by the tests for
 * reading, modifiers and truncation.
 */
#include "Platform/Menus/MenuResource.h"

#include "Platform/Core/BigEndian.h"

#include <gtest/gtest.h>

namespace {

// The length goes in one byte, so a text may have at most 255 bytes.
void AppendText(std::vector<UInt8>& out, const std::string& text) {
    out.push_back(UInt8(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A 'MENU' of id 300, title "Edit": "Undo" (Z), a disabled "-", "Size" with submenu 140 and an
// italic "Note" with a mark and icon 2. The menu is enabled.
std::vector<UInt8> EditMenuBytes() {
    // The fixed part is 14 bytes: a two-byte id, four words left zero here and four bytes of
    // enable flags. The title's length byte follows at offset 14.
    std::vector<UInt8> out;
    AppendBE16(out, 300);
    for (int i = 0; i < 4; ++i)
        AppendBE16(out, 0);
    // Bit 0 is the menu and bit n its item n. Read from the right: menu on, Undo on, divider off,
    // Size on, Note on.
    AppendBE32(out, 0b11011);
    AppendText(out, "Edit");
    AppendText(out, "Undo");
    // The four bytes after each item's text are icon, command key, mark and style.
    out.insert(out.end(), {0, 'Z', 0, 0});
    AppendText(out, "-");
    out.insert(out.end(), {0, 0, 0, 0});
    AppendText(out, "Size");
    // The command byte 0x1B turns the mark byte into a submenu id, here 140, so the reader must
    // report no mark for this item.
    out.insert(out.end(), {0, 0x1B, 140, 0});
    AppendText(out, "Note");
    out.insert(out.end(), {2, 0, 0x12, 2});
    // An empty text ends the list of items; without it the menu counts as cut short.
    out.push_back(0);
    return out;
}

TEST(MenuResource, ReadsTheMenuAndItsItems) {
    std::vector<UInt8> bytes = EditMenuBytes();
    OpaqueMenuRef menu;
    ASSERT_TRUE(ReadMenuResource(bytes.data(), bytes.size(), menu));
    EXPECT_EQ(menu.menuID, 300);
    EXPECT_EQ(menu.title, "Edit");
    EXPECT_TRUE(menu.enabled);
    ASSERT_EQ(menu.items.size(), 4u);
    EXPECT_EQ(menu.items[0].command, 'Z');
    EXPECT_TRUE(menu.items[0].enabled);
    EXPECT_FALSE(menu.items[1].enabled);
    EXPECT_EQ(menu.items[2].command, hMenuCmd);
    EXPECT_EQ(menu.items[2].submenuID, 140);
    EXPECT_EQ(menu.items[2].mark, 0);
    EXPECT_EQ(menu.items[3].text, "Note");
    EXPECT_EQ(menu.items[3].mark, checkMark);
    EXPECT_EQ(menu.items[3].icon, 2);
    EXPECT_EQ(menu.items[3].style, italic);
    EXPECT_TRUE(menu.items[3].enabled);
}

TEST(MenuResource, TheModifiersAfterTheItemsGiveShiftOrAreRefusedWhenShort) {
    std::vector<UInt8> bytes = EditMenuBytes();
    OpaqueMenuRef plain;
    ASSERT_TRUE(ReadMenuResource(bytes.data(), bytes.size(), plain));
    for (const MenuItemRecord& item : plain.items)
        EXPECT_EQ(item.modifiers, kMenuNoModifiers);
    // One byte per item; bits other than Shift's are dropped.
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x00, 0xFE});
    OpaqueMenuRef menu;
    ASSERT_TRUE(ReadMenuResource(bytes.data(), bytes.size(), menu));
    // Shift is bit 0: 0xFF has it, while 0xFE sets every other bit and gives no modifiers.
    EXPECT_EQ(menu.items[0].modifiers, kMenuShiftModifier);
    EXPECT_EQ(menu.items[3].modifiers, kMenuNoModifiers);
    // Three bytes for four items. A partial list is refused as a whole and not read as if there
    // were none.
    bytes.pop_back();
    menu.title = "kept";
    EXPECT_FALSE(ReadMenuResource(bytes.data(), bytes.size(), menu));
    EXPECT_EQ(menu.title, "kept");
}

TEST(MenuResource, ItemsPastTheFlagsAreEnabledAndTheMenuFlagIsBitZero) {
    std::vector<UInt8> out;
    AppendBE16(out, 5);
    for (int i = 0; i < 4; ++i)
        AppendBE16(out, 0);
    AppendBE32(out, 0); // the menu and its first 31 items disabled
    AppendText(out, "Many");
    for (int i = 0; i < 33; ++i) {
        AppendText(out, "i");
        out.insert(out.end(), {0, 0, 0, 0});
    }
    out.push_back(0);
    OpaqueMenuRef menu;
    ASSERT_TRUE(ReadMenuResource(out.data(), out.size(), menu));
    EXPECT_FALSE(menu.enabled);
    ASSERT_EQ(menu.items.size(), 33u);
    // Item 31 uses bit 31, the last of the flags. Items 32 and 33 have no bit, so they are enabled
    // although every flag is zero.
    EXPECT_FALSE(menu.items[30].enabled);
    EXPECT_TRUE(menu.items[31].enabled);
    EXPECT_TRUE(menu.items[32].enabled);
}

TEST(MenuResource, EveryShortenedMenuIsRefusedAndLeavesTheRecord) {
    std::vector<UInt8> bytes = EditMenuBytes();
    // Cuts the menu at each possible length, including the one that lacks just the final zero.
    for (size_t size = 0; size < bytes.size(); ++size) {
        OpaqueMenuRef menu;
        menu.title = "kept";
        EXPECT_FALSE(ReadMenuResource(bytes.data(), size, menu)) << size;
        EXPECT_EQ(menu.title, "kept");
        EXPECT_TRUE(menu.items.empty());
    }
    // A title whose length runs past the bytes.
    bytes.resize(15);
    // Offset 14 is the title's length byte and the last byte left, so the title promises 200 bytes
    // and has none.
    bytes[14] = 200;
    OpaqueMenuRef menu;
    EXPECT_FALSE(ReadMenuResource(bytes.data(), bytes.size(), menu));
    EXPECT_FALSE(ReadMenuResource(nullptr, 100, menu));
}

TEST(MenuResource, MoreItemsThanAMenuHoldsAreRefused) {
    // Fourteen zero bytes make the fixed part. The loop below runs to kMaxMenuItems inclusive and
    // so writes one item too many.
    std::vector<UInt8> out(14, 0);
    AppendText(out, "T");
    for (size_t i = 0; i <= kMaxMenuItems; ++i) {
        AppendText(out, "x");
        out.insert(out.end(), {0, 0, 0, 0});
    }
    out.push_back(0);
    OpaqueMenuRef menu;
    EXPECT_FALSE(ReadMenuResource(out.data(), out.size(), menu));
}

TEST(MenuResource, MenuBarIdsAreCountedAndChecked) {
    std::vector<UInt8> bytes;
    AppendBE16(bytes, 3);
    for (UInt16 id : {128, 129, 65535})
        AppendBE16(bytes, id);
    std::vector<MenuID> ids;
    ASSERT_TRUE(ReadMenuBarResource(bytes.data(), bytes.size(), ids));
    // Ids are signed 16-bit numbers, so 65535 comes back as -1.
    EXPECT_EQ(ids, (std::vector<MenuID>{128, 129, -1}));
    std::vector<MenuID> kept{7};
    // One byte short cuts the last id; a size of 1 cannot even hold the count.
    EXPECT_FALSE(ReadMenuBarResource(bytes.data(), bytes.size() - 1, kept));
    EXPECT_FALSE(ReadMenuBarResource(bytes.data(), 1, kept));
    WriteBE16(bytes.data(), 0x8000); // a negative count
    EXPECT_FALSE(ReadMenuBarResource(bytes.data(), bytes.size(), kept));
    EXPECT_EQ(kept, std::vector<MenuID>{7});
    // A count of zero is valid and, unlike a failure, replaces the list with an empty one.
    WriteBE16(bytes.data(), 0);
    EXPECT_TRUE(ReadMenuBarResource(bytes.data(), 2, kept));
    EXPECT_TRUE(kept.empty());
}

} // namespace
