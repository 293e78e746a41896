/*
 * Checks the one-bit bitmap: how wide its rows are, that it starts cleared, and how SetMask fills
 * it from another map. The mask tests write and read bits straight through the record's base
 * address, so they depend on the row widths that the first tests establish.
 */
#include "GUI/MacVantrel/MBitMap.h"

#include "Platform/Core/MacErrors.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

TEST(MBitMap, RowBytesAreWholeWordsOfTheWidth) {
    struct Case {
        SInt16 left, right, rowBytes;
    };
    // Widths round up to 16 bits: 17 pixels need two words, 4 bytes. Empty or reversed bounds give
    // 0.
    for (const Case c : {Case{0, 16, 2}, Case{0, 17, 4}, Case{5, 6, 2}, Case{-8, 24, 4},
                         Case{0, 0, 0}, Case{10, 3, 0}})
        EXPECT_EQ(MBitMap::CalcRowBytes(Rect{0, c.left, 1, c.right}), c.rowBytes)
            << c.left << ".." << c.right;
}

TEST(MBitMap, StartsClearedWithItsBoundsAndRowBytes) {
    MBitMap bits(Rect{2, 3, 7, 20});
    const MonoBitMap& record = bits;
    EXPECT_EQ(record.rowBytes, 4);
    EXPECT_EQ(record.bounds.bottom, 7);
    ASSERT_NE(record.baseAddr, nullptr);
    EXPECT_TRUE(
        std::all_of(record.baseAddr, record.baseAddr + 4 * 5, [](char b) { return b == 0; }));
}

TEST(MBitMap, MaskOfARingHasItsHoleFilled) {
    // A 20 by 6 ring: rows of two words.
    const Rect bounds{0, 0, 6, 20};
    MBitMap ring(bounds);
    const char* art[] = {"....................", ".########...........", ".#......#...........",
                         ".#......#.......#...", ".########...........", "...................."};
    // The leftmost pixel is a byte's high bit: x = 9 is 0x40 in byte 1 of its row.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x)
            if (art[y][x] == '#') ring.Bits().baseAddr[y * 4 + x / 8] |= char(0x80 >> (x % 8));
    MBitMap mask(bounds);
    mask.SetMask(ring);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x) {
            // The lone pixel must stay single; only the enclosed hole is filled.
            const bool inside = (y >= 1 && y <= 4 && x >= 1 && x <= 8) || (y == 3 && x == 16);
            const bool set = (mask.Bits().baseAddr[y * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
            EXPECT_EQ(set, inside) << x << "," << y;
        }
}

TEST(MBitMap, RefusesAMaskItCannotHold) {
    MBitMap source(Rect{0, 0, 8, 40});
    MBitMap narrow(Rect{0, 0, 8, 16});
    MBitMap shorter(Rect{0, 0, 4, 40});
    EXPECT_THROWS_CODE(narrow.SetMask(source), paramErr);
    EXPECT_THROWS_CODE(shorter.SetMask(source), paramErr);
    // The copied record still claims 40 pixels across, but 2 bytes hold only 16.
    MonoBitMap cut = source;
    cut.rowBytes = 2;
    MBitMap wide(Rect{0, 0, 8, 40});
    EXPECT_THROWS_CODE(wide.SetMask(cut), paramErr);
}

} // namespace
