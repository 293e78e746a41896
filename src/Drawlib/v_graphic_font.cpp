/*
 * Answers the foundry's commands from a font's raw bytes, decoding a record anew for each request
 * and keeping no state between them. Metrics, visibility and path building go through
 * GetVexFontCharacter, which turns a code into a checked record address; the helpers then read the
 * record's fields. A failed check travels back as kGraphicFontDamaged, and the answer is filled
 * only after the record has been found.
 */
#include "Drawlib/v_graphic_font.h"

#include "Drawlib/d_path.h"
#include "Platform/Core/BigEndian.h"

namespace {

constexpr UInt16 kGraphicFontMagic = 0x0900;
constexpr UInt32 kHeaderSize = 10;     // magic, three metrics, character count
constexpr UInt32 kCharacterHeader = 3; // width, bottom, top
constexpr UInt32 kPathCountSize = 2, kPackedVertexSize = 3;
// The codes of the space and of the lower-case p, whose bottom is the descent line.
constexpr UInt16 kSpaceCode = 0, kDescenderCode = 80;

enum : UInt32 { kWidthByte = 0, kBottomByte = 1, kTopByte = 2 };

// The length is tested before the magic is read. Ten bytes cover the whole header, so OpenFont and
// GetVexFontCharacter read the words at 2 to 8 without further tests.
bool IsGraphicFont(const GraphicFont& font) {
    return font.data != nullptr && font.size >= kHeaderSize &&
           ReadBE16(font.data) == kGraphicFontMagic;
}

// One of the character's three metric bytes times 256.
bool ReadMetric(const GraphicFont& font, UInt16 character, UInt32 which, UInt16* value) {
    UInt32 available = 0;
    const UInt8* record = GetVexFontCharacter(font, character, &available);
    if (record == nullptr) return false;
    *value = UInt16(record[which] << 8);
    return true;
}

UInt16 OpenFont(const GraphicFont& font, FoundryFontMetrics* metrics) {
    // Filled in a local copy, so the caller's metrics stay untouched when either character record
    // is damaged.
    FoundryFontMetrics m{};
    m.ascentLine = ReadBE16(font.data + 2);
    m.xHeightLine = ReadBE16(font.data + 4);
    m.baseLine = ReadBE16(font.data + 6);
    // In a font of 80 characters or fewer, code 80 falls back to code 0, so the descent line is
    // then the space's bottom byte.
    if (!ReadMetric(font, kDescenderCode, kBottomByte, &m.descentLine) ||
        !ReadMetric(font, kSpaceCode, kWidthByte, &m.spaceWidth))
        return kGraphicFontDamaged;
    m.spaceWidth = UInt16(m.spaceWidth + 1);
    m.hasCharMetrics = 1;
    m.hasCharMetricsLow = 0;
    *metrics = m;
    return 0;
}

UInt16 CharacterMetrics(const GraphicFont& font, UInt16 character, FoundryCharMetrics* metrics) {
    UInt32 available = 0;
    const UInt8* record = GetVexFontCharacter(font, character, &available);
    if (record == nullptr) return kGraphicFontDamaged;
    metrics->width = UInt16(record[kWidthByte] << 8);
    metrics->top = UInt16(record[kTopByte] << 8);
    metrics->bottom = UInt16(record[kBottomByte] << 8);
    return 0;
}

// The character's stored path (its big-endian vertex count, the vertices, the command bytes)
// and the font's bytes from it to the end.
struct CharacterPath {
    UInt16 count = 0;
    const UInt8* stored = nullptr;
    UInt32 size = 0;
};

// False unless the vertex count and the vertices lie within the font's bytes.
bool ReadPath(const GraphicFont& font, UInt16 character, CharacterPath* path) {
    UInt32 available = 0;
    const UInt8* record = GetVexFontCharacter(font, character, &available);
    // A record is only known to hold its three metric bytes, so the two count bytes need a test of
    // their own; without it the subtractions on size below could wrap.
    if (record == nullptr || available < kCharacterHeader + kPathCountSize) return false;
    path->stored = record + kCharacterHeader;
    path->size = available - kCharacterHeader;
    path->count = ReadBE16(path->stored);
    // A count of 20 needs 60 bytes after the count word. The command bytes are not covered here,
    // so size goes along to BuildStoredPathVexTo.
    return path->size - kPathCountSize >= kPackedVertexSize * path->count;
}

UInt16 BuildCharacter(const GraphicFont& font, UInt16 character, Outline* outline) {
    CharacterPath path;
    if (!ReadPath(font, character, &path)) return kGraphicFontDamaged;
    BuildPathStart(outline);
    ++outline->orientation;
    return BuildStoredPathVexTo(outline, path.stored, path.size);
}

} // namespace

const UInt8* GetVexFontCharacter(const GraphicFont& font, UInt16 character, UInt32* available) {
    if (!IsGraphicFont(font)) return nullptr;
    const UInt16 n = ReadBE16(font.data + 8);
    // With n = 2 the offsets take bytes 10 to 13, the unread word 14 and 15, and the records start
    // at 16.
    const UInt32 recordArea = kHeaderSize + 2u * n + 2;
    if (n == 0 || recordArea > font.size) return nullptr;
    if (character >= n) character = 0;
    const UInt32 offset = recordArea + ReadBE16(font.data + kHeaderSize + 2u * character);
    // Testing offset against size first keeps the unsigned difference from wrapping.
    if (offset > font.size || font.size - offset < kCharacterHeader) return nullptr;
    *available = font.size - offset;
    return font.data + offset;
}

UInt16 VexFoundryFunction(FoundryCommand command, void* answer, UInt8* fontRecord, UInt16 character,
                          UInt16, UInt16) {
    const auto* font = reinterpret_cast<const GraphicFont*>(fontRecord);
    if (font == nullptr || !IsGraphicFont(*font)) return kGraphicFontDamaged;
    switch (command) {
    case kFoundryOpen:
        return OpenFont(*font, static_cast<FoundryFontMetrics*>(answer));
    case kFoundryClose:
        return 0;
    case kFoundryMetrics:
        return CharacterMetrics(*font, character, static_cast<FoundryCharMetrics*>(answer));
    case kFoundryVisible: {
        CharacterPath path;
        if (!ReadPath(*font, character, &path)) return kGraphicFontDamaged;
        *static_cast<SInt32*>(answer) = path.count;
        return 0;
    }
    case kFoundryBuildPath:
    case kFoundryBuildPolylist:
        return BuildCharacter(*font, character, static_cast<Outline*>(answer));
    default:
        return kFoundryNotServed;
    }
}
