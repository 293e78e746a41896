#pragma once
// A font's tables as the glue reads them, and what both routes (a font resource held in memory
// and the Font Manager's fonts) work out from them: the glyph of a character, a name string, a
// glyph's place in 'glyf', its metrics. Every offset and count taken from the font is checked
// against the table it points into, so nothing here reads past a table.

#include "TrueTypeGlue/PolyFont.h"

struct SfntTable {
    const UInt8* data = nullptr;
    UInt32 length = 0;

    bool Present() const { return data != nullptr; }
};

// The tables glyphs, metrics and names are read from. A table too short for its fixed fields
// ('head', 'hhea', 'maxp') counts as missing.
struct SfntTables {
    SfntTable head, hhea, hmtx, maxp, loca, glyf, cmap, name;
};

// The table directory of a font held in memory: the number of its entries that lie inside the
// bytes, and the entry of a tag (false when there is none).
UInt32 SfntEntryCount(const UInt8* font, UInt32 size);
bool SfntFindEntry(const UInt8* font, UInt32 size, FourCharCode tag, FontTableInfo* info);
// The tag of the entry at index; 0 past the entries.
FourCharCode SfntEntryTag(const UInt8* font, UInt32 size, UInt32 index);
// The table of the tag, when its entry lies inside the bytes; an absent table otherwise.
SfntTable SfntTableIn(const UInt8* font, UInt32 size, FourCharCode tag);

// The tags of the set's tables, in the order of its fields.
inline constexpr FourCharCode kSfntTableTags[8] = {FourCC("head"), FourCC("hhea"), FourCC("hmtx"),
                                                   FourCC("maxp"), FourCC("loca"), FourCC("glyf"),
                                                   FourCC("cmap"), FourCC("name")};

// Builds the set from a lookup of one table by tag.
template <class Lookup> SfntTables SfntCollectTables(Lookup&& lookup);
SfntTable SfntUsableTable(FourCharCode tag, SfntTable table);

// The glyph of a Mac Roman character code (0 the missing glyph); kSfntTableMissing without
// 'cmap', kSfntNoRomanMap without a platform 1, encoding 0 subtable, kSfntUnknownFormat when
// that subtable is not of format 0 or 6 or does not fit in the table.
SInt32 SfntCharacterGlyph(const SfntTable& cmap, UInt16 code);

// The bytes of the first Mac Roman English name record with the id; kSfntTableMissing without
// 'name', kSfntNoNameRecord without such a record (one whose string lies outside the table does
// not count).
SInt32 SfntNameString(const SfntTable& name, UInt16 nameID, SfntTable* string);
// The same as a length-byte string cut to 255 bytes; made empty when no record matches, left
// alone without a table.
SInt32 SfntNamePascalString(const SfntTable& name, UInt16 nameID, Str255 string);

// The glyph's bytes in 'glyf'. False without 'loca', 'glyf' or 'head', for an index below 0 or
// not below the glyph count of 'maxp', or when its 'loca' entries decrease, lie past the end of
// 'loca' or point past the end of 'glyf'.
bool SfntGlyphData(const SfntTables& tables, SInt32 glyph, SfntTable* data);

// The number of long metrics of 'hmtx', 0 when 'hhea' or 'hmtx' is missing or 'hmtx' is too short
// for them (so that the glyph metrics cannot be had).
UInt32 SfntLongMetricCount(const SfntTables& tables);
// The glyph's advance (from its long metric, or the last one past them) and its left side
// bearing; hasBearing is false when 'hmtx' lacks the glyph's bearing. Needs a long metric count.
void SfntHorizontalMetrics(const SfntTables& tables, UInt32 longMetrics, SInt32 glyph,
                           UInt16* advance, SInt16* bearing, bool* hasBearing);

// The metrics of a character's glyph: kSfntTableMissing when 'head', 'hmtx' or 'hhea' cannot
// be used, kSfntGlyphNotLocated when the glyph's data cannot be had.
SInt32 SfntGlyphMetrics(const SfntTables& tables, UInt16 code, GlyphMetrics* metrics);
// kSfntTableMissing without 'head' or 'hhea'.
SInt32 SfntGlobalMetrics(const SfntTables& tables, GlobalGlyphMetrics* metrics);

template <class Lookup> SfntTables SfntCollectTables(Lookup&& lookup) {
    SfntTables t;
    SfntTable* fields[] = {&t.head, &t.hhea, &t.hmtx, &t.maxp, &t.loca, &t.glyf, &t.cmap, &t.name};
    for (int i = 0; i < 8; ++i)
        *fields[i] = SfntUsableTable(kSfntTableTags[i], lookup(kSfntTableTags[i]));
    return t;
}
