// The Font Manager's calls, and the text engine it gives QuickDraw.

#include "Platform/Fonts/Fonts.h"

#include "Platform/Fonts/FontCatalog.h"
#include "Platform/Fonts/PortText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class Engine final : public QDTextEngine {
public:
    void DrawText(const char* text, SInt16 count) override { ::DrawText(text, 0, count); }
    void FontName(SInt16 family, unsigned char* name) override { GetFontName(family, name); }
    SInt16 FamilyNumber(const unsigned char* name) override {
        SInt16 family = 0;
        GetFNum(name, &family);
        return family;
    }
};

Engine sEngine;
FMGeneration sGeneration = 1;

// The font of a reference: the family in the high 16 bits, the style in the low.
FontFace* FaceOf(FMFont font) {
    const auto family = SInt16(font >> 16);
    if (!FontCatalog::Shared().IsFamily(family)) return nullptr;
    return FontCatalog::Shared().Face(family, Style(font & (bold | italic)));
}

OSStatus CopyOut(const UInt8* data, size_t size, ByteOffset offset, ByteCount bufferSize,
                 void* buffer, ByteCount* actualSize) {
    if (offset > size) return kFMFontTableAccessErr;
    const size_t left = size - offset;
    if (buffer == nullptr) {
        if (actualSize != nullptr) *actualSize = ByteCount(left);
        return noErr;
    }
    const size_t copied = std::min<size_t>(left, bufferSize);
    std::memcpy(buffer, data + offset, copied);
    if (actualSize != nullptr) *actualSize = ByteCount(copied);
    return noErr;
}

} // namespace

void InitFonts() {
    if (QDGetTextEngine() != &sEngine) QDInstallTextEngine(&sEngine);
}

void FMUseFontFolder(const char* utf8Path) {
    if (utf8Path == nullptr) return;
    FontCatalog::Shared().UseFontFolder(utf8Path);
    ++sGeneration;
}

FMGeneration FMGetGeneration() {
    return sGeneration;
}

void GetFNum(ConstStr255Param name, SInt16* familyID) {
    *familyID = FontCatalog::Shared().FamilyNumber(
        std::string(reinterpret_cast<const char*>(name + 1), name[0]));
}

void GetFontName(SInt16 familyID, Str255 name) {
    std::string text;
    name[0] = 0;
    if (!FontCatalog::Shared().FamilyName(familyID, &text)) return;
    name[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(name + 1, text.data(), name[0]);
}

OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily family, FMFontStyle style, FMFont* font,
                                         FMFontStyle* intrinsicStyle) {
    if (!FontCatalog::Shared().IsFamily(family)) return kFMInvalidFontFamilyErr;
    const Style wanted = Style(style & (bold | italic));
    FontFace* face = FontCatalog::Shared().Face(family, wanted);
    if (face == nullptr) return kFMInvalidFontErr;
    if (font != nullptr) *font = (FMFont(UInt16(family)) << 16) | wanted;
    if (intrinsicStyle != nullptr)
        *intrinsicStyle =
            FMFontStyle((face->IsBold() ? bold : 0) | (face->IsItalic() ? italic : 0));
    return noErr;
}

OSStatus FMGetFontTableDirectory(FMFont font, ByteOffset offset, ByteCount bufferSize, void* buffer,
                                 ByteCount* actualSize) {
    FontFace* face = FaceOf(font);
    if (face == nullptr) return kFMInvalidFontErr;
    return CopyOut(face->File().Directory(), face->File().DirectorySize(), offset, bufferSize,
                   buffer, actualSize);
}

OSStatus FMGetFontTable(FMFont font, FourCharCode tag, ByteOffset offset, ByteCount bufferSize,
                        void* buffer, ByteCount* actualSize) {
    FontFace* face = FaceOf(font);
    if (face == nullptr) return kFMInvalidFontErr;
    size_t size = 0;
    const UInt8* data = face->File().TableData(tag, &size);
    if (data == nullptr) return kFMFontTableAccessErr;
    return CopyOut(data, size, offset, bufferSize, buffer, actualSize);
}
