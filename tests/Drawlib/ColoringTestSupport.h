#pragma once
// Helpers for the colouring tests: a fixture with the application's resource file open and
// its palette installed, and the palette as its readable source spells it.

#include "Drawlib/d_coloring.h"
#include "DrawlibTestSupport.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Resources/ResourceFork.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The library at start with the application's resources open; the palette is installed.
class ColoringTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        ASSERT_EQ(SetVexPaletteAsDefault(), 0);
    }
    void TearDown() override {
        ResetDrawlibState();
        InstallColorCodeMaps(nullptr);
        MacResources::CloseAll();
    }
};

// The bytes of the hex items of the one resource in a readable source file, read without the
// resource compiler: every $"..." outside comments, in order.
inline std::vector<UInt8> HexItemsOfSource(const std::string& path) {
    std::ifstream in(path);
    std::vector<UInt8> bytes;
    std::string line;
    while (std::getline(in, line)) {
        const size_t item = line.find("$\"");
        if (item == std::string::npos || line.find('#') < item) continue;
        const size_t end = line.find('"', item + 2);
        std::string digits;
        for (char ch : line.substr(item + 2, end - item - 2))
            if (std::isxdigit(UInt8(ch))) digits += ch;
        for (size_t i = 0; i + 1 < digits.size(); i += 2)
            bytes.push_back(UInt8(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The palette's colours as resources/palette.r gives them.
inline std::vector<RGBColor> SourcePaletteColors() {
    const std::vector<UInt8> bytes = HexItemsOfSource(BM_RESOURCE_SOURCE_DIR "/palette.r");
    std::vector<RGBColor> colors;
    for (size_t at = 16; at + 16 <= bytes.size(); at += 16) {
        auto be16 = [&](size_t i) { return UInt16((bytes[at + i] << 8) | bytes[at + i + 1]); };
        colors.push_back({be16(0), be16(2), be16(4)});
    }
    return colors;
}

inline std::ostream& operator<<(std::ostream& os, const RGBColor& c) {
    return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
