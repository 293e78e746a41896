/*
 * Checks the registry's records and lookups without font files or a menu. The registries start
 * with an empty table, which the tests fill with records made by SetFontFM. Two kinds of lookup
 * are set against each other: FontRefFromName compares loosely and gives null on a miss, while
 * FindFont wants the exact bytes and falls back on the default font.
 */
#include "GUI/FontCommands/SFontRegistry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

HORef<SPolyFont> Font(UInt32 ref, const char* name) {
    Str255 menuName;
    menuName[0] = UInt8(std::strlen(name));
    std::memcpy(menuName + 1, name, menuName[0]);
    return SFontRegistry::SetFontFM(ref, menuName);
}

// The buffer is shared by all calls, so a name holds only until the next one; use one in an
// expression at a time.
ConstStr255Param Name(const char* name) {
    static Str255 buffer;
    buffer[0] = UInt8(std::strlen(name));
    std::memcpy(buffer + 1, name, buffer[0]);
    return buffer;
}

TEST(FontRegistry, IsTheOneRegistryWhileItLives) {
    EXPECT_EQ(SFontRegistry::Registry(), nullptr);
    {
        SFontRegistry registry(144, SFontRegistry::kEmptyTable);
        EXPECT_EQ(SFontRegistry::Registry(), &registry);
    }
    EXPECT_EQ(SFontRegistry::Registry(), nullptr);
}

TEST(FontRegistry, RecordsOfFontManagerFonts) {
    HORef<SPolyFont> font = Font(0x1234, "DejaVu Sans");
    EXPECT_EQ(font->fPolyFont.fontRef, 0x1234u);
    EXPECT_STREQ(font->fPolyFont.fontName, "DejaVu Sans");
    EXPECT_EQ(font->fPolyFont.opened, 0);
    EXPECT_EQ(font->fPolyFont.registered, 1);
    EXPECT_EQ(font->fPolyFont.resourceFont, 0);
    EXPECT_EQ(font->fPolyFont.sfntHandle, nullptr);
    EXPECT_STREQ(SFontRegistry::SetFontFM(1, nullptr)->fPolyFont.fontName, "");
}

TEST(FontRegistry, FindsAFontByNameAsTheMenuComparesThem) {
    SFontRegistry registry(144, SFontRegistry::kEmptyTable);
    HORef<SPolyFont> cafe = Font(1, "Caf\x8E Script"); // Mac Roman e acute
    HORef<SPolyFont> serif = Font(2, "Liberation Serif");
    // The table is set directly, so nothing is loaded or sorted.
    registry.GetFontTable() = {cafe, serif};
    EXPECT_EQ(registry.FontRefFromName(Name("Liberation Serif")), serif);
    EXPECT_EQ(registry.FontRefFromName(Name("LIBERATION serif")), serif);
    EXPECT_EQ(registry.FontRefFromName(Name("Cafe Script")), cafe);
    // The start of a name is not enough; the whole has to match.
    EXPECT_EQ(registry.FontRefFromName(Name("Liberation")), nullptr);
    EXPECT_EQ(registry.FontRefFromName(nullptr), nullptr);
    registry.SetDefaultFont(serif);
    EXPECT_EQ(registry.GetDefaultFont(), serif);
}

TEST(FontRegistry, FindFontTakesTheExactNameOrTheDefault) {
    SFontRegistry registry(144, SFontRegistry::kEmptyTable);
    HORef<SPolyFont> sans = Font(1, "DejaVu Sans");
    HORef<SPolyFont> serif = Font(2, "Liberation Serif");
    registry.GetFontTable() = {sans, serif};
    // Odd starting values make it visible whether a call wrote to them or left them alone.
    UInt16 kind = 7;
    UInt16 missing = 9;
    EXPECT_EQ(registry.FindFont(kind, missing, "Liberation Serif"), &serif->fPolyFont);
    EXPECT_EQ(kind, 1024);
    EXPECT_EQ(missing, 0);

    // Without a default an unlisted name (compared byte for byte) is missing.
    kind = 7;
    EXPECT_EQ(registry.FindFont(kind, missing, "liberation serif"), nullptr);
    // The kind is set even when the font isn't found; it is the missing flag that tells.
    EXPECT_EQ(kind, 1024);
    EXPECT_EQ(missing, 1);
    UInt16 untouched = 7;
    EXPECT_STREQ(registry.GetDefaultFontName(untouched), "");
    EXPECT_EQ(untouched, 7);

    registry.SetDefaultFont(sans);
    // With a default set, an unlisted name gets that font and doesn't count as missing.
    EXPECT_EQ(registry.FindFont(kind, missing, "Nowhere Gothic"), &sans->fPolyFont);
    EXPECT_EQ(missing, 0);
    EXPECT_STREQ(registry.GetDefaultFontName(untouched), "DejaVu Sans");

    // No name at all: nothing, not missing, and the kind is left alone.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        kind = 7;
        missing = 9;
        EXPECT_EQ(registry.FindFont(kind, missing, name), nullptr);
        EXPECT_EQ(kind, 7);
        EXPECT_EQ(missing, 0);
    }
}

} // namespace
