#include "Platform/Text/TextUtils.h"

#include "PascalText.h"

#include "Platform/Text/MacRoman.h"

#include <gtest/gtest.h>

namespace {

struct Order {
    const char* a;
    const char* b;
    bool caseSensitive;
    bool diacSensitive;
    int expected;
};

const Order kOrders[] = {
    {"abc", "abc", true, true, 0},
    {"abc", "abd", true, true, -1},
    {"ab", "abc", true, true, -1},
    {"", "", true, true, 0},
    {"b", "", false, false, 1},
    {"Abc", "abc", true, true, -1}, // uppercase right before lowercase
    {"Abc", "abc", false, true, 0},
    {"a", "B", true, true, -1},      // letters sort by letter before case
    {"\x8E", "\x83", true, true, 1}, // é after É
    {"\x8E", "\x83", false, true, 0},
    {"\x8E", "e", true, false, 0},
    {"\x8E", "e", true, true, 1},
    {"\x83", "e", false, false, 0},
    {"\x83", "e", true, false, -1},
    {"\x8E"
     "clair",
     "zebra", true, true, -1}, // accented letters stay with their letter
    {"eb",
     "\x8E"
     "a",
     true, true, -1},
    {"\x88\x87\x89\x8A\x8B\x8C", "aaaaaa", true, false, 0}, // à á â ä ã å
    {"\xAE", "\xBE", false, true, 0},                       // Æ æ
    {"\xAE", "B", true, true, -1},
    {"\xAE", "Az", true, true, 1},
    {"\xAE", "A", false, false, 1},   // a ligature is no accented letter
    {"\xA7", "s", false, false, 1},   // nor is ß
    {"\xD8", "\xD9", false, true, 0}, // ÿ Ÿ
    {"\xBF", "o", false, false, 0},   // ø
    {"1", "A", true, true, -1},
    {"~", "a", true, true, 1},
};

TEST(RelString, OrdersByMacRomanRules) {
    for (const auto& c : kOrders) {
        PText a(c.a), b(c.b);
        EXPECT_EQ(RelString(a.s, b.s, c.caseSensitive, c.diacSensitive), c.expected)
            << MacRomanToUTF8(c.a) << " / " << MacRomanToUTF8(c.b);
        EXPECT_EQ(RelString(b.s, a.s, c.caseSensitive, c.diacSensitive), -c.expected);
        EXPECT_EQ(bool(EqualString(a.s, b.s, c.caseSensitive, c.diacSensitive)), c.expected == 0);
    }
}

TEST(RelString, OnlyIdenticalCharactersAreEqualWhenFullySensitive) {
    for (int x = 0; x < 256; ++x) {
        for (int y = x + 1; y < 256; ++y) {
            PText a(std::string(1, char(x))), b(std::string(1, char(y)));
            ASSERT_NE(RelString(a.s, b.s, true, true), 0) << x << " " << y;
        }
    }
}

// The uppercase form in Unicode of the Latin letters Mac Roman has.
char32_t LatinUpper(char32_t u) {
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return u - 0x20;
    if (u == 0xFF) return 0x178;
    if (u == 0x153) return 0x152;
    return u;
}

TEST(RelString, IgnoresCaseOfEveryMacRomanLetter) {
    int pairs = 0;
    for (int x = 0; x < 256; ++x) {
        int upper = UnicodeToMacRoman(LatinUpper(MacRomanToUnicode(UInt8(x))));
        if (upper < 0 || upper == x) continue;
        ++pairs;
        PText a(std::string(1, char(x))), b(std::string(1, char(upper)));
        EXPECT_EQ(RelString(a.s, b.s, false, true), 0) << x;
        EXPECT_EQ(RelString(a.s, b.s, true, true), 1) << x;
    }
    EXPECT_EQ(pairs, 26 + 29);
}

} // namespace

// CompareText takes texts by length, beyond 255 characters too, and counts case and marks: it
// agrees with the fully sensitive RelString on every case of the table.
TEST(CompareText, IsTheFullySensitiveOrderOfTextsOfAnyLength) {
    for (const auto& c : kOrders) {
        PText a(c.a), b(c.b);
        EXPECT_EQ(CompareText(a.s + 1, b.s + 1, a.s[0], b.s[0], nullptr),
                  RelString(a.s, b.s, true, true))
            << MacRomanToUTF8(c.a) << " / " << MacRomanToUTF8(c.b);
    }
    const std::string longer(300, 'x');
    EXPECT_EQ(CompareText(longer.data(), longer.data(), 300, 299, nullptr), 1);
    EXPECT_EQ(CompareText("gfx", "GFX", 3, 3, nullptr), 1) << "lowercase after uppercase";
    EXPECT_EQ(CompareText("gfx", "gfx", 3, 3, nullptr), 0);
    EXPECT_EQ(CompareText("abc", "xyz", 0, 0, nullptr), 0);
    EXPECT_EQ(CompareText("abc", "xyz", -1, 2, nullptr), -1) << "a negative length is empty";
}
