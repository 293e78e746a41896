#include "GUI/GraphicsTable/MStringUtil.h"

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
    const Case cases[] = {{"", ""}, {"Field 1", "Field 1"}, {long300, long300.substr(0, 255)}};
    for (const Case& row : cases) {
        unsigned char buffer[256] = {};
        EXPECT_EQ(MStringUtil::Convert(row.text, buffer), buffer);
        EXPECT_EQ(buffer[0], row.kept.size());
        std::string back = "stale";
        EXPECT_EQ(&MStringUtil::Convert(buffer, back), &back);
        EXPECT_EQ(back, row.kept);
    }
}

} // namespace
