/*
 * Checks number conversion, copies between C and length-byte strings, and replacement inside a
 * Handle. Numbers are written and read back, then odd texts are read to pin down the digit
 * arithmetic. The replacement tests share a fixture that owns two handles, and a test that fills
 * them more than once has to dispose the old ones itself.
 */
#include "Platform/Text/TextUtils.h"

#include "PascalText.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

struct NumberText {
    SInt32 number;
    const char* text;
};

const NumberText kNumbers[] = {
    {0, "0"},
    {7, "7"},
    {-7, "-7"},
    {1000, "1000"},
    {INT32_MAX, "2147483647"},
    {INT32_MIN, "-2147483648"},
};

TEST(NumToString, WritesDecimalWithMinusSign) {
    for (const auto& c : kNumbers) {
        PText s;
        NumToString(c.number, s.s);
        EXPECT_EQ(s.Text(), c.text);
        // Starts at a value the table lacks, so a call that stores nothing is noticed.
        SInt32 back = 1;
        StringToNum(s.s, &back);
        EXPECT_EQ(back, c.number) << c.text;
    }
}

TEST(NumToString, MostNegativeNumberHasElevenCharacters) {
    PText s;
    NumToString(INT32_MIN, s.s);
    EXPECT_EQ(s.s[0], 11);
}

// Every character after the sign adds its low four bits as the next digit.
const NumberText kReadings[] = {
    {123, "123"},      {6, "+6"},    {-45, "-45"},
    {0, ""},           {0, "-"},     {INT32_MIN, "2147483648"}, // wraps
    {0, "4294967296"}, {30, "2:"},   {314, "CAT"},
    {121, "12a"},      {-10, "-1 "}, {245, "1.5"},
    {-135, "--5"},     {15, "\xFF"}, {-8, "-\xC8"},
};

// "CAT" gives 314 because 0x43, 0x41 and 0x54 end in 3, 1 and 4. A low half above 9 carries: "1.5"
// is 100 + 14 * 10 + 5 = 245. Only the first sign counts, so the second '-' of "--5" is the digit
// 13 and the result -135.
TEST(StringToNum, ReadsEveryCharacterAsADigit) {
    for (const auto& c : kReadings) {
        SInt32 n = 99;
        StringToNum(PText(c.text).s, &n);
        EXPECT_EQ(n, c.number) << '"' << c.text << '"';
    }
}

TEST(PascalCopies, KeepAtMost255CharactersAndMayOverlap) {
    std::string longText(300, 'x');
    Str255 p;
    c2pstrcpy(p, longText.c_str());
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[255], 'x');

    char buffer[256] = "hello";
    // Source and destination are the same memory: the characters must move up by one before the
    // length byte covers the 'h', and move back down on the return trip.
    c2pstrcpy(reinterpret_cast<unsigned char*>(buffer), buffer);
    EXPECT_EQ(buffer[0], 5);
    EXPECT_EQ(std::memcmp(buffer + 1, "hello", 5), 0);
    p2cstrcpy(buffer, reinterpret_cast<unsigned char*>(buffer));
    EXPECT_STREQ(buffer, "hello");

    PText empty("");
    char c[4] = "abc";
    CopyPascalStringToC(empty.s, c);
    EXPECT_STREQ(c, "");
    CopyCStringToPascal("ab", p);
    EXPECT_EQ(p[0], 2);
}

// Owns the handles of the running case; whatever the members hold at the end is disposed.
class ReplaceTextTest : public ::testing::Test {
protected:
    void TearDown() override {
        DisposeHandle(mBase);
        DisposeHandle(mSubstitute);
    }

    static Handle Make(const std::string& text) {
        Handle h = nullptr;
        PtrToHand(text.data(), &h, Size(text.size()));
        return h;
    }

    // Goes by the handle's size, as the bytes have no terminator.
    static std::string Text(Handle h) { return std::string(*h, std::size_t(GetHandleSize(h))); }

    Handle mBase = nullptr;
    Handle mSubstitute = nullptr;
};

struct Replacement {
    const char* base;
    const char* substitute;
    const char* key;
    SInt16 result;
    const char* expected;
};

// The result is the number of replacements or an error code. Matches do not overlap: "aaaa" holds
// "aa" twice, not three times. Keys of 0 or 16 characters are refused with the base unchanged.
const Replacement kReplacements[] = {
    {"Label ^0 of ^1", "3", "^0", 1, "Label 3 of ^1"},
    {"^0 and ^0", "twelve", "^0", 2, "twelve and twelve"},
    {"nothing here", "x", "^0", 0, "nothing here"},
    {"a^0b", "^0^0", "^0", 1, "a^0^0b"}, // what is put in is not searched again
    {"^0^0^0", "", "^0", 3, ""},
    {"", "x", "^0", 0, ""},
    {"aaaa", "b", "aa", 2, "bb"},
    {"abc", "x", "", paramErr, "abc"},
    {"abc", "x", "0123456789abcdef", paramErr, "abc"}, // longer than 15 characters
};

TEST_F(ReplaceTextTest, ReplacesEveryOccurrence) {
    for (const auto& c : kReplacements) {
        mBase = Make(c.base);
        mSubstitute = Make(c.substitute);
        EXPECT_EQ(ReplaceText(mBase, mSubstitute, PText(c.key).s), c.result) << c.base;
        EXPECT_EQ(Text(mBase), c.expected);
        TearDown();
        // The framework calls TearDown once more after the test, and stale pointers would then be
        // disposed twice.
        mBase = mSubstitute = nullptr;
    }
}

TEST_F(ReplaceTextTest, FailuresLeaveTheTextAlone) {
    mSubstitute = Make("x");
    EXPECT_EQ(ReplaceText(nullptr, mSubstitute, PText("^0").s), nilHandleErr);

    mBase = Make("^0");
    // A locked block may not move, so growing it from 2 bytes to 1,048,576 fails with memFullErr.
    // The text must still be "^0" afterwards, not half replaced.
    HLock(mBase);
    DisposeHandle(mSubstitute);
    mSubstitute = Make(std::string(1 << 20, 'y'));
    EXPECT_EQ(ReplaceText(mBase, mSubstitute, PText("^0").s), memFullErr);
    EXPECT_EQ(Text(mBase), "^0");
    HUnlock(mBase);
}

} // namespace
