/*
 * Decodes a text traits record from bytes and applies it to the current port. Loading starts from
 * a default record and replaces it only when decoding succeeds, so SetPortTextTraits by id has
 * usable values even when the resource is absent or too short.
 */
#include "Platform/Framework/Panes/UTextTraits.h"

#include "Platform/Fonts/Fonts.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

constexpr SInt32 kFixedPart = 16; // the fields before the font name

SInt16 Read16(const UInt8* p) {
    // The high byte comes first: 0x00 0x0C gives 12, and 0xFF 0xFF gives -1.
    return SInt16(UInt16(p[0] << 8 | p[1]));
}

} // namespace

bool UTextTraits::TextTraitsFromBytes(const void* data, SInt32 size, TextTraitsRecord& record) {
    if (data == nullptr || size < kFixedPart + 1) return false;
    const auto* p = static_cast<const UInt8*>(data);
    const SInt32 nameLength = p[kFixedPart];
    // The length byte must be readable before it is trusted, hence two checks: a six-letter name
    // needs 16 + 1 + 6 = 23 bytes.
    if (size < kFixedPart + 1 + nameLength) return false;
    // Filled apart from record, which is assigned only at the end.
    TextTraitsRecord read;
    read.size = Read16(p);
    read.style = Read16(p + 2);
    read.justification = Read16(p + 4);
    read.mode = Read16(p + 6);
    read.color = {UInt16(Read16(p + 8)), UInt16(Read16(p + 10)), UInt16(Read16(p + 12))};
    read.fontNumber = Read16(p + 14);
    // Copies the length byte too, at most 256 bytes, which just fills a Str255.
    std::memcpy(read.fontName, p + kFixedPart, size_t(nameLength) + 1);
    if (read.fontNumber == kFontNumberUnknown) {
        SInt16 family = systemFont;
        GetFNum(read.fontName, &family);
        read.fontNumber = family;
    }
    record = read;
    return true;
}

TextTraitsRecord UTextTraits::LoadTextTraits(SInt16 textTraitsID) {
    TextTraitsRecord record;
    if (textTraitsID == kSystemTextTraits) return record;
    Handle resource = GetResource(kTextTraitsType, textTraitsID);
    if (resource == nullptr) return record;
    // A false result needs no handling, since record then still holds its defaults.
    TextTraitsFromBytes(*resource, SInt32(GetHandleSize(resource)), record);
    return record;
}

SInt16 UTextTraits::SetPortTextTraits(const TextTraitsRecord& record) {
    TextFont(record.fontNumber);
    TextSize(record.size);
    TextFace(Style(record.style));
    TextMode(record.mode);
    RGBForeColor(&record.color);
    return record.justification;
}

SInt16 UTextTraits::SetPortTextTraits(SInt16 textTraitsID) {
    return SetPortTextTraits(LoadTextTraits(textTraitsID));
}
