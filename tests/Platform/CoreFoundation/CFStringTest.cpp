/*
 * Checks strings as they go from UTF-8 to UTF-16 and Mac Roman and back, are copied into C
 * buffers, split at a separator and read as numbers, and then how an array holds its values.
 * Conversions run from a table in which a row either names the expected length and bytes or says
 * that the input is refused. Strings and arrays made here are released by the test; array elements
 * are borrowed from their array.
 */
#include "Platform/CoreFoundation/CFString.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Conversion {
    const char* name;
    std::string utf8;
    // For example "Caf\xC3\xA9" is five bytes but four characters, and a character beyond the
    // basic plane counts as two, a surrogate pair.
    CFIndex length; // in UTF-16 characters; -1 when the bytes are refused
    bool macRoman;  // whether the text has a Mac Roman form
    std::string macRomanBytes;
};

class CFStringConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(CFStringConversion, KeepsTheTextAcrossEncodings) {
    const Conversion& c = GetParam();
    CFStringRef text = CFStringCreateFromUTF8(c.utf8);
    // Refused input gives null, so the remaining checks have nothing to work on.
    if (c.length < 0) {
        EXPECT_EQ(text, nullptr);
        return;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(CFStringGetLength(text), c.length);
    EXPECT_EQ(CFStringToUTF8(text), c.utf8);
    // Room for the longest Mac Roman row, "Card.psn", which needs nine bytes with its NUL.
    char buffer[16];
    EXPECT_EQ(bool(CFStringGetCString(text, buffer, sizeof buffer, kCFStringEncodingMacRoman)),
              c.macRoman);
    // The buffer is read only after a successful conversion; it was never initialised.
    if (c.macRoman) {
        EXPECT_EQ(std::string(buffer), c.macRomanBytes);
        CFStringRef back =
            CFStringCreateWithCString(nullptr, c.macRomanBytes.c_str(), kCFStringEncodingMacRoman);
        EXPECT_EQ(CFStringToUTF8(back), c.utf8);
        CFRelease(back);
    }
    CFRelease(text);
}

// The refused rows break UTF-8 in different ways: a lead byte without its continuation, a slash
// spelt in two bytes instead of one, and half of a surrogate pair encoded alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, CFStringConversion,
    ::testing::Values(Conversion{"ascii", "Card.psn", 8, true, "Card.psn"},
                      Conversion{"accented", "Caf\xC3\xA9", 4, true, "Caf\x8E"},
                      Conversion{"outside Mac Roman", "\xE2\x82\xBD", 1, false, ""},
                      Conversion{"beyond the basic plane", "\xF0\x9F\x98\x80", 2, false, ""},
                      Conversion{"malformed", "\xC3(", -1, false, ""},
                      Conversion{"overlong", "\xC0\xAF", -1, false, ""},
                      Conversion{"surrogate half", "\xED\xA0\x80", -1, false, ""}),
    DescribedCaseName());

TEST(CFString, AnswerFitsTheBufferOrIsRefused) {
    CFStringRef text = CFStringCreateFromUTF8("abcd");
    // Four characters and the closing NUL. The next buffer is one byte short, and the text must
    // not be cut to fit.
    char exact[5];
    EXPECT_TRUE(CFStringGetCString(text, exact, sizeof exact, kCFStringEncodingUTF8));
    char tooSmall[4] = {'x', 'x', 'x', 'x'};
    EXPECT_FALSE(CFStringGetCString(text, tooSmall, sizeof tooSmall, kCFStringEncodingMacRoman));
    // A refused call leaves the first byte as it was.
    EXPECT_EQ(tooSmall[0], 'x');
    CFRelease(text);
}

TEST(CFString, SeparatesAtEverySeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    // A separator at the start or end still produces a part on its outer side, so one dot gives
    // two parts wherever it stands.
    const Case cases[] = {{"Card.psn", {"Card", "psn"}},
                          {"Card", {"Card"}},
                          {"My.Card.psn", {"My", "Card", "psn"}},
                          {".psn", {"", "psn"}},
                          {"Card.", {"Card", ""}}};
    CFStringRef dot = CFStringCreateFromUTF8(".");
    for (const Case& c : cases) {
        CFStringRef text = CFStringCreateFromUTF8(c.text);
        CFArrayRef parts = CFStringCreateArrayBySeparatingStrings(nullptr, text, dot);
        CFRelease(text);
        // Stops on a wrong count, so the loop below compares only parts that exist.
        ASSERT_EQ(CFArrayGetCount(parts), CFIndex(c.parts.size())) << c.text;
        for (size_t index = 0; index < c.parts.size(); ++index)
            EXPECT_EQ(CFStringToUTF8(
                          static_cast<CFStringRef>(CFArrayGetValueAtIndex(parts, CFIndex(index)))),
                      c.parts[index]);
        // One index past the end answers null.
        EXPECT_EQ(CFArrayGetValueAtIndex(parts, CFIndex(c.parts.size())), nullptr);
        CFRelease(parts);
    }
    CFRelease(dot);
}

TEST(CFString, IntValueIsTheLeadingNumberPinnedToThirtyTwoBits) {
    // Leading blanks and a sign are accepted and reading stops at the first other character, so "
    // -12x" gives -12. 3000000000 is above 2147483647 and is pinned there; the last row would not
    // fit in 64 bits either.
    const std::pair<const char*, SInt32> cases[] = {{"14", 14},
                                                    {"65537", 65537},
                                                    {"  -12x", -12},
                                                    {"+7", 7},
                                                    {"", 0},
                                                    {"abc", 0},
                                                    {"3000000000", INT32_MAX},
                                                    {"-3000000000", INT32_MIN},
                                                    {"99999999999999999999999", INT32_MAX}};
    for (const auto& [text, value] : cases) {
        CFStringRef string = CFStringCreateFromUTF8(text);
        EXPECT_EQ(CFStringGetIntValue(string), value) << text;
        CFRelease(string);
    }
    EXPECT_EQ(CFStringGetIntValue(nullptr), 0);
}

TEST(CFArray, HoldsItsValuesUntilReleased) {
    CFStringRef value = CFStringCreateFromUTF8("kept");
    const void* values[] = {value};
    CFArrayRef array = CFArrayCreate(nullptr, values, 1, &kCFTypeArrayCallBacks);
    EXPECT_EQ(CFGetRetainCount(value), 2);
    // From here the array's reference alone keeps the string alive.
    CFRelease(value);
    EXPECT_EQ(CFStringToUTF8(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, 0))), "kept");
    CFRelease(array);
    CFRelease(nullptr);
    EXPECT_EQ(CFRetain(nullptr), nullptr);
}

} // namespace
