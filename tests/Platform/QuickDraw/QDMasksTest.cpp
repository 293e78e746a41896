/*
 * Checks CalcMask on small bitmaps written as text. Bits packs rows of characters into two-byte
 * rows, CalcMask fills a second buffer from them, and Art turns that buffer back into text, so a
 * failure prints as a picture. The parameterized cases settle which white pixels count as
 * enclosed. The plain tests after them work on raw bytes and cover row strides and the counts for
 * which the mask must stay untouched.
 */
#include "Platform/QuickDraw/QDMasks.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pictures of 16 pixels a row, '#' black, '.' white, as one-word rows; and back.
std::vector<UInt8> Bits(const std::vector<std::string>& rows) {
    // Zero bits are white, so only '#' needs writing, and a row shorter than 16 characters is
    // white to its right. Pixel x is bit 0x80 >> (x % 8) of byte x / 8: x = 10 sets 0x20 in the
    // row's second byte.
    std::vector<UInt8> bits(rows.size() * 2, 0);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size() && x < 16; ++x)
            if (rows[y][x] == '#') bits[y * 2 + x / 8] |= UInt8(0x80 >> (x % 8));
    return bits;
}

// Reads two bytes from the start of each row and skips the rest of a longer one, so rowBytes must
// be at least 2 for rows not to run into each other.
std::vector<std::string> Art(const std::vector<UInt8>& bits, size_t rowBytes, size_t height) {
    std::vector<std::string> rows;
    for (size_t y = 0; y < height; ++y) {
        std::string row;
        for (size_t x = 0; x < 16; ++x)
            row += (bits[y * rowBytes + x / 8] & (0x80 >> (x % 8))) != 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct MaskCase {
    const char* name;
    std::vector<std::string> source;
    std::vector<std::string> mask;
};

class MaskOf : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskOf, FillsWhatTheBlackPixelsEnclose) {
    const MaskCase& c = GetParam();
    const std::vector<UInt8> source = Bits(c.source);
    // Starts from mixed bits, so that a byte CalcMask failed to write shows in the picture as
    // "#.#..#.#" and cannot pass for white.
    std::vector<UInt8> mask(source.size(), 0xA5);
    // Both strides are 2 bytes, and the last argument counts 16-bit words: one word covers the 16
    // pixels of a row.
    CalcMask(source.data(), mask.data(), 2, 2, SInt16(c.source.size()), 1);
    EXPECT_EQ(Art(mask, 2, c.source.size()), c.mask);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MaskOf,
    ::testing::Values(
        MaskCase{"AllWhite",
                 {"................", "................"},
                 {"................", "................"}},
        MaskCase{"Ring",
                 {"................", "..#####.........", "..#...#.........", "..#...#.........",
                  "..#####.........", "................"},
                 {"................", "..#####.........", "..#####.........", "..#####.........",
                  "..#####.........", "................"}},
        MaskCase{"OpenRing",
                 {"................", "..#####.........", "..#.............", "..#...#.........",
                  "..#####.........", "................"},
                 {"................", "..#####.........", "..#.............", "..#...#.........",
                  "..#####.........", "................"}},
        // White pixels meet only across their sides: a ring closed by a diagonal step holds.
        MaskCase{"DiagonalCorner",
                 {"................", "...###..........", "..#...#.........", "..#...#.........",
                  "...###..........", "................"},
                 {"................", "...###..........", "..#####.........", "..#####.........",
                  "...###..........", "................"}},
        // A frame along the picture's own edge encloses everything inside it.
        MaskCase{"FrameOnTheEdge",
                 {"################", "#..............#", "################"},
                 {"################", "################", "################"}},
        MaskCase{"RingInARing",
                 {"#########.......", "#.......#.......", "#.#####.#.......", "#.#...#.#.......",
                  "#.#####.#.......", "#.......#.......", "#########......."},
                 {"#########.......", "#########.......", "#########.......", "#########.......",
                  "#########.......", "#########.......", "#########......."}}),
    DescribedCaseName());

TEST(MaskRows, ReadsAndWritesRowsTheirOwnLengthApart) {
    // One-word rows in four-byte source rows (their padding black) and three-byte mask rows
    // (their padding kept).
    const std::vector<UInt8> source = {0x00, 0x00, 0xFF, 0xFF, 0x70, 0x00, 0xFF, 0xFF,
                                       0x50, 0x01, 0xFF, 0xFF, 0x70, 0x00, 0xFF, 0xFF};
    std::vector<UInt8> mask(3 * 4, 0xEE);
    CalcMask(source.data(), mask.data(), 4, 3, 4, 1);
    // The source is a ring in columns 1 to 3 of rows 1 to 3. Only its hole, bit 0x20 of row 2,
    // gets filled, turning 0x50 into 0x70; the lone black pixel 0x01 at that row's right end stays
    // as it is.
    const std::vector<UInt8> expected = {0x00, 0x00, 0xEE, 0x70, 0x00, 0xEE,
                                         0x70, 0x01, 0xEE, 0x70, 0x00, 0xEE};
    EXPECT_EQ(mask, expected);
}

TEST(MaskRows, LeavesTheMaskAloneForCountsOrRowsThatHoldNothing) {
    // All black, so a row processed by mistake would put 0xFF over the 0x11 filler.
    const std::vector<UInt8> source(8, 0xFF);
    struct Counts {
        SInt16 srcRow, dstRow, height, words;
    };
    // No rows, no words, a negative height, then a source stride and a mask stride of one byte,
    // too short for the two bytes of a single word.
    for (const Counts c : {Counts{2, 2, 0, 1}, Counts{2, 2, 4, 0}, Counts{2, 2, -1, 1},
                           Counts{1, 2, 4, 1}, Counts{2, 1, 4, 1}}) {
        std::vector<UInt8> mask(8, 0x11);
        CalcMask(source.data(), mask.data(), c.srcRow, c.dstRow, c.height, c.words);
        EXPECT_EQ(mask, std::vector<UInt8>(8, 0x11))
            << c.srcRow << " " << c.dstRow << " " << c.height << " " << c.words;
    }
}

} // namespace
