/*
 * Checks Host2 and Host4, which move two-byte and four-byte fields, low byte first, between
 * variables and streams or memory buffers. Values are converted in both directions and compared
 * with explicit byte strings. The single-byte stream operators and the behaviour on short or
 * failed streams are covered too.
 */
#include "Toolbox/HostFields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Builds the string byte by byte, so zero bytes are kept and values above 127 can be written as
// plain ints.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST(HostFields, SixteenBitFieldsBothWays) {
    struct Case {
        std::string bytes;
        UInt16 unsignedValue;
        SInt16 signedValue;
    } cases[] = {
        {Bytes({0x01, 0x02}), 513, 513},
        {Bytes({0xFE, 0xFF}), 65534, -2},
        {Bytes({0x00, 0x80}), 0x8000, -32768},
    };
    // The low byte comes first: 01 02 gives 1 + 2 * 256 = 513. FE FF gives 65534 unsigned, and the
    // same bits read as signed give -2.
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        UInt16 u = 0;
        in >> Host2(u);
        EXPECT_EQ(u, c.unsignedValue);
        std::istringstream in2(c.bytes);
        SInt16 s = 0;
        in2 >> Host2(s);
        EXPECT_EQ(s, c.signedValue);
        std::ostringstream out;
        out << Host2(s);
        EXPECT_EQ(out.str(), c.bytes);
    }
}

TEST(HostFields, ThirtyTwoBitFieldsBothWays) {
    struct Case {
        SInt32 value;
        std::string bytes;
    } cases[] = {
        {1, Bytes({1, 0, 0, 0})},
        {-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {0x12345678, Bytes({0x78, 0x56, 0x34, 0x12})},
        {SInt32(0x80000000u), Bytes({0, 0, 0, 0x80})},
    };
    for (const Case& c : cases) {
        SInt32 v = c.value;
        std::ostringstream out;
        out << Host4(v);
        EXPECT_EQ(out.str(), c.bytes);
        std::istringstream in(c.bytes);
        // Reading into an unsigned variable shows that the signedness of the target does not
        // change the bits: -1 comes back as 0xFFFFFFFF.
        UInt32 back = 0;
        in >> Host4(back);
        EXPECT_EQ(SInt32(back), c.value);
    }
}

TEST(HostFields, BufferFieldsMoveThePointer) {
    const char buf[8] = {1, 0, 2, 0, 3, 0, 0, 0};
    const char* p = buf;
    UInt16 a = 0, b = 0;
    UInt32 c = 0;
    // Each field advances p by its own size, 2 + 2 + 4, which uses up the eight bytes.
    p >> Host2(a) >> Host2(b) >> Host4(c);
    EXPECT_EQ(p, buf + 8);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3u);

    char out[6];
    char* q = out;
    SInt16 minus = -2;
    SInt32 big = 0x01020304;
    // tobuf also moves the pointer, so the second field starts at out + 2 and q ends at out + 6.
    Host2(minus).tobuf(q);
    Host4(big).tobuf(q);
    EXPECT_EQ(q, out + 6);
    EXPECT_EQ(std::string(out, 6), Bytes({0xFE, 0xFF, 4, 3, 2, 1}));
}

TEST(HostFields, ShortStreamFailsAndChainsStop) {
    // Host2 takes two of the three bytes. Host4 then finds one byte where it needs four, so the
    // stream fails and the target keeps its old 77.
    std::istringstream in(Bytes({0x01, 0x02, 0x03}));
    UInt16 first = 0;
    UInt32 second = 77;
    in >> Host2(first) >> Host4(second);
    EXPECT_EQ(first, 513);
    EXPECT_TRUE(in.fail());
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(second, 77u);
}

TEST(HostFields, RawBytesAreNotFormatted) {
    // The standard extraction of a character skips white space; these bytes must arrive unskipped,
    // and '0' must stay 0x30 instead of becoming a number.
    std::istringstream in(Bytes({' ', '\t', '\n', '0', 0xFF}));
    unsigned char bytes[5] = {};
    for (unsigned char& b : bytes)
        in >> b;
    EXPECT_EQ(bytes[0], ' ');
    EXPECT_EQ(bytes[1], '\t');
    EXPECT_EQ(bytes[2], '\n');
    EXPECT_EQ(bytes[3], 0x30);
    EXPECT_EQ(bytes[4], 0xFF);
    unsigned char extra = 9;
    EXPECT_FALSE(in >> extra);
    EXPECT_EQ(extra, 9);

    std::ostringstream out;
    out << static_cast<unsigned char>(0x30) << static_cast<unsigned char>(0);
    EXPECT_EQ(out.str(), Bytes({0x30, 0}));
}

TEST(HostFields, FailedWriteLeavesStreamFailed) {
    std::ostringstream out;
    // fail() is also true for badbit, so this shows that writing a field does not clear an earlier
    // error.
    out.setstate(std::ios::badbit);
    UInt16 v = 1;
    out << Host2(v);
    EXPECT_TRUE(out.fail());
}

} // namespace
