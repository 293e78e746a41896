#include "GUI/FontCommands/SFontRegistry.h"

#include "Platform/Text/TextUtils.h"

#include <cstring>

SFontRegistry* SFontRegistry::sRegistry = nullptr;
const char SFontRegistry::sNullFontName[1] = {0};

namespace {

constexpr UInt16 kTrueTypeFontKind = 1024;

// The record's name as a length-byte string, as the Font menu holds it.
void MenuName(const PolyFont& font, Str255 name) {
    const size_t length = strnlen(font.fontName, sizeof font.fontName);
    name[0] = UInt8(length > 255 ? 255 : length);
    std::memcpy(name + 1, font.fontName, name[0]);
}

} // namespace

SFontRegistry::SFontRegistry(SInt16 fontMenuId) : mFontMenuId(fontMenuId) {
    sRegistry = this;
}

SFontRegistry::~SFontRegistry() {
    if (sRegistry == this) sRegistry = nullptr;
}

SFontRegistry* SFontRegistry::Registry() {
    return sRegistry;
}

HORef<SPolyFont> SFontRegistry::SetFontFM(UInt32 fontRef, ConstStr255Param name) {
    HORef<SPolyFont> font = new SPolyFont;
    PolyFont& record = font->fPolyFont;
    record.fontRef = fontRef;
    record.sfntHandle = nullptr;
    record.opened = 0;
    record.registered = 1;
    record.resourceFont = 0;
    record.spare = 0;
    if (name != nullptr) {
        const size_t length =
            name[0] < sizeof record.fontName ? name[0] : sizeof record.fontName - 1;
        std::memcpy(record.fontName, name + 1, length);
        record.fontName[length] = 0;
    }
    return font;
}

HORef<SPolyFont> SFontRegistry::FontRefFromName(ConstStr255Param name) const {
    if (name == nullptr) return nullptr;
    for (const HORef<SPolyFont>& font : mFontTable) {
        Str255 itemName;
        MenuName(font->fPolyFont, itemName);
        if (RelString(name, itemName, false, false) == 0) return font;
    }
    return nullptr;
}

void SFontRegistry::SetDefaultFont(const HORef<SPolyFont>& font) {
    mDefaultFont = font;
}

const char* SFontRegistry::GetDefaultFontName(UInt16&) const {
    PolyFont* font = mDefaultFont != nullptr ? &mDefaultFont->fPolyFont : nullptr;
    return font != nullptr ? font->fontName : sNullFontName;
}

PolyFont* SFontRegistry::FindFont(UInt16& kind, UInt16& missing, const char* name) const {
    missing = 0;
    if (name == nullptr || name[0] == 0) return nullptr;
    PolyFont* found = nullptr;
    for (const HORef<SPolyFont>& font : mFontTable) {
        if (std::strncmp(font->fPolyFont.fontName, name, sizeof font->fPolyFont.fontName) == 0) {
            found = &font->fPolyFont;
            break;
        }
    }
    if (found == nullptr && mDefaultFont != nullptr) found = &mDefaultFont->fPolyFont;
    kind = kTrueTypeFontKind;
    if (found == nullptr) missing = 1;
    return found;
}
