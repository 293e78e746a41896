// The half-kerning foundry codes: spaces, quotes, dashes and points.

#include "Drawlib/v_half_kerns.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(HalfKerns, ExactlyTheListedCodesHalfKern) {
    // Both ends of a pair are included, so equal ends name a single code.
    const std::pair<UInt16, UInt16> ranges[] = {{0, 0},     {2, 2},     {7, 7},     {10, 14},
                                                {26, 30},   {62, 64},   {94, 94},   {170, 179},
                                                {184, 190}, {193, 193}, {198, 200}, {205, 208},
                                                {211, 215}, {218, 218}, {250, 260}, {262, 263}};
    std::set<UInt16> expected;
    for (auto [first, last] : ranges)
        for (UInt16 c = first; c <= last; ++c)
            expected.insert(c);
    // Checks the table itself: the set swallows duplicates, so overlapping ranges would lower this
    // total. The range 10 to 14, for instance, adds five codes.
    ASSERT_EQ(expected.size(), 61u);
    // Runs past 263, the last listed code, so the gaps and the tail must answer 0 too.
    for (UInt16 code = 0; code < 300; ++code)
        EXPECT_EQ(FoundryCharacterHalfKerns(code), expected.count(code) ? 0x80 : 0) << code;
    EXPECT_EQ(FoundryCharacterHalfKerns(0xFFFF), 0);
}

} // namespace
