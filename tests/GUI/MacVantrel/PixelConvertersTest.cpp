/*
 * Runs the pixel import converters over small byte arrays and compares the whole result with
 * expected bytes. Small adapter functions give the converters one common shape, bytes in and bytes
 * out, so that a single table of cases can drive them. The converters take bare pointers and
 * counts, so the adapters work out the counts, size the output and trim what comes back. The
 * lookup table nybble_pair_table is checked apart from these, against a formula.
 */
#include "GUI/MacVantrel/PixelConverters.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// The input is passed to convert by value, so an adapter may change it in place without spoiling
// the stored case.
struct ConverterCase {
    const char* name;
    std::function<Bytes(Bytes)> convert;
    Bytes input;
    Bytes expected;
};

class PixelConverters : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(PixelConverters, WriteTheExpectedBytes) {
    EXPECT_EQ(GetParam().convert(GetParam().input), GetParam().expected);
}

// The 16 bit mask is split high byte first, so the result does not depend on the host's byte
// order. Bytes 0x12 0x34 hold the nybbles 1 to 4, which set bits 1 to 4 and give 0x001E.
Bytes Mask(Bytes in) {
    const UInt16 mask = ImportColorsMask(in.data(), in.size());
    return {UInt8(mask >> 8), UInt8(mask)};
}

// Every byte maps to its own low half plus one.
Bytes BytesToNybbles(Bytes in) {
    UInt8 map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = UInt8((i + 1) & 0x0F);
    // The result overwrites the input. With 0x03 0x04 the mapped values 4 and 5 pack into 0x45,
    // the first byte in the high half.
    ImportBytesToNybbles(in.data(), in.size(), map);
    in.resize((in.size() + 1) / 2);
    return in;
}

Bytes PixelsToNybbles(Bytes in) {
    const size_t pixels = in.size() / 3;
    ImportPixelsToNybbles(in.data(), pixels);
    // Two pixels share a byte, so an odd count rounds up: three pixels leave two bytes.
    in.resize((pixels + 1) / 2);
    return in;
}

// Each third of the input is one plane. Pixel 0 takes the first byte of the planes in reverse
// order, so 1 to 6 gives 5, 3, 1 and then 6, 4, 2.
Bytes PlanesToRGB(Bytes in) {
    Bytes out(in.size());
    ImportPlanesToRGB(out.data(), in.data(), in.size() / 3);
    return out;
}

template <void (*F)(UInt8*, size_t)> Bytes InPlace(Bytes in) {
    F(in.data(), in.size() / 3);
    return in;
}

// The planes are given as plane count, bytes per plane, then the planes.
Bytes PlanesToNybbles(Bytes in) {
    const size_t planes = in[0];
    const size_t perPlane = in[1];
    // One plane byte covers eight pixels, and eight nybbles fill four bytes.
    Bytes out(4 * perPlane);
    ImportPlanesToNybbles(out.data(), in.data() + 2, planes, perPlane);
    return out;
}

Bytes PairsToNybbles(Bytes in) {
    const size_t count = in[0];
    // The count rounds up to an even number of output bytes, so a count of 3 needs 4 bytes and 2
    // input bytes.
    Bytes out(2 * ((count + 1) / 2));
    ImportPairsToNybbles(out.data(), in.data() + 1, count);
    return out;
}

Bytes AllNybblesThenMore() {
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// An odd last item leaves half a byte over, and the filler differs: bytes to nybbles expects 0
// there, pixels to nybbles expects F, as in 0xCF.
INSTANTIATE_TEST_SUITE_P(
    Import, PixelConverters,
    ::testing::Values(
        ConverterCase{"colors mask of two bytes", Mask, {0x12, 0x34}, {0x00, 0x1E}},
        ConverterCase{"colors mask of every nybble", Mask, AllNybblesThenMore(), {0xFF, 0xFF}},
        ConverterCase{"colors mask of nothing", Mask, {}, {0x00, 0x00}},
        ConverterCase{"bytes to nybbles even", BytesToNybbles, {0x01, 0x0E, 0x2F}, {0x2F, 0x00}},
        ConverterCase{"bytes to nybbles pairs", BytesToNybbles, {0x03, 0x04}, {0x45}},
        ConverterCase{
            "pixels to nybbles white and black", PixelsToNybbles, {255, 255, 255, 0, 0, 0}, {0x0F}},
        ConverterCase{"pixels to nybbles odd last pixel",
                      PixelsToNybbles,
                      {0, 0, 0, 255, 255, 255, 48, 48, 48},
                      {0xF0, 0xCF}},
        ConverterCase{"planes to rgb", PlanesToRGB, {1, 2, 3, 4, 5, 6}, {5, 3, 1, 6, 4, 2}},
        ConverterCase{
            "reverse rgb", InPlace<ImportReverseRGB>, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
        ConverterCase{
            "invert bgr", InPlace<ImportInvertBGR>, {0x00, 0x0F, 0xF0}, {0xFF, 0xF0, 0x0F}},
        ConverterCase{
            "lighten bgr", InPlace<ImportLightenBGR>, {0x00, 0xFF, 0x41}, {0x80, 0xFF, 0xA0}},
        ConverterCase{"average bgr truncates",
                      InPlace<ImportAverageBGR>,
                      {10, 20, 31, 0, 0, 2},
                      {20, 20, 20, 0, 0, 0}},
        ConverterCase{"planes to nybbles four planes",
                      PlanesToNybbles,
                      {4, 1, 0x80, 0x40, 0x20, 0x10},
                      {0x48, 0x12, 0x00, 0x00}},
        ConverterCase{"planes to nybbles missing planes read as zero",
                      PlanesToNybbles,
                      {1, 2, 0xFF, 0x01},
                      {0x88, 0x88, 0x88, 0x88, 0x00, 0x00, 0x00, 0x80}},
        ConverterCase{"planes to nybbles at most four planes",
                      PlanesToNybbles,
                      {6, 1, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF},
                      {0x00, 0x00, 0x00, 0x10}},
        ConverterCase{"pairs to nybbles", PairsToNybbles, {2, 0xE4}, {0x10, 0x32}},
        ConverterCase{"pairs to nybbles odd count",
                      PairsToNybbles,
                      {3, 0x1B, 0xFF},
                      {0x23, 0x01, 0x33, 0x33}}),
    DescribedCaseName());

// An index of 14 is binary 11 10, so its entry is 0x32.
TEST(NybblePairTable, HoldsTwoTwoBitPixelsAsFourBitOnes) {
    for (UInt8 v = 0; v < 16; ++v)
        EXPECT_EQ(nybble_pair_table[v], UInt8(((v >> 2) << 4) | (v & 3))) << int(v);
}

} // namespace
