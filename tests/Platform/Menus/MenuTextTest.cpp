/*
 * Checks how a menu's text notation becomes item records. Each case gives one string and the items
 * expected from it, and a single test body compares them field by field. Separators split the
 * string, and metacharacters set the fields of the item they stand in.
 */
#include "Platform/Menus/MenuText.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// The defaults describe a plain enabled item, so a row writes its fields only as far as the last
// one that differs.
struct Expected {
    const char* text;
    bool enabled = true;
    UInt8 mark = 0;
    UInt8 command = 0;
    Style style = normal;
    UInt8 icon = 0;
    SInt16 submenu = 0;
};

struct TextCase {
    const char* name;
    const char* text;
    std::vector<Expected> items;
};

class MenuTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(MenuTextCases, GiveTheItemsAndTheirFields) {
    const TextCase& c = GetParam();
    std::vector<MenuItemRecord> items = MenuItemsFromText(c.text);
    // Stops the test on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].text, c.items[i].text);
        EXPECT_EQ(items[i].enabled, c.items[i].enabled);
        EXPECT_EQ(items[i].mark, c.items[i].mark);
        EXPECT_EQ(items[i].command, c.items[i].command);
        EXPECT_EQ(items[i].style, c.items[i].style);
        EXPECT_EQ(items[i].icon, c.items[i].icon);
        EXPECT_EQ(items[i].submenuID, c.items[i].submenu);
    }
}

// In the submenu row the command 0x1B makes the mark 0x82 the submenu's id, 130, and the mark
// itself stays 0. In the last row each item starts afresh: Copy takes nothing from the disabled,
// marked and bold Cut.
const TextCase kTextCases[] = {
    {"plain text", "Open", {{"Open"}}},
    {"semicolons and returns separate", "New;Open\rClose", {{"New"}, {"Open"}, {"Close"}}},
    {"empty items make nothing", ";;A;;", {{"A"}}},
    {"command key", "Save/S", {{"Save", true, 0, 'S'}}},
    {"mark", "Grid!\x12", {{"Grid", true, checkMark}}},
    {"styles add up", "Fancy<B<I<U", {{"Fancy", true, 0, 0, bold | italic | underline}}},
    {"every style letter", "x<O<S<C<E", {{"x", true, 0, 0, outline | shadow | condense | extend}}},
    {"icon digit", "Pic^3", {{"Pic", true, 0, 0, normal, 3}}},
    {"disabled", "(Print", {{"Print", false}}},
    {"divider is disabled", "-", {{"-", false}}},
    {"hyphen inside text stays enabled", "Re-do", {{"Re-do"}}},
    {"submenu takes its id from the mark",
     "Size/\x1B!\x82",
     {{"Size", true, 0, hMenuCmd, normal, 0, 0x82}}},
    {"metacharacter at the end is dropped", "Cut/", {{"Cut"}}},
    {"all at once",
     "(Cut/X!\x13<B^1;Copy/C",
     {{"Cut", false, diamondMark, 'X', bold, 1}, {"Copy", true, 0, 'C'}}},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuTextCases, ::testing::ValuesIn(kTextCases),
                         DescribedCaseName());

} // namespace
