/*
 * Converts text to length-byte strings and back, and builds a format popup's item record, both up
 * to the longest string that one length byte can describe.
 */
#include "GUI/GraphicsTable/MStringUtil.h"
#include "GUI/GraphicsTable/MNavMenuItemSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MStringUtil, ConvertsBothWaysCuttingTo255Characters) {
    struct Case {
        std::string text;
        std::string kept;
    };
    std::string long300;
    for (int i = 0; i < 300; ++i)
        long300 += char('a' + i % 26);
    // The 300-character text exceeds what a length byte can count, so only its first 255
    // characters may come back; the empty text must give length 0.
    const Case cases[] = {{"", ""}, {"Field 1", "Field 1"}, {long300, long300.substr(0, 255)}};
    for (const Case& row : cases) {
        unsigned char buffer[256] = {};
        EXPECT_EQ(MStringUtil::Convert(row.text, buffer), buffer);
        EXPECT_EQ(buffer[0], row.kept.size());
        // Starting with text in the string shows that it is replaced and not appended to, even by
        // an empty result.
        std::string back = "stale";
        EXPECT_EQ(&MStringUtil::Convert(buffer, back), &back);
        EXPECT_EQ(back, row.kept);
    }
}

// A format popup's item is the four arguments, the name as a length-byte string of any length
// the record holds.
TEST(MNavMenuItemSpec, HoldsItsArgumentsAndTheName) {
    unsigned char name[256] = {255};
    for (int i = 1; i <= 255; ++i)
        name[i] = UInt8('A' + i % 26);
    for (const unsigned char* given : {static_cast<const unsigned char*>(name),
                                       reinterpret_cast<const unsigned char*>("\x03PNG")}) {
        const MNavMenuItemSpec item(FourCC("BMrk"), FourCC("PNGf"), given, 2);
        EXPECT_EQ(item.version, 2);
        EXPECT_EQ(item.menuCreator, FourCC("BMrk"));
        EXPECT_EQ(item.menuType, FourCC("PNGf"));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(item.menuItemName), given[0] + 1u),
                  std::string(reinterpret_cast<const char*>(given), given[0] + 1u));
    }
}

} // namespace
