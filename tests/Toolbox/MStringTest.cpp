/*
 * Checks a string class that keeps a Pascal string in a buffer of fixed size. MString works on a
 * buffer it is given, and MStr brings its own. One byte goes to the count, so 16 bytes hold 15
 * characters, and no size holds more than 255. Text that does not fit throws OverflowErr: a failed
 * append keeps the old text, while a failed assignment or replacement leaves the string empty.
 * Loading from a string list cuts the text instead.
 */
#include "Toolbox/MString.h"

#include "Support/ThrowsCode.h"
#include "Toolbox/MStr.h"
#include "Toolbox/StringResources.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Text/TextTruncation.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using Str16 = MStr<unsigned char[16]>;
using Str256 = MStr<unsigned char[256]>;

std::string Text(const MString& s) {
    return std::string(reinterpret_cast<const char*>(s.Chars()), s.Length());
}

TEST(MString, StartsEmptyOverABufferWithText) {
    unsigned char buffer[8] = {3, 'a', 'b', 'c'};
    MString s(buffer, sizeof(buffer));
    EXPECT_EQ(s.Length(), 0u);
    // The constructor clears the count byte, so the text already in the buffer is dropped.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(s.AsPascalString(), buffer);
}

TEST(MString, RefusesUnusableBuffers) {
    unsigned char buffer[1];
    EXPECT_THROWS_CODE(MString(nullptr, 16), err_NilPointer);
    // Even an empty string needs one byte for its count.
    EXPECT_THROWS_CODE(MString(buffer, 0), paramErr);
}

TEST(MString, HoldsCapacityLessOneAndThrowsBeyond) {
    Str16 s;
    s = "123456789012345";
    EXPECT_EQ(s.Length(), 15u);
    EXPECT_THROW(s = "1234567890123456", MString::OverflowErr);
    EXPECT_EQ(s.Length(), 0u); // a failed assignment leaves it empty

    s = "abc";
    // Three characters and 13 more make 16, one too many.
    EXPECT_THROW(s += "defghijklmnop", MString::OverflowErr);
    EXPECT_EQ(Text(s), "abc"); // a failed append leaves it as it was

    Str256 big;
    big.Append(std::string(255, 'x').data(), 255);
    EXPECT_THROW(big += 'y', MString::OverflowErr);
    EXPECT_EQ(big.Length(), 255u);
}

TEST(MString, CapacityIsNeverMoreThanACountByteTells) {
    unsigned char buffer[1000];
    MString s(buffer, sizeof(buffer));
    std::string text(255, 'z');
    s += text.c_str();
    EXPECT_EQ(s.Length(), 255u);
    EXPECT_THROW(s += 'z', MString::OverflowErr);
    EXPECT_EQ(buffer[0], 255);
}

TEST(MString, AppendsNumbersAndCharacters) {
    // The lowest value has no positive counterpart in 32 bits, so simply negating it to get its
    // digits would overflow.
    Str16 s(INT32_MIN);
    EXPECT_EQ(Text(s), "-2147483648");
    EXPECT_EQ(s.Length(), 11u);
    EXPECT_EQ(s.AsLong(), INT32_MIN);

    Str16 t;
    t += 'x';
    t += (unsigned char)0xC9;
    t += SInt32(42);
    t += reinterpret_cast<const unsigned char*>("\2ab");
    // A null pointer adds nothing, whatever length is given.
    t.Append(nullptr, 5);
    // The literal is split because 4, 2, a and b are hex digits and would otherwise be read as
    // part of the \x escape.
    EXPECT_EQ(Text(t), "x\xC9"
                       "42ab");
    EXPECT_EQ(SInt32(Str16("-45")), -45);
    // Eight bytes leave room for 7 characters, and the number needs 11.
    EXPECT_THROW(MStr<unsigned char[8]>(INT32_MIN), MString::OverflowErr);
}

TEST(MString, IndexesWithinTheLength) {
    Str16 s("abc");
    EXPECT_EQ(s[2], 'c');
    s[0] = 'A';
    EXPECT_EQ(Text(s), "Abc");
    // The limit is the length, not the capacity: index 3 is inside the buffer but past the text.
    EXPECT_THROW(s[3], MString::RangeErr);
    const Str16& constant = s;
    EXPECT_EQ(constant[1], 'b');
    EXPECT_THROW(constant[3], MString::RangeErr);
    EXPECT_THROW(Str16()[0], MString::RangeErr);
}

TEST(MString, ComparesWithRelString) {
    Str16 upper("Hello"), lower("hello");
    EXPECT_FALSE(upper == lower);
    EXPECT_TRUE(upper != lower);
    // The first flag turns case sensitivity on and the second diacritics. With case ignored the
    // two are equal; with case counted, H sorts before h and the result is -1.
    EXPECT_EQ(upper.Compare(lower, 0, 1), 0);
    EXPECT_EQ(upper.Compare(lower, 1, 1), -1);
    EXPECT_TRUE(upper == Str256("Hello"));
    EXPECT_EQ(Str16("\x8E").Compare(Str16("e"), 1, 0), 0); // é and e without diacritics
}

TEST(MStr, CopiesHaveTheirOwnBuffer) {
    Str16 a("abc");
    Str16 b(a);
    // Would change a as well if the copy shared its buffer.
    b += "d";
    EXPECT_EQ(Text(a), "abc");
    EXPECT_EQ(Text(b), "abcd");
    a = b;
    b = "x";
    EXPECT_EQ(Text(a), "abcd");
    // Emptying the target before reading the source would lose the text here.
    a = a;
    EXPECT_EQ(Text(a), "abcd");

    Str256 big(a); // from another size
    EXPECT_EQ(Text(big), "abcd");
    big = std::string(20, 'q').c_str();
    EXPECT_THROW(a = big, MString::OverflowErr);
    EXPECT_EQ(a.Length(), 0u);
}

TEST(MStr, TruncatesInThePortFont) {
    Str256 s("Hello World");
    // The width allows 10 characters, so a single ellipsis replaces the space and the W in the
    // middle. At 200 the text fits and stays whole.
    EXPECT_EQ(s.Truncate(76, truncMiddle), truncated);
    EXPECT_EQ(Text(s), "Hello\xC9orld");
    EXPECT_EQ(s.Truncate(200, truncEnd), notTruncated);
}

struct Replacement {
    const char* text;
    const char* substitute;
    // A Pascal string with its count byte, unlike the other fields.
    const char* key;
    const char* expected;
};

// Only the given key is replaced, so ^1 stays in the first row. An empty substitute simply removes
// the key.
const Replacement kReplacements[] = {
    {"Label ^0 of ^1", "3", "\2^0", "Label 3 of ^1"},
    {"^0 + ^0", "12", "\2^0", "12 + 12"},
    {"no key", "12", "\2^0", "no key"},
    {"^0", "", "\2^0", ""},
};

TEST(MString, ReplacesEveryOccurrenceOfTheKey) {
    for (const auto& c : kReplacements) {
        Str16 s(c.text);
        Str16 substitute(c.substitute);
        s.Replace(substitute, reinterpret_cast<const unsigned char*>(c.key));
        EXPECT_EQ(Text(s), c.expected) << c.text;
    }
}

TEST(MString, ReplaceFailures) {
    Str16 s("^0^0");
    // Two keys of 2 characters become 8 each, and 16 exceeds the 15 that fit. The string ends up
    // empty and not half replaced.
    EXPECT_THROW(s.Replace(Str16("abcdefgh"), reinterpret_cast<const unsigned char*>("\2^0")),
                 MString::OverflowErr);
    EXPECT_EQ(s.Length(), 0u);

    Str16 t("abc");
    // An empty key has nothing to match and is refused before the text is touched.
    EXPECT_THROWS_CODE(t.Replace(Str16("x"), reinterpret_cast<const unsigned char*>("")), paramErr);
    EXPECT_EQ(Text(t), "abc");
}

class MStrListTest : public StringResourcesTest {};

TEST_F(MStrListTest, LoadsFromAStringList) {
    AddStringList(128, {"first", "a string longer than fifteen", ""});
    EXPECT_EQ(Text(Str16(128, 1)), "first");
    EXPECT_EQ(Text(Str16(128, 2)), "a string longer"); // cut to what fits
    EXPECT_EQ(Text(Str256(128, 2)), "a string longer than fifteen");
    EXPECT_EQ(Str16(128, 3).Length(), 0u);
    // An index past the end of the list, like the missing list 129 below, gives an empty string
    // and no exception.
    EXPECT_EQ(Str16(128, 4).Length(), 0u);
    EXPECT_EQ(Str16(129, 1).Length(), 0u);
}

} // namespace
