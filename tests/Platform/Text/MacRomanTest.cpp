#include "Platform/Text/MacRoman.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MacRoman, EveryHighByteRoundTripsThroughUTF8) {
    std::set<char32_t> seen;
    for (int c = 0x80; c <= 0xFF; ++c) {
        std::string roman(1, char(c));
        std::string utf8 = MacRomanToUTF8(roman);
        std::size_t unmapped = 99;
        EXPECT_EQ(UTF8ToMacRoman(utf8, &unmapped), roman) << std::hex << c;
        EXPECT_EQ(unmapped, 0u) << std::hex << c;
        char32_t u = MacRomanToUnicode(UInt8(c));
        EXPECT_GE(u, 0xA0u) << std::hex << c;
        EXPECT_EQ(UnicodeToMacRoman(u), c);
        seen.insert(u);
    }
    EXPECT_EQ(seen.size(), 128u);
}

TEST(MacRoman, WholeStringOfAllBytesRoundTrips) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += char(c);
    EXPECT_EQ(UTF8ToMacRoman(MacRomanToUTF8(all)), all);
}

struct KnownCharacter {
    UInt8 roman;
    char32_t unicode;
    const char* utf8;
};

const KnownCharacter kKnown[] = {
    {0x80, 0x00C4, "\xC3\x84"},     {0x8E, 0x00E9, "\xC3\xA9"},
    {0xA5, 0x2022, "\xE2\x80\xA2"}, {0xC9, 0x2026, "\xE2\x80\xA6"},
    {0xCA, 0x00A0, "\xC2\xA0"},     {0xD0, 0x2013, "\xE2\x80\x93"},
    {0xDB, 0x20AC, "\xE2\x82\xAC"}, {0xF0, 0xF8FF, "\xEF\xA3\xBF"},
    {0xFF, 0x02C7, "\xCB\x87"},     {'A', 'A', "A"},
};

TEST(MacRoman, KnownCharactersMapBothWays) {
    for (const auto& k : kKnown) {
        EXPECT_EQ(MacRomanToUnicode(k.roman), k.unicode);
        EXPECT_EQ(MacRomanToUTF8(std::string(1, char(k.roman))), k.utf8);
        EXPECT_EQ(UTF8ToMacRoman(k.utf8), std::string(1, char(k.roman)));
    }
}

struct Lossy {
    const char* utf8;
    const char* roman;
    std::size_t unmapped;
};

const Lossy kLossy[] = {
    {"caf\xC3\xA9", "caf\x8E", 0},         // precomposed é
    {"cafe\xCC\x81", "caf\x8E", 0},        // e + combining acute
    {"A\xCC\x8A", "\x81", 0},              // A + combining ring
    {"x\xCC\x81", "x?", 1},                // no accented x in Mac Roman
    {"\xCC\x81", "?", 1},                  // a lone combining mark
    {"\xE6\x97\xA5\xE6\x9C\xAC", "??", 2}, // no CJK in Mac Roman
    {"a\xC3", "a?", 1},                    // cut-off sequence
    {"\xC0\xAF", "??", 2},                 // overlong form
    {"\xED\xA0\x80z", "???z", 3},          // encoded surrogate
    {"\xF5\x80\x80\x80", "????", 4},       // beyond Unicode
    {"\xF0\x9F\x98\x80!", "?!", 1},        // a character outside the BMP
};

TEST(MacRoman, UnmappableAndMalformedTextBecomesQuestionMarks) {
    for (const auto& c : kLossy) {
        std::size_t unmapped = 99;
        EXPECT_EQ(UTF8ToMacRoman(c.utf8, &unmapped), c.roman) << c.utf8;
        EXPECT_EQ(unmapped, c.unmapped) << c.utf8;
    }
    EXPECT_EQ(UnicodeToMacRoman(0x65E5), -1);
}

} // namespace
