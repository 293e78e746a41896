// The Font Manager's calls, and the text engine it gives QuickDraw.

#include "Platform/Fonts/Fonts.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Fonts/FontCatalog.h"
#include "Platform/Fonts/PortText.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Hands QuickDraw's text requests to the public calls, so text asked for through the engine takes
// the same path as a direct call. The leading :: is needed because the member DrawText hides the
// global one.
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
    // The cast back to SInt16 restores a negative family number: 0xFFFE0000 holds family -2.
    const auto family = SInt16(font >> 16);
    if (!FontCatalog::Shared().IsFamily(family)) return nullptr;
    return FontCatalog::Shared().Face(family, Style(font & (bold | italic)));
}

// Shared by both table calls. Of 100 bytes from offset 40, a null buffer reports 60; a 32-byte
// buffer receives 32 and reports 32. An offset equal to the size is accepted and gives 0 bytes;
// only one beyond it is an error.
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
    // Called before each measuring or drawing of text, so it must cost nothing when the engine is
    // already in place.
    if (QDGetTextEngine() != &sEngine) QDInstallTextEngine(&sEngine);
}

void FMUseFontFolder(const char* utf8Path) {
    if (utf8Path == nullptr) return;
    FontCatalog::Shared().UseFontFolder(utf8Path);
    // Raised after the catalog has changed, so a caller that sees the new number also sees the new
    // fonts.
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
    // Set first, so that an unknown family leaves an empty string.
    name[0] = 0;
    if (!FontCatalog::Shared().FamilyName(familyID, &text)) return;
    // The length byte of a Pascal string holds at most 255, so a longer name is cut there.
    name[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(name + 1, text.data(), name[0]);
}

// The reference keeps the style that was asked for, while intrinsicStyle tells what the chosen
// face has. If bold is asked for and the catalog gives a plain face, the reference says bold and
// intrinsicStyle is 0, which shows the caller the difference. The outputs are written only on
// success, and each may be null.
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

OSStatus FMGetFontFamilyInstanceFromFont(FMFont font, FMFontFamily* family, FMFontStyle* style) {
    // The face is looked up only to prove that the reference is valid; the answers come from its
    // bits.
    if (FaceOf(font) == nullptr) return kFMInvalidFontErr;
    if (family != nullptr) *family = FMFontFamily(font >> 16);
    if (style != nullptr) *style = FMFontStyle(font & (bold | italic));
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
    // A table of length 0 still has a pointer, so it passes here and is copied as 0 bytes.
    if (data == nullptr) return kFMFontTableAccessErr;
    return CopyOut(data, size, offset, bufferSize, buffer, actualSize);
}

namespace {
OSStatus gActivationFailure = noErr;
} // namespace

void FMSetActivationFailureForTesting(OSStatus result) {
    gActivationFailure = result;
}

OSStatus FMActivateFonts(const char* utf8FolderPath) {
    // Comes before the path is looked at, so the set result is returned for a bad path as well.
    if (gActivationFailure != noErr) return gActivationFailure;
    struct stat info {};
    if (utf8FolderPath == nullptr || ::stat(utf8FolderPath, &info) != 0 || !S_ISDIR(info.st_mode))
        return fnfErr;
    FMUseFontFolder(utf8FolderPath);
    return noErr;
}

namespace {

// The iterator's fonts and the next one's place, kept in its reserved words.
struct IteratorState {
    // Filled once at creation, so a font folder used later does not change a walk already begun.
    std::vector<FMFont> fonts;
    size_t next = 0;
};

// The state's address is copied as bytes, since an array of UInt32 need not be aligned for a
// pointer. The iterator must have been created or zeroed before; other contents would be taken for
// an address.
IteratorState* StateOf(const FMFontIterator* iterator) {
    IteratorState* state = nullptr;
    std::memcpy(&state, iterator->reserved, sizeof state);
    return state;
}

} // namespace

// Builds the whole list at once and leaves FMGetNextFont only to step through it. The state is on
// the heap and belongs to the iterator until FMDisposeFontIterator. The old reserved words are
// overwritten unread, so an iterator in use has to be disposed before it is created again.
OSStatus FMCreateFontIterator(const FMFilter* filter, void*, UInt32, FMFontIterator* iterator) {
    if (iterator == nullptr) return paramErr;
    auto* state = new IteratorState;
    // A filter with another selector does not restrict the list.
    const bool passes = filter == nullptr || filter->selector != kFMFontTechnologyFilterSelector ||
                        filter->fontTechnologyFilter == kFMTrueTypeFontTechnology;
    std::set<FontFace*> listed;
    for (SInt16 family : passes ? FontCatalog::Shared().FamilyNumbers() : std::vector<SInt16>{})
        for (Style style : {Style(normal), Style(bold), Style(italic), Style(bold | italic)}) {
            FontFace* face = FontCatalog::Shared().Face(family, style);
            // The insert must stay last. In a family with only an italic face, the plain request
            // may return that face and is turned down for its style; were it marked as listed by
            // then, the italic request would skip it as well.
            if (face == nullptr || face->IsBold() != ((style & bold) != 0) ||
                face->IsItalic() != ((style & italic) != 0) || !listed.insert(face).second)
                continue;
            state->fonts.push_back((FMFont(UInt16(family)) << 16) | FMFont(style));
        }
    std::memset(iterator->reserved, 0, sizeof iterator->reserved);
    std::memcpy(iterator->reserved, &state, sizeof state);
    return noErr;
}

OSStatus FMGetNextFont(FMFontIterator* iterator, FMFont* font) {
    IteratorState* state = iterator == nullptr ? nullptr : StateOf(iterator);
    if (state == nullptr) return paramErr;
    // The place is not moved here, so further calls keep giving the same answer.
    if (state->next >= state->fonts.size()) return kFMIterationCompleted;
    if (font != nullptr) *font = state->fonts[state->next];
    ++state->next;
    return noErr;
}

OSStatus FMDisposeFontIterator(FMFontIterator* iterator) {
    if (iterator == nullptr) return paramErr;
    delete StateOf(iterator);
    // With the words zeroed, FMGetNextFont returns paramErr and a second dispose deletes null.
    std::memset(iterator->reserved, 0, sizeof iterator->reserved);
    return noErr;
}

OSStatus FMGetFontFormat(FMFont font, FourCharCode* format) {
    if (FaceOf(font) == nullptr) return kFMInvalidFontErr;
    if (format != nullptr) *format = kFMTrueTypeFontTechnology;
    return noErr;
}
