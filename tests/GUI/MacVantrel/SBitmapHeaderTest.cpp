/*
 * Checks the fixed 96 byte header that precedes bitmap data, and the test of whether the pixel
 * rows fit behind it. One sample set of fields is written, compared byte by byte at its offsets,
 * and read back. Further tests cover blocks too short to read, a name length beyond the field, and
 * bounds or depths for which no rows can fit.
 */
#include "GUI/MacVantrel/SBitmapHeader.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Negative numbers and values with four different bytes are used so that a lost sign or a swapped
// byte order shows up.
BitmapHeaderFields SampleFields() {
    BitmapHeaderFields fields{};
    fields.file.vRefNum = -2;
    fields.file.parID = 0x01020304;
    // The name is a length byte followed by its characters. The literal is split because a, b and
    // c are hex digits and would otherwise become part of the \x03 escape.
    std::memcpy(fields.file.name,
                "\x03"
                "abc",
                4);
    fields.sourceValue = 0xA1B2C3D4;
    fields.bounds = {10, 20, 110, 220};
    fields.depth = 32;
    fields.kind = 244;
    fields.secondWord = -3;
    return fields;
}

TEST(BitmapHeader, FieldsSitBigEndianAtTheirOffsets) {
    // Filling with 0xAA proves that the writer clears the gaps at offsets 70 and 86 and the byte
    // after the name, rather than leaving them as they were.
    std::vector<UInt8> bytes(BitmapHeader::kSize, 0xAA);
    WriteBitmapHeader(SampleFields(), bytes.data());
    const std::vector<std::pair<size_t, std::vector<UInt8>>> expected = {
        {0, {0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04, 0x03, 'a', 'b', 'c', 0x00}},
        {70, {0x00, 0x00, 0xA1, 0xB2, 0xC3, 0xD4, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x6E, 0x00, 0xDC}},
        {84, {0x00, 0x20, 0, 0, 0, 0, 0, 0, 0x00, 0xF4, 0xFF, 0xFD}},
    };
    for (const auto& [offset, field] : expected)
        EXPECT_EQ(std::vector<UInt8>(bytes.begin() + long(offset),
                                     bytes.begin() + long(offset + field.size())),
                  field)
            << "at " << offset;

    BitmapHeaderFields read{};
    ASSERT_TRUE(ReadBitmapHeader(bytes.data(), bytes.size(), read));
    const BitmapHeaderFields written = SampleFields();
    EXPECT_EQ(read.file.vRefNum, written.file.vRefNum);
    EXPECT_EQ(read.file.parID, written.file.parID);
    EXPECT_EQ(std::memcmp(read.file.name, written.file.name, 4), 0);
    EXPECT_EQ(read.sourceValue, written.sourceValue);
    EXPECT_EQ(read.bounds.bottom, 110);
    EXPECT_EQ(read.bounds.right, 220);
    EXPECT_EQ(read.depth, 32);
    EXPECT_EQ(read.kind, 244);
    EXPECT_EQ(read.secondWord, -3);
}

TEST(BitmapHeader, ABlockShorterThanAHeaderIsNotRead) {
    std::vector<UInt8> bytes(BitmapHeader::kSize);
    WriteBitmapHeader(SampleFields(), bytes.data());
    BitmapHeaderFields read{};
    // The value 7 is a marker: a refused read must leave it alone.
    read.kind = 7;
    EXPECT_FALSE(ReadBitmapHeader(bytes.data(), bytes.size() - 1, read));
    EXPECT_FALSE(ReadBitmapHeader(nullptr, 1000, read));
    EXPECT_EQ(read.kind, 7) << "fields untouched";
}

TEST(BitmapHeader, AnOverlongNameIsCutToSixtyThreeBytes) {
    std::vector<UInt8> bytes(BitmapHeader::kSize, 'x');
    // Offset 6 is the length byte of the name. The field ends at offset 70, which leaves 63 bytes
    // for characters.
    bytes[6] = 200;
    BitmapHeaderFields read{};
    ASSERT_TRUE(ReadBitmapHeader(bytes.data(), bytes.size(), read));
    EXPECT_EQ(read.file.name[0], 63);
}

struct FitCase {
    const char* name;
    Rect bounds;
    SInt16 depth;
    size_t size;
    bool fits;
};

class BitmapRows : public ::testing::TestWithParam<FitCase> {};

TEST_P(BitmapRows, FitOnlyWhenTheBlockHoldsThemAll) {
    BitmapHeaderFields fields{};
    fields.bounds = GetParam().bounds;
    fields.depth = GetParam().depth;
    EXPECT_EQ(BitmapRowsFit(fields, GetParam().size), GetParam().fits);
}

// Bounds are top, left, bottom, right, so {0, 0, 2, 3} at 32 bits needs 2 * 3 * 4 = 24 bytes after
// the header. The inverted bounds would multiply -10 by -10 to a plausible 100 if the signs were
// not checked. The widest bounds measure 65535 each way, too much for SInt16, and need 17179344900
// bytes, too much for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Header, BitmapRows,
    ::testing::Values(FitCase{"32 bit exact", {0, 0, 2, 3}, 32, 96 + 24, true},
                      FitCase{"32 bit one byte short", {0, 0, 2, 3}, 32, 96 + 23, false},
                      FitCase{"8 bit exact", {5, 5, 7, 8}, 8, 96 + 6, true},
                      FitCase{"any other depth is four bytes", {0, 0, 1, 1}, 16, 96 + 3, false},
                      FitCase{"empty bounds", {0, 0, 0, 5}, 32, 1000, false},
                      FitCase{"inverted bounds", {10, 10, 0, 0}, 8, 100000, false},
                      FitCase{"picture data", {0, 0, 1, 1}, -1, 1000, false},
                      FitCase{"widest bounds", {-32768, -32768, 32767, 32767}, 32, 1 << 20, false}),
    DescribedCaseName());

} // namespace
