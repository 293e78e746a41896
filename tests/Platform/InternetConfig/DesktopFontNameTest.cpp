// The desktop's font names as font records: the family, its style words and its size.

#include "Platform/InternetConfig/InternetConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DesktopFontName, GivesTheFamilyStyleAndSize) {
    struct Case {
        std::string name;
        bool found;
        std::string family; // Mac Roman
        SInt16 size;
        UInt8 face;
    };
    const Case cases[] = {
        {"Cantarell 11", true, "Cantarell", 11, 0},
        {"DejaVu Sans Bold Italic 10.5", true, "DejaVu Sans", 11, 3},
        {"Sans", true, "Sans", 0, 0},
        {"Caf\xC3\xA9 Oblique 9", true, "Caf\x8E", 9, 2},
        {"Sans 99999999", true, "Sans", 32767, 0},
        {"Bold 12", true, "Bold", 12, 0},
        {"", false, "", 0, 0},
        {"   ", false, "", 0, 0},
        // A NUL inside the family is kept with it.
        {std::string("A\0B 8", 5), true, std::string("A\0B", 3), 8, 0},
    };
    for (const Case& c : cases) {
        ICFontRecord record;
        EXPECT_EQ(ICFontFromDesktopName(c.name, record), c.found) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.font + 1), record.font[0]),
                  c.family)
            << c.name;
        EXPECT_EQ(record.size, c.size) << c.name;
        EXPECT_EQ(record.face, c.face) << c.name;
    }
    ICFontRecord record;
    EXPECT_TRUE(ICFontFromDesktopName(std::string(300, 'x') + " 12", record));
    EXPECT_EQ(record.font[0], 255);
}

} // namespace
