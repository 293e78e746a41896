/*
 * Builds text traits records byte by byte, decodes them with TextTraitsFromBytes and checks the
 * fields that come out. Input that is cut short is refused, and the record then shows system font
 * 0 at size 12. The last test applies a decoded record to an offscreen port and reads the port's
 * settings back.
 */
#include "Platform/Framework/Panes/UTextTraits.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record's bytes: size 10, bold, centred, mode 1, red, font 3, then the name.
std::string Record(SInt16 fontNumber, const std::string& name) {
    // Numbers are 16 bits, high byte first, so 0, 10 is size 10. These 14 bytes, the font number's
    // two and the name's length byte make 17 before the name.
    std::string bytes = {0, 10, 0, 1, 0, 1, 0, 1, char(0xFF), char(0xFF), 0, 0, 0, 0};
    bytes += char(fontNumber >> 8);
    bytes += char(fontNumber & 0xFF);
    bytes += char(name.size());
    return bytes + name;
}

TEST(TextTraits, ReadsARecord) {
    const std::string bytes = Record(3, "Sans");
    TextTraitsRecord record;
    ASSERT_TRUE(UTextTraits::TextTraitsFromBytes(bytes.data(), SInt32(bytes.size()), record));
    EXPECT_EQ(record.size, 10);
    EXPECT_EQ(record.style, bold);
    EXPECT_EQ(record.justification, teCenter);
    EXPECT_EQ(record.color.red, 0xFFFF);
    EXPECT_EQ(record.fontNumber, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.fontName + 1), record.fontName[0]),
              "Sans");
}

TEST(TextTraits, RefusesShortRecordsAndKeepsTheSystemFont) {
    const std::string whole = Record(3, "Sans");
    // The cuts leave nothing, end inside the colour, stop just before the name's length byte, and
    // drop the last letter of the name.
    for (size_t cut : {size_t(0), size_t(10), size_t(16), whole.size() - 1}) {
        TextTraitsRecord record;
        EXPECT_FALSE(UTextTraits::TextTraitsFromBytes(whole.data(), SInt32(cut), record)) << cut;
        EXPECT_EQ(record.fontNumber, 0) << cut;
        EXPECT_EQ(record.size, 12) << cut;
    }
    // A named font that is not installed is the system font; a missing resource too.
    const std::string named = Record(kFontNumberUnknown, "No Such Family Anywhere");
    TextTraitsRecord record;
    ASSERT_TRUE(UTextTraits::TextTraitsFromBytes(named.data(), SInt32(named.size()), record));
    EXPECT_EQ(record.fontNumber, 0);
    EXPECT_EQ(UTextTraits::LoadTextTraits(30000).size, 12);
}

TEST(TextTraits, SetThePortsText) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, 10, 10};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    // The world must be the current port first, because SetPortTextTraits is given only the
    // record.
    SetGWorld(world, nullptr);
    const std::string bytes = Record(3, "");
    TextTraitsRecord record;
    ASSERT_TRUE(UTextTraits::TextTraitsFromBytes(bytes.data(), SInt32(bytes.size()), record));
    EXPECT_EQ(UTextTraits::SetPortTextTraits(record), teCenter);
    EXPECT_EQ(GetPortTextSize(world), 10);
    EXPECT_EQ(GetPortTextFace(world), bold);
    EXPECT_EQ(GetPortTextFont(world), 3);
    RGBColor fore;
    GetForeColor(&fore);
    EXPECT_EQ(fore.red, 0xFFFF);
    EXPECT_EQ(fore.green, 0);
    DisposeGWorld(world);
}

} // namespace
