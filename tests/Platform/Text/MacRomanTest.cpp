/*
 * Checks the conversion between Mac Roman and Unicode in both directions, first with fixed tables
 * and round trips, then against Python. PythonConversions sends a batch of texts through a script
 * that composes and encodes them, and its answers are compared with those of UTF8ToMacRoman byte
 * for byte, along with the count of characters replaced.
 */
#include "Platform/Text/MacRoman.h"

#include "Support/CaseNames.h"
#include "Support/DebianPython.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

namespace {

using DebianPython::Hex;

TEST(MacRoman, EveryHighByteRoundTripsThroughUTF8) {
    std::set<char32_t> seen;
    for (int c = 0x80; c <= 0xFF; ++c) {
        std::string roman(1, char(c));
        std::string utf8 = MacRomanToUTF8(roman);
        // Starting from 99 shows that the call stores the count even when it is 0.
        std::size_t unmapped = 99;
        EXPECT_EQ(UTF8ToMacRoman(utf8, &unmapped), roman) << std::hex << c;
        EXPECT_EQ(unmapped, 0u) << std::hex << c;
        char32_t u = MacRomanToUnicode(UInt8(c));
        // No high byte may land on the control characters 0x80 to 0x9F.
        EXPECT_GE(u, 0xA0u) << std::hex << c;
        EXPECT_EQ(UnicodeToMacRoman(u), c);
        seen.insert(u);
    }
    // 128 different characters from 128 bytes: no two bytes share one, which the way back depends
    // on.
    EXPECT_EQ(seen.size(), 128u);
}

TEST(MacRoman, WholeStringOfAllBytesRoundTrips) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += char(c);
    // The string holds a zero byte and both line-ending characters, so nothing may stop at a
    // terminator or translate line breaks here.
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

// One row of text that may lose characters; unmapped equals the number of question marks put in.
struct Lossy {
    const char* utf8;
    const char* roman;
    std::size_t unmapped;
};

// A well-formed character without a Mac Roman byte costs one question mark however long its UTF-8
// is, so the four bytes of F0 9F 98 80 give one. Malformed input costs one for each byte: C0 AF
// gives two and ED A0 80 gives three.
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
    // The result is signed so that -1 can mean no byte, apart from all of 0 to 255.
    EXPECT_EQ(UnicodeToMacRoman(0x65E5), -1);
}

// What Python makes of UTF-8 text: composed (unicodedata's NFC), then encoded with its mac_roman
// codec, '?' for each character the codec has no byte for. One line of hex UTF-8 in, one line
// out: the hex Mac Roman bytes and the number of characters replaced.
constexpr const char* kPythonConversion = R"(
import sys, unicodedata
for line in open(sys.argv[1]).read().split():
    text = unicodedata.normalize('NFC', bytes.fromhex(line).decode('utf-8'))
    out, unmapped = b'', 0
    for ch in text:
        try:
            out += ch.encode('mac_roman')
        except UnicodeEncodeError:
            out, unmapped = out + b'?', unmapped + 1
    print(out.hex() or '-', unmapped)
)";

struct Conversion {
    std::string macRomanHex;
    std::size_t unmapped = 0;
};

// Python's conversion of each text.
std::vector<Conversion> PythonConversions(const std::vector<std::string>& utf8) {
    std::string input;
    // Hex keeps line feeds and blanks in a text from splitting it, since the script separates its
    // input at white space. An empty text would leave no word and so no answer.
    for (const std::string& text : utf8)
        input += Hex(text) + "\n";
    std::istringstream output(DebianPython::Output(kPythonConversion, input));
    std::vector<Conversion> conversions;
    Conversion c;
    // Each answer is two words. The script prints a dash for empty bytes, as a missing first word
    // would shift every later pair.
    while (output >> c.macRomanHex >> c.unmapped)
        conversions.push_back(c);
    // This does not stop the caller, so callers assert the size themselves before they index the
    // answers.
    EXPECT_EQ(conversions.size(), utf8.size());
    return conversions;
}

struct DecomposedCase {
    const char* what;
    const char* utf8;
    const char* roman;
    std::size_t unmapped;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DecomposedCase. It
// prints the name in place of raw bytes.
void PrintTo(const DecomposedCase& c, std::ostream* os) {
    *os << c.what;
}

class DecomposedTextTest : public ::testing::TestWithParam<DecomposedCase> {};

// Text is composed before it is converted, so decomposed text meets the precomposed Mac Roman
// characters; the answer is Python's.
TEST_P(DecomposedTextTest, IsComposedFirst) {
    const DecomposedCase& c = GetParam();
    std::size_t unmapped = 99;
    std::string roman = UTF8ToMacRoman(c.utf8, &unmapped);
    // Compared as hex so that a failure shows readable bytes.
    EXPECT_EQ(Hex(roman), Hex(c.roman));
    EXPECT_EQ(unmapped, c.unmapped);
    std::vector<Conversion> python = PythonConversions({c.utf8});
    ASSERT_EQ(python.size(), 1u);
    EXPECT_EQ(python[0].macRomanHex, Hex(c.roman)) << "Python's answer";
    EXPECT_EQ(python[0].unmapped, c.unmapped) << "Python's answer";
}

// The expected values follow canonical composition. In "mark below first" the mark below does not
// block the acute, so a and acute join to 0x87 and the other mark becomes a question mark. The u
// with two marks becomes one character that Mac Roman lacks, hence one replacement and not a u
// with diaeresis plus one. U+0344 splits into two marks that do not join again, hence two. The
// ligature has only a compatibility decomposition, so it stays whole and maps to 0xDE.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecomposedTextTest,
    ::testing::Values(
        DecomposedCase{"not equal sign", "=\xCC\xB8", "\xAD", 0},
        DecomposedCase{"e and acute", "cafe\xCC\x81", "caf\x8E", 0},
        DecomposedCase{"capital A and ring", "A\xCC\x8A", "\x81", 0},
        DecomposedCase{"mark below first", "a\xCC\x96\xCC\x81", "\x87?", 1},
        DecomposedCase{"mark below last", "a\xCC\x81\xCC\x96", "\x87?", 1},
        DecomposedCase{"two marks of one letter beyond Mac Roman", "u\xCC\x88\xCC\x81", "?", 1},
        DecomposedCase{"ohm sign", "\xE2\x84\xA6", "\xBD", 0},
        DecomposedCase{"angstrom sign", "\xE2\x84\xAB", "\x81", 0},
        DecomposedCase{"kelvin sign", "\xE2\x84\xAA", "K", 0},
        DecomposedCase{"mark that splits in two", "\xCD\x84", "??", 2},
        DecomposedCase{"compatibility ligature stays", "\xEF\xAC\x81", "\xDE", 0},
        DecomposedCase{"Hangul syllable from its letters", "\xE1\x84\x80\xE1\x85\xA1", "?", 1},
        DecomposedCase{"no accented x", "x\xCC\x81", "x?", 1}),
    DescribedCaseName());

// The UTF-8 of a character of the Basic Multilingual Plane.
std::string UTF8Of(char32_t u) {
    std::string utf8;
    if (u < 0x80) {
        utf8 += char(u);
    } else if (u < 0x800) {
        utf8 += {char(0xC0 | (u >> 6)), char(0x80 | (u & 0x3F))};
    } else {
        // U+20AC, for example, gives E2 from its top four bits, 82 from the next six and AC from
        // the last six. Surrogates would be encoded here too, so the caller leaves them out.
        utf8 += {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
    }
    return utf8;
}

// Every character of the Basic Multilingual Plane converts as Python converts it: the same
// composition and the same Mac Roman table.
TEST(MacRoman, EveryBasicPlaneCharacterConvertsAsPythonDoes) {
    std::vector<std::string> texts;
    for (char32_t u = 1; u < 0x10000; ++u) {
        // Surrogates have no valid UTF-8 and Python's strict decoding would raise on them. That
        // leaves 63,487 texts, sent in one batch.
        if (u < 0xD800 || u > 0xDFFF) texts.push_back(UTF8Of(u));
    }
    std::vector<Conversion> python = PythonConversions(texts);
    ASSERT_EQ(python.size(), texts.size());
    int differences = 0;
    // Stops after 20 differences, since one wrong rule could otherwise report thousands.
    for (size_t i = 0; i < texts.size() && differences < 20; ++i) {
        std::size_t unmapped = 99;
        std::string roman = UTF8ToMacRoman(texts[i], &unmapped);
        if (Hex(roman) == python[i].macRomanHex && unmapped == python[i].unmapped) continue;
        ++differences;
        ADD_FAILURE() << "UTF-8 " << Hex(texts[i]) << ": ours " << Hex(roman) << " (" << unmapped
                      << " unmapped), Python's " << python[i].macRomanHex << " ("
                      << python[i].unmapped << ")";
    }
}

TEST(MacRoman, OnlyWellFormedUTF8IsUTF8) {
    // The refused rows cover a Mac Roman byte standing alone, a cut-off sequence, an overlong
    // form, a surrogate and F4 90 80 80, which would be U+110000, one past the last code point.
    // Empty text counts as UTF-8.
    struct Case {
        std::string bytes;
        bool utf8;
    };
    for (const Case& c :
         {Case{"", true}, Case{"plain", true}, Case{"Zo\xC3\xAB \xE2\x82\xAC", true},
          Case{"\xF0\x9F\x98\x80", true}, Case{"Caf\x8E", false}, Case{"\xC3", false},
          Case{"\xC0\xAF", false}, Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}})
        EXPECT_EQ(IsUTF8(c.bytes), c.utf8) << c.bytes;
}

} // namespace
