#include "Drawlib/v_color.h"

#include "Drawlib/d_colorset.h"
#include "Drawlib/v_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Canned(SInt16 classIndex, UInt16 number) {
    UInt8 colors[kColorListSize] = {};
    LoadColorset(colors, UInt16(classIndex), number, nullptr, kNoCustomColorset);
    return std::string(reinterpret_cast<char*>(colors), kColorListSize);
}

std::string Defaults(SInt16 objectClass, UInt8 flag, UInt16* word) {
    UInt8 colors[kColorListSize] = {};
    VextypeSetDefaultColor(colors, word, objectClass, nullptr, 0, nullptr, flag);
    return std::string(reinterpret_cast<char*>(colors), kColorListSize);
}

TEST(DefaultColors, OfEachObjectClassWithoutGraphicData) {
    UInt16 word = 0x1234;
    EXPECT_EQ(Defaults(0, 0, &word), Canned(0, 40));
    EXPECT_EQ(Defaults(2, 1, &word), Canned(0, 16));
    EXPECT_EQ(Defaults(2, 0, &word), Canned(0, 80));
    EXPECT_EQ(Defaults(1, 1, &word), Canned(0, 24));
    EXPECT_EQ(Defaults(1, 0, &word), Canned(0, 112));
    EXPECT_EQ(Defaults(3, 0, &word), Canned(41, 24));
    EXPECT_EQ(theResult, 13); // the graphic's data could not be read
    EXPECT_EQ(word, 0x1234);  // and the colouring word is not handed out
}

TEST(ColorClasses, OfEffectsAndGraphics) {
    UInt16 classIndex = 0;
    EXPECT_EQ(VextypeGetClass(&classIndex, 0x7006, 0, nullptr, 0), 0);
    EXPECT_EQ(classIndex, 10);
    VextypeGetClass(&classIndex, 0x7006, 3, nullptr, 230);
    EXPECT_EQ(classIndex, UInt16(-9));
    VextypeGetClass(&classIndex, 0x9000, 1, nullptr, 0);
    EXPECT_EQ(classIndex, 0xFFFF);
    EXPECT_EQ(VextypeSizeColorset(0), ColorsetSurfaceCount(0));
}

TEST(ColorSets, IdentifyAndLoad) {
    UInt8 colors[kColorListSize] = {};
    VextypeLoadColorset(colors, 0, 40, nullptr, kNoCustomColorset);
    UInt8 custom[kColorListSize] = {};
    SInt16 customClass = kNoCustomColorset;
    EXPECT_EQ(VextypeIdentifyColorset(colors, SInt16(0x8000), custom, &customClass), -1);
    EXPECT_GE(VextypeIdentifyColorset(colors, 0, custom, &customClass), 8);
}

TEST(OutputColors, ScreenOrPrinterByOutputType) {
    for (VexoutType type : {0, 5, 8, 9})
        EXPECT_EQ(VextypeCOLORREF(40, type), VexcolorScreenRGB(40));
    for (VexoutType type : {6, 7, 10})
        EXPECT_EQ(VextypeCOLORREF(40, type), VexcolorPrinterRGB(40));
}

} // namespace
