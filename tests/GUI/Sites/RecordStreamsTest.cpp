/*
 * Pins the exact bytes that the name and handle stream operators write, then feeds good and
 * damaged bytes back through the readers. A name record is a count byte followed by twice that
 * many payload bytes, while a handle block is a four-byte little-endian length followed by its
 * data. The write helpers turn text into record bytes, which the tests compare with literal
 * sequences or reuse as input. Reader tests often start from junk values, so a result that was
 * never stored shows up.
 */
#include "GUI/Sites/HandleStream.h"
#include "GUI/Sites/QLName.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace {

// Appending one value at a time keeps embedded zeros, which building from a C string would cut
// off.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

std::string WriteName(const char* text) {
    // The text and its NUL must fit in these 64 bytes, as strcpy does not check.
    char buffer[64] = {};
    std::strcpy(buffer, text);
    unsigned char count = 0;
    std::ostringstream out;
    // The count goes in as 0 yet the record starts with the right number, so the writer derives it
    // from the text.
    out << QLName(count, buffer, sizeof buffer);
    return out.str();
}

std::string WriteGraphicName(const std::string& name, const std::string& file) {
    char buffer[512] = {};
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    // The file name sits directly after the name's NUL, the layout in which the reader also
    // returns the pair.
    std::memcpy(buffer + name.size() + 1, file.c_str(), file.size() + 1);
    unsigned char count = 0;
    std::ostringstream out;
    out << QLGraphicName(count, buffer, sizeof buffer);
    return out.str();
}

TEST(QLName, WritesPaddedUnits) {
    EXPECT_EQ(WriteName("abc"), Bytes({0x02, 'a', 'b', 'c', 0}));
    // The NUL counts towards the payload: "ab" takes 3 bytes, is padded to 4 and so has a count of
    // 2.
    EXPECT_EQ(WriteName("ab"), Bytes({0x02, 'a', 'b', 0, 0}));
    EXPECT_EQ(WriteName(""), Bytes({0x01, 0, 0}));
}

TEST(QLName, ReadsBackAndKeepsStreamInStep) {
    std::istringstream in(WriteName("abc") + WriteName("xy"));
    char first[8] = "junk";
    char second[3] = "zz"; // too small for "xy" and its padding
    unsigned char count1 = 0, count2 = 0;
    in >> QLName(count1, first, sizeof first) >> QLName(count2, second, sizeof second);
    EXPECT_STREQ(first, "abc");
    EXPECT_EQ(count1, 2);
    EXPECT_STREQ(second, "") << "a payload larger than the buffer leaves the name empty";
    unsigned char next = 0;
    EXPECT_FALSE(in >> next) << "the oversized payload was skipped, not left in the stream";
}

TEST(QLName, UnterminatedPayloadStaysInsideBuffer) {
    std::istringstream in(Bytes({0x02, 'a', 'b', 'c', 'd'}));
    char buffer[4];
    unsigned char count = 0;
    in >> QLName(count, buffer, sizeof buffer);
    // All four payload bytes are letters, so the last place in the buffer has to go to the
    // terminator.
    EXPECT_EQ(std::strlen(buffer), 3u);
}

TEST(QLName, OverlongTextKeepsCountConsistent) {
    char buffer[700];
    // With its NUL this text needs 350 units, more than a count byte can express; the count
    // written must still match the payload that follows.
    std::memset(buffer, 'x', 699);
    buffer[699] = 0;
    unsigned char count = 0;
    std::ostringstream out;
    out << QLName(count, buffer, sizeof buffer);
    const std::string bytes = out.str();
    // The cast matters where char is signed, since a count above 127 would otherwise turn
    // negative.
    EXPECT_EQ(bytes.size(), 1 + 2 * std::size_t(static_cast<unsigned char>(bytes[0])));
}

// The longest text a record holds, 509 characters and the NUL in 255 units, comes back whole.
TEST(QLName, TheLongestTextRoundTrips) {
    for (bool graphic : {false, true}) {
        char buffer[512] = {};
        std::memset(buffer, 'y', 509);
        unsigned char count = 0;
        std::ostringstream out;
        if (graphic)
            out << QLGraphicName(count, buffer, sizeof buffer);
        else
            out << QLName(count, buffer, sizeof buffer);
        ASSERT_EQ(out.str().size(), 511u) << graphic;
        EXPECT_EQ(static_cast<unsigned char>(out.str()[0]), 255) << graphic;
        char back[512];
        std::istringstream in(out.str());
        if (graphic)
            in >> QLGraphicName(count, back, sizeof back);
        else
            in >> QLName(count, back, sizeof back);
        EXPECT_EQ(std::string(back), std::string(509, 'y')) << graphic;
    }
}

TEST(QLGraphicName, WritesNameAndFile) {
    // After the name's NUL come a 1, the file's length 3 and its letters; zeros fill the payload
    // to 10 bytes, hence the count of 5.
    EXPECT_EQ(WriteGraphicName("ab", "xyz"), Bytes({0x05, 'a', 'b', 0, 1, 3, 'x', 'y', 'z', 0, 0}));
    EXPECT_EQ(WriteGraphicName("ab", ""), Bytes({0x02, 'a', 'b', 0, 0}));
    // Without a name the file is dropped too, leaving only a zero count.
    EXPECT_EQ(WriteGraphicName("", "xyz"), Bytes({0x00}));
}

TEST(QLGraphicName, ReadsNameAndFile) {
    struct Case {
        std::string bytes, name, file;
    } cases[] = {
        {Bytes({0x05, 'a', 'b', 0, 1, 3, 'x', 'y', 'z', 0, 0}), "ab", "xyz"},
        {Bytes({0x02, 'a', 'b', 0, 0}), "ab", ""},
        {Bytes({0x00}), "", ""},
        // A file length past the payload is cut to what the payload holds.
        {Bytes({0x03, 'a', 0, 1, 200, 'q', 0}), "a", "q"},
    };
    for (const Case& c : cases) {
        char buffer[512];
        // The filler exposes a missing terminator: even when the file is empty, a second NUL must
        // follow the name's.
        std::memset(buffer, 'J', sizeof buffer);
        unsigned char count = 0;
        std::istringstream in(c.bytes);
        in >> QLGraphicName(count, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.name);
        EXPECT_EQ(std::string(buffer + std::strlen(buffer) + 1), c.file);
    }
}

TEST(HandleStream, WritesAndReadsBlocks) {
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand("hello", &h, 5), 0);
    std::ostringstream out;
    // Four length bytes plus five data bytes make 9.
    EXPECT_EQ(WriteHandle(out, h), 9);
    out << static_cast<Handle>(nullptr);
    // A null handle is written as length -1 with no data, which keeps it distinct from an empty
    // block of length 0.
    EXPECT_EQ(out.str(), Bytes({5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(HGetState(h), 0) << "the handle's state is put back after writing";
    DisposeHandle(h);

    std::istringstream in(out.str() + Bytes({0, 0, 0, 0}));
    // The bogus pointer in b is never dereferenced; it proves that reading length -1 stores null.
    Handle a = nullptr, b = reinterpret_cast<Handle>(1), c = nullptr;
    EXPECT_EQ(ReadHandle(in, a), 9);
    EXPECT_EQ(ReadHandle(in, b), 4);
    EXPECT_EQ(ReadHandle(in, c), 4);
    ASSERT_NE(a, nullptr);
    // The size is passed because the block holds five letters and no NUL.
    EXPECT_EQ(std::string(*a, GetHandleSize(a)), "hello");
    EXPECT_EQ(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(GetHandleSize(c), 0);
    DisposeHandle(a);
    DisposeHandle(c);
}

TEST(HandleStream, DamagedCountsFailWithoutAllocating) {
    // The lengths are -2, 2147483647 with one byte behind it, and 3 with one byte behind it. Each
    // must fail the stream and replace the bogus handle with null.
    for (const std::string& bytes :
         {Bytes({0xFE, 0xFF, 0xFF, 0xFF}), Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
          Bytes({3, 0, 0, 0, 'a'})}) {
        std::istringstream in(bytes);
        Handle h = reinterpret_cast<Handle>(1);
        ReadHandle(in, h);
        EXPECT_EQ(h, nullptr);
        EXPECT_TRUE(in.fail());
    }
}

TEST(HandleStream, FullMemoryThrows) {
    std::istringstream in(Bytes({4, 0, 0, 0, 'a', 'b', 'c', 'd'}));
    // Capping the heap at what is already in use leaves no room for the four-byte block.
    MacMemory::SetHeapLimit(MacMemory::HeapBytesInUse());
    Handle h = nullptr;
    EXPECT_THROW(ReadHandle(in, h), LException);
    // The limit outlives this test, so it is lifted here; EXPECT_THROW lets execution continue to
    // this line even when its check fails.
    MacMemory::SetHeapLimit(-1);
    EXPECT_EQ(h, nullptr);
}

} // namespace
