/*
 * Holds the fixed colour and pattern data behind the drawing code and the colour dialogs. The
 * swatch map and the colour chart are computed at compile time from runs of palette indexes, so a
 * loop that ran off its array would stop the build. The CMYK table is a constant copied into three
 * lists, one constant and two that can be overwritten, while the two dialog tables are published
 * as references to their constants.
 */
#include "Drawlib/d_colortables.h"

#include <array>

namespace {

// Lists indexes 0 to 254 in order without 23, 27 and 31, and 255 - 3 = 252 entries fill the map
// exactly. Position and index agree up to 22; then the index runs ahead by 1, 2 and finally 3, so
// position 23 holds 24, position 26 holds 28, position 29 holds 32 and position 251 holds 254.
constexpr std::array<SInt32, kSwatchCount> MakeSwatchMap() {
    std::array<SInt32, kSwatchCount> map{};
    int n = 0;
    // Leaving out one more index would end the map with a stray 0, and leaving out one fewer would
    // write past its end.
    for (int index = 0; index < 255; ++index)
        if (index != 23 && index != 27 && index != 31) map[size_t(n++)] = index;
    return map;
}

// Row 1 the greys with the quarter greys of the fine ramp; rows 2 to 7 the hue rows of 18,
// each with one of the browns, olives, slates and roses; rows 8 to 11 the rows of 21, each
// with one of the four dark colours.
constexpr std::array<UInt8, kColorChartSize> MakeColorChart() {
    std::array<UInt8, kColorChartSize> chart{};
    // One running position fills the whole chart, so the order of the loops is the layout: column
    // c (from 0) of row r (from 1) lies at 22 * (r - 1) + c. The last column of row 8 is at 22 * 7
    // + 21 = 175 and holds 251.
    size_t n = 0;
    for (int index = 0; index <= 17; ++index)
        chart[n++] = UInt8(index);
    // These bring the 18 indexes above to a full row of 22. Three of them, 23, 27 and 31, are the
    // ones the swatch map leaves out, so the two tables do not offer the same indexes.
    for (int index : {21, 23, 27, 31})
        chart[n++] = UInt8(index);
    // The rows take consecutive runs of 18: row 2 holds 35 to 52 and row 7 holds 125 to 142, just
    // before the 143 that starts row 8.
    for (int row = 2; row <= 7; ++row) {
        for (int i = 0; i < 18; ++i)
            chart[n++] = UInt8(35 + 18 * (row - 2) + i);
        // Each base is two below the start of its run because row begins at 2: base 225 gives 227
        // in row 2 and 232 in row 7, and base 231 goes on from 233. Together the four columns
        // cover 227 to 250 without gap or repeat.
        for (int base : {225, 231, 237, 243})
            chart[n++] = UInt8(base + row);
    }
    // Runs of 21 go on from 143: row 8 holds 143 to 163 and row 11 holds 206 to 226, ending just
    // before the 227 used in row 2.
    for (int row = 8; row <= 11; ++row) {
        for (int i = 0; i < 21; ++i)
            chart[n++] = UInt8(143 + 21 * (row - 8) + i);
        chart[n++] = UInt8(251 + row - 8);
    }
    return chart;
}

constexpr std::array<SInt32, kSwatchCount> kSwatchMap = MakeSwatchMap();
constexpr std::array<UInt8, kColorChartSize> kColorChart = MakeColorChart();
// Checks the row arithmetic at build time: 11 rows of 22 end at position 241, so 254 must stand
// there with two untouched zero bytes after it. A row that gained or lost a column would move 254
// and break the build.
static_assert(kColorChart[241] == 254 && kColorChart[242] == 0 && kColorChart[243] == 0);

// The CMYK of the application's palette resource, entry k for colour k + 1.
// clang-format off
constexpr std::array<s_IntCMYK, VEX_COLOR_COUNT> kPrecomputedCMYK = {{
    {0, 0, 0, 0},     {0, 0, 0, 7},     {0, 0, 0, 13},    {0, 0, 0, 19},    // colours 1-4
    {0, 0, 0, 25},    {0, 0, 0, 32},    {0, 0, 0, 38},    {0, 0, 0, 44},    // colours 5-8
    {0, 0, 0, 50},    {0, 0, 0, 57},    {0, 0, 0, 63},    {0, 0, 0, 69},    // colours 9-12
    {0, 0, 0, 75},    {0, 0, 0, 82},    {0, 0, 0, 88},    {0, 0, 0, 94},    // colours 13-16
    {0, 0, 0, 100},   {0, 0, 0, 2},     {0, 0, 0, 4},     {0, 0, 0, 7},     // colours 17-20
    {0, 0, 0, 13},    {0, 0, 0, 19},    {0, 0, 0, 25},    {0, 0, 0, 32},    // colours 21-24
    {0, 0, 0, 38},    {0, 0, 0, 44},    {0, 0, 0, 50},    {0, 0, 0, 57},    // colours 25-28
    {0, 0, 0, 63},    {0, 0, 0, 69},    {0, 0, 0, 75},    {0, 0, 0, 82},    // colours 29-32
    {0, 0, 0, 88},    {0, 0, 0, 94},    {0, 25, 25, 0},   {0, 17, 25, 0},   // colours 33-36
    {0, 9, 25, 0},    {0, 0, 25, 0},    {9, 0, 25, 0},    {17, 0, 25, 0},   // colours 37-40
    {25, 0, 25, 0},   {25, 0, 17, 0},   {25, 0, 9, 0},    {25, 0, 0, 0},    // colours 41-44
    {25, 9, 0, 0},    {25, 17, 0, 0},   {25, 25, 0, 0},   {17, 25, 0, 0},   // colours 45-48
    {9, 25, 0, 0},    {0, 25, 0, 0},    {0, 25, 9, 0},    {0, 25, 17, 0},   // colours 49-52
    {0, 50, 50, 0},   {0, 34, 50, 0},   {0, 17, 50, 0},   {0, 0, 50, 0},    // colours 53-56
    {17, 0, 50, 0},   {34, 0, 50, 0},   {50, 0, 50, 0},   {50, 0, 34, 0},   // colours 57-60
    {50, 0, 17, 0},   {50, 0, 0, 0},    {50, 17, 0, 0},   {50, 34, 0, 0},   // colours 61-64
    {50, 50, 0, 0},   {34, 50, 0, 0},   {17, 50, 0, 0},   {0, 50, 0, 0},    // colours 65-68
    {0, 50, 17, 0},   {0, 50, 34, 0},   {0, 75, 75, 0},   {0, 50, 75, 0},   // colours 69-72
    {0, 25, 75, 0},   {0, 0, 75, 0},    {25, 0, 75, 0},   {50, 0, 75, 0},   // colours 73-76
    {75, 0, 75, 0},   {75, 0, 50, 0},   {75, 0, 25, 0},   {75, 0, 0, 0},    // colours 77-80
    {75, 25, 0, 0},   {75, 50, 0, 0},   {75, 75, 0, 0},   {50, 75, 0, 0},   // colours 81-84
    {25, 75, 0, 0},   {0, 75, 0, 0},    {0, 75, 25, 0},   {0, 75, 50, 0},   // colours 85-88
    {0, 100, 100, 0}, {0, 67, 100, 0},  {0, 34, 100, 0},  {0, 0, 100, 0},   // colours 89-92
    {34, 0, 100, 0},  {67, 0, 100, 0},  {100, 0, 100, 0}, {100, 0, 67, 0},  // colours 93-96
    {100, 0, 34, 0},  {100, 0, 0, 0},   {100, 34, 0, 0},  {100, 67, 0, 0},  // colours 97-100
    {100, 100, 0, 0}, {67, 100, 0, 0},  {34, 100, 0, 0},  {0, 100, 0, 0},   // colours 101-104
    {0, 100, 34, 0},  {0, 100, 67, 0},  {0, 75, 75, 25},  {0, 50, 75, 25},  // colours 105-108
    {0, 25, 75, 25},  {0, 0, 75, 25},   {25, 0, 75, 25},  {50, 0, 75, 25},  // colours 109-112
    {75, 0, 75, 25},  {75, 0, 50, 25},  {75, 0, 25, 25},  {75, 0, 0, 25},   // colours 113-116
    {75, 25, 0, 25},  {75, 50, 0, 25},  {75, 75, 0, 25},  {50, 75, 0, 25},  // colours 117-120
    {25, 75, 0, 25},  {0, 75, 0, 25},   {0, 75, 25, 25},  {0, 75, 50, 25},  // colours 121-124
    {0, 50, 50, 50},  {0, 34, 50, 50},  {0, 17, 50, 50},  {0, 0, 50, 50},   // colours 125-128
    {17, 0, 50, 50},  {34, 0, 50, 50},  {50, 0, 50, 50},  {50, 0, 34, 50},  // colours 129-132
    {50, 0, 17, 50},  {50, 0, 0, 50},   {50, 17, 0, 50},  {50, 34, 0, 50},  // colours 133-136
    {50, 50, 0, 50},  {34, 50, 0, 50},  {17, 50, 0, 50},  {0, 50, 0, 50},   // colours 137-140
    {0, 50, 17, 50},  {0, 50, 34, 50},  {0, 34, 34, 15},  {0, 25, 34, 15},  // colours 141-144
    {0, 15, 34, 15},  {0, 5, 34, 15},   {5, 0, 34, 15},   {15, 0, 34, 15},  // colours 145-148
    {25, 0, 34, 15},  {34, 0, 34, 15},  {34, 0, 25, 15},  {34, 0, 15, 15},  // colours 149-152
    {34, 0, 5, 15},   {34, 5, 0, 15},   {34, 15, 0, 15},  {34, 25, 0, 15},  // colours 153-156
    {34, 34, 0, 15},  {25, 34, 0, 15},  {15, 34, 0, 15},  {5, 34, 0, 15},   // colours 157-160
    {0, 34, 5, 15},   {0, 34, 15, 15},  {0, 34, 25, 15},  {0, 36, 36, 35},  // colours 161-164
    {0, 26, 36, 35},  {0, 16, 36, 35},  {0, 6, 36, 35},   {6, 0, 36, 35},   // colours 165-168
    {16, 0, 36, 35},  {26, 0, 36, 35},  {36, 0, 36, 35},  {36, 0, 26, 35},  // colours 169-172
    {36, 0, 16, 35},  {36, 0, 6, 35},   {36, 6, 0, 35},   {36, 16, 0, 35},  // colours 173-176
    {36, 26, 0, 35},  {36, 36, 0, 35},  {26, 36, 0, 35},  {16, 36, 0, 35},  // colours 177-180
    {6, 36, 0, 35},   {0, 36, 6, 35},   {0, 36, 16, 35},  {0, 36, 26, 35},  // colours 181-184
    {0, 32, 32, 55},  {0, 23, 32, 55},  {0, 14, 32, 55},  {0, 5, 32, 55},   // colours 185-188
    {5, 0, 32, 55},   {14, 0, 32, 55},  {23, 0, 32, 55},  {32, 0, 32, 55},  // colours 189-192
    {32, 0, 23, 55},  {32, 0, 14, 55},  {32, 0, 5, 55},   {32, 5, 0, 55},   // colours 193-196
    {32, 14, 0, 55},  {32, 23, 0, 55},  {32, 32, 0, 55},  {23, 32, 0, 55},  // colours 197-200
    {14, 32, 0, 55},  {5, 32, 0, 55},   {0, 32, 5, 55},   {0, 32, 14, 55},  // colours 201-204
    {0, 32, 23, 55},  {0, 24, 24, 70},  {0, 18, 24, 70},  {0, 11, 24, 70},  // colours 205-208
    {0, 4, 24, 70},   {4, 0, 24, 70},   {11, 0, 24, 70},  {18, 0, 24, 70},  // colours 209-212
    {24, 0, 24, 70},  {24, 0, 18, 70},  {24, 0, 11, 70},  {24, 0, 4, 70},   // colours 213-216
    {24, 4, 0, 70},   {24, 11, 0, 70},  {24, 18, 0, 70},  {24, 24, 0, 70},  // colours 217-220
    {18, 24, 0, 70},  {11, 24, 0, 70},  {4, 24, 0, 70},   {0, 24, 4, 70},   // colours 221-224
    {0, 24, 11, 70},  {0, 24, 18, 70},  {0, 12, 24, 5},   {0, 17, 34, 15},  // colours 225-228
    {0, 20, 40, 28},  {0, 20, 39, 40},  {0, 17, 34, 53},  {0, 14, 28, 65},  // colours 229-232
    {0, 0, 24, 5},    {0, 0, 34, 15},   {0, 0, 40, 28},   {0, 0, 39, 40},   // colours 233-236
    {0, 0, 34, 53},   {0, 0, 28, 65},   {15, 9, 0, 5},    {21, 12, 0, 15},  // colours 237-240
    {24, 14, 0, 28},  {24, 14, 0, 40},  {21, 12, 0, 53},  {17, 10, 0, 65},  // colours 241-244
    {0, 19, 15, 5},   {0, 28, 21, 15},  {0, 32, 24, 28},  {0, 32, 24, 40},  // colours 245-248
    {0, 28, 21, 53},  {0, 23, 17, 65},  {40, 40, 0, 60},  {0, 40, 30, 60},  // colours 249-252
    {30, 0, 20, 70},  {10, 30, 0, 70},  {0, 0, 0, 0},     {0, 0, 0, 0},     // 253-255, last
}};
// clang-format on

} // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this file.
const std::array<s_IntCMYK, VEX_COLOR_COUNT> kPaletteCMYK = kPrecomputedCMYK;
// Both lists are full copies, so overwriting one leaves the other and kPaletteCMYK as they were.
// An entry is found at the colour minus 1: colour 17 is entry 16, with 100 percent black. Colour 0
// therefore has no entry and must be handled before a lookup.
std::array<s_IntCMYK, VEX_COLOR_COUNT> myCMYKList = kPrecomputedCMYK;
std::array<s_IntCMYK, VEX_COLOR_COUNT> theCMYKList = kPrecomputedCMYK;

// Binding references to compile-time constants copies nothing and needs no run-time set-up, so
// other static initialisers can already read the tables through them.
const std::array<SInt32, kSwatchCount>& theSwatchMap = kSwatchMap;
const std::array<UInt8, kColorChartSize>& colorChartList = kColorChart;

// Codes 0 to 17: an ordered-dither ramp from white to black; 18 to 34: a second ramp of other
// textures.
const Pattern gradientPatterns[kGradientPatternCount] = {
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, // 0
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, // 1
    {{0x00, 0x02, 0x00, 0x08, 0x00, 0x20, 0x00, 0x80}}, // 2
    {{0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88}}, // 3
    {{0x02, 0x22, 0x08, 0x88, 0x20, 0x22, 0x80, 0x88}}, // 4
    {{0x22, 0x22, 0x88, 0x88, 0x22, 0x22, 0x88, 0x88}}, // 5
    {{0x22, 0x23, 0x88, 0x8C, 0x22, 0x32, 0x88, 0xC8}}, // 6
    {{0x22, 0x33, 0x88, 0xCC, 0x22, 0x33, 0x88, 0xCC}}, // 7
    {{0x23, 0x33, 0x8C, 0xCC, 0x32, 0x33, 0xC8, 0xCC}}, // 8
    {{0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC}}, // 9
    {{0xB3, 0x33, 0xCE, 0xCC, 0x3B, 0x33, 0xEC, 0xCC}}, // 10
    {{0xBB, 0x33, 0xEE, 0xCC, 0xBB, 0x33, 0xEE, 0xCC}}, // 11
    {{0xBB, 0xB3, 0xEE, 0xCE, 0xBB, 0x3B, 0xEE, 0xEC}}, // 12
    {{0xBB, 0xBB, 0xEE, 0xEE, 0xBB, 0xBB, 0xEE, 0xEE}}, // 13
    {{0xFB, 0xBB, 0xEF, 0xEE, 0xBF, 0xBB, 0xFE, 0xEE}}, // 14
    {{0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE}}, // 15
    {{0xFF, 0xFB, 0xFF, 0xEF, 0xFF, 0xBF, 0xFF, 0xFE}}, // 16
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, // 17
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00}}, // 18
    {{0x00, 0x02, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00}}, // 19
    {{0x00, 0x02, 0x00, 0x20, 0x00, 0x02, 0x00, 0x20}}, // 20
    {{0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88}}, // 21
    {{0x04, 0x22, 0x40, 0x88, 0x04, 0x22, 0x40, 0x88}}, // 22
    {{0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}}, // 23
    {{0x22, 0x8C, 0x22, 0xC8, 0x22, 0x8C, 0x22, 0xC8}}, // 24
    {{0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA}}, // 25
    {{0x54, 0xAA, 0x45, 0xAA, 0x54, 0xAA, 0x45, 0xAA}}, // 26
    {{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}}, // 27
    {{0x55, 0xBA, 0x55, 0xAB, 0x55, 0xBA, 0x55, 0xAB}}, // 28
    {{0xDD, 0xAA, 0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA}}, // 29
    {{0x9B, 0xEE, 0xB9, 0xEE, 0x9B, 0xEE, 0xB9, 0xEE}}, // 30
    {{0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE}}, // 31
    {{0xDF, 0xBB, 0xFD, 0xEE, 0xDF, 0xBB, 0xFD, 0xEE}}, // 32
    {{0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE}}, // 33
    {{0xFF, 0xEF, 0xFF, 0xFE, 0xFF, 0xEF, 0xFF, 0xFE}}, // 34
};

const Pattern sadPat = {{0x83, 0x29, 0x29, 0x01, 0x39, 0x45, 0x83, 0xFF}};
// The same eight bytes as the gradient pattern of code 17.
const Pattern blackPat = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
const RGBColor blackRGBColor = {0, 0, 0};
// Components are 16 bits wide, so full intensity is 0xFFFF, not 0xFF.
const RGBColor whiteRGBColor = {0xFFFF, 0xFFFF, 0xFFFF};
