/*
 * Checks the converters between C strings, which end in a nul, and Pascal strings, which start
 * with a count byte. A null pointer converts to an empty string both ways.
 */
#include "Toolbox/MC2PStr.h"
#include "Toolbox/MP2CStr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(MP2CStr, CopiesTheCharactersWithANul) {
    const unsigned char empty[] = {0};
    MP2CStr none(empty);
    EXPECT_STREQ(static_cast<char*>(none), "");
    // The X lies past the count of 3 and must not be copied; the nul takes its place.
    const unsigned char text[] = {3, 'a', 'b', 'c', 'X'};
    const MP2CStr abc(text);
    EXPECT_STREQ(static_cast<const char*>(abc), "abc");
    EXPECT_STREQ(static_cast<char*>(MP2CStr(nullptr)), "");
}

TEST(MC2PStr, CopiesAtMost255Characters) {
    MC2PStr abc("abc");
    unsigned char* p = abc;
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(std::memcmp(p + 1, "abc", 3), 0);

    std::string longText(300, 'w');
    MC2PStr cut(longText.c_str());
    // A count byte can state no more than 255, so longer text is cut without an exception.
    EXPECT_EQ(static_cast<unsigned char*>(cut)[0], 255);
    EXPECT_EQ(static_cast<unsigned char*>(MC2PStr(""))[0], 0);
    EXPECT_EQ(static_cast<unsigned char*>(MC2PStr(nullptr))[0], 0);
}

} // namespace
