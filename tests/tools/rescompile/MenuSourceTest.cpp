/*
 * Compiles 'MENU' and 'MBAR' sources and compares them with hand-written bytes, then checks the
 * refusals and the limits on the number of items. A menu is a ten-byte start with the ID, four
 * bytes of enable flags, the title, the items and a zero byte; a further run of modifier bytes
 * follows only when some key takes Shift. The expected strings are built in that order.
 */
#include "tools/rescompile/SourceTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace ResourceCompiler;
using namespace std::string_literals;

using SourceTestSupport::Bytes;

std::vector<UInt8> Compiled(const std::string& source) {
    return SourceTestSupport::Compiled(source, "menus.r");
}

TEST(MenuSource, AMenuBecomesTheMenuRecordWithItsFlagsAndItems) {
    const std::string source = "'MENU' 300 {\n"
                               "    title \"Edit\"\n"
                               "    item \"Undo\" key \"Z\"\n"
                               "    item \"-\" disabled\n"
                               "    item \"Note\" style bold italic mark \"\\x12\" icon 2\n"
                               "    item \"Size\" submenu 140\n"
                               "}\n";
    // After its text an item has four bytes: icon, key, mark and style. Note has icon 2, no key,
    // mark 0x12 and style 3, which is bold 1 plus italic 2. A submenu takes over two of them: the
    // key byte becomes 0x1B and the mark byte holds the submenu's ID, 140 or 0x8C.
    const std::string expected = "\x01\x2C\0\0\0\0\0\0\0\0"s
                                 "\x00\x00\x00\x1B"s // menu, items 1, 3 and 4 enabled
                                 "\x04"
                                 "Edit"
                                 "\x04Undo\0Z\0\0"s
                                 "\x01-\0\0\0\0"s
                                 "\x04Note\x02\0\x12\x03"s
                                 "\x04Size\0\x1B\x8C\0"s
                                 "\0"s;
    EXPECT_EQ(Compiled(source), Bytes(expected));
    // With an empty title and no items, 14 zero bytes follow the ID: eight of the fixed start,
    // four of flags, the title's length and the end of the items.
    EXPECT_EQ(Compiled("'MENU' -2 { title \"\" disabled }"),
              Bytes("\xFF\xFE\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s));
}

TEST(MenuSource, KeysThatTakeShiftAddAByteOfModifiersPerItem) {
    const std::string source = "'MENU' 2 { title \"E\" item \"Undo\" key \"Z\""
                               " item \"Redo\" shift key \"Z\" item \"-\" disabled }";
    // Flags 7 are bit 0 for the menu and bits 1 and 2 for the first two items; the disabled third
    // leaves bit 3 clear.
    const std::string expected = "\x00\x02\0\0\0\0\0\0\0\0"s
                                 "\x00\x00\x00\x07"s
                                 "\x01"
                                 "E"
                                 "\x04Undo\0Z\0\0"s
                                 "\x04Redo\0Z\0\0"s
                                 "\x01-\0\0\0\0"s
                                 "\0"s
                                 "\0\x01\0"s; // the modifiers: only Redo's key takes Shift
    EXPECT_EQ(Compiled(source), Bytes(expected));
}

TEST(MenuSource, AMenuBarIsACountAndMenuIds) {
    EXPECT_EQ(Compiled("'MBAR' 128 { 128, 129 -1 }"), Bytes("\x00\x03\x00\x80\x00\x81\xFF\xFF"s));
    EXPECT_EQ(Compiled("'MBAR' 1 { }"), Bytes("\x00\x00"s));
}

TEST(MenuSource, FaultsNameTheFileAndLine) {
    // Wording depends on the order of the words: a submenu after a key and a mark after a submenu
    // are refused with different messages.
    struct Row {
        std::string source;
        std::string message;
    } rows[] = {
        {"'MENU' 1 { item \"A\" }", "menus.r:1: a menu begins with its title"},
        {"'MENU' 1 {\n title \"T\" item \"\" }", "menus.r:2: a menu item has a text"},
        {"'MENU' 1 { title \"T\" item \"A\" key \"AB\" }", "a command key is one character"},
        {"'MENU' 1 { title \"T\" item \"A\" mark \"\" }", "a mark is one character"},
        {"'MENU' 1 { title \"T\" item \"A\" style heavy }", "style needs bold"},
        {"'MENU' 1 { title \"T\" item \"A\" submenu 256 }", "submenu id out of range"},
        {"'MENU' 1 { title \"T\" item \"A\" key \"K\" submenu 3 }",
         "an item with a submenu has no command key or mark"},
        {"'MENU' 1 { title \"T\" item \"A\" submenu 3 mark \"x\" }",
         "an item with a submenu has no mark"},
        {"'MENU' 1 { title \"T\" item \"A\" icon 300 }", "icon number out of range"},
        {"'MENU' 1 { title \"T\" item \"A\" shift }", "shift needs a command key"},
        {"'MENU' 1 { title \"T\" item \"A\" shift submenu 3 }", "shift needs a command key"},
        {"'MENU' 1 { title \"T\" item \"A\" disabled x }", "unknown word 'x' in a menu"},
        {"'MENU' 1 { title \"T\" item \"A\" 5 }", "expected item"},
        {"'MENU' 1 { title \"" + std::string(256, 'x') + "\" }",
         "a menu text has at most 255 characters"},
        {"'MBAR' 1 { 128 ", "'}' missing"},
        {"'MBAR' 1 { 40000 }", "resource ID out of range"},
    };
    for (const Row& row : rows)
        SourceTestSupport::ExpectRefused(row.source, "menus.r", row.message);
}

TEST(MenuSource, ItemsPastThirtyOneHaveNoFlagAndTooManyAreRefused) {
    // The 32 flag bits hold the menu in bit 0 and items 1 to 31 above it, so items 32 and 33 have
    // no bit of their own.
    std::string source = "'MENU' 1 { title \"T\" disabled";
    for (int i = 0; i < 33; ++i)
        source += " item \"i\" disabled";
    std::vector<UInt8> bytes = Compiled(source + " }");
    EXPECT_EQ(bytes[10] | bytes[11] | bytes[12] | bytes[13], 0);
    // The 14 bytes before the title, 2 for the title, 6 for each item (length, letter and four
    // attributes) and the closing zero make 215.
    EXPECT_EQ(bytes.size(), 14u + 2 + 33 * 6 + 1);
    // One item more than the limit of 32767.
    std::string many = "'MENU' 1 { title \"T\"";
    for (int i = 0; i < 32768; ++i)
        many += " item \"i\"";
    SourceTestSupport::ExpectRefused(many + " }", "menus.r", "at most 32767 items");
}

} // namespace
