/*
 * Reads a TrueType font by narrowing byte ranges: the directory yields a table, and a table yields
 * a subtable, a name string or a glyph, each range checked against the one around it before its
 * bytes are read. The directory functions work on a whole font in memory, the others on tables
 * already gathered. Character metrics join the steps: 'cmap' gives the glyph index, 'loca' its
 * data, 'hmtx' its advance. The ranges returned point into the caller's bytes, so they live no
 * longer than those.
 */
#include "TrueTypeGlue/SfntTables.h"

#include "TrueTypeGlue/SfntRecords.h"

#include <algorithm>
#include <cstring>

namespace {

// Name records must match all three ids, character map subtables the first two alone.
constexpr UInt16 kMacintoshPlatform = 1;
constexpr UInt16 kRomanEncoding = 0;
constexpr UInt16 kEnglishLanguage = 0;
constexpr UInt32 kGlyphHeaderSize = 10; // numberOfContours and the box

// A subtable of the character map from its offset, when its fixed part lies inside the table.
SInt32 MapInSubtable(const SfntTable& cmap, UInt32 offset, UInt16 code) {
    // The offset is compared first, so that the subtraction cannot wrap; the format field may only
    // be read once the fixed part is known to fit.
    if (offset > cmap.length || cmap.length - offset < sfnt_mappingTable::kSize)
        return kSfntUnknownFormat;
    const UInt8* sub = cmap.data + offset;
    const UInt32 room = cmap.length - offset;
    switch (SfntRecordAt<sfnt_mappingTable>(sub)->GetFormat()) {
    case 0: // one byte a code, for codes 0 to 255
        if (room < 6 + 256) return kSfntUnknownFormat;
        return code <= 255 ? sub[6 + code] : 0;
    case 6: { // a trimmed range of 16-bit glyph ids
        if (room < 10) return kSfntUnknownFormat;
        const UInt16 first = ReadBE16(sub + 6);
        const UInt16 count = ReadBE16(sub + 8);
        if (room - 10 < 2 * UInt32(count)) return kSfntUnknownFormat;
        // The 16-bit difference makes one comparison serve both ends of the range. With first 32
        // and count 3, code 33 gives index 1, read at byte 12 of the subtable; code 10 wraps to
        // 65514, which is not below 3, and gives the missing glyph.
        const UInt16 index = UInt16(code - first);
        return index < count ? ReadBE16(sub + 10 + 2 * UInt32(index)) : 0;
    }
    default:
        return kSfntUnknownFormat;
    }
}

const sfnt_FontHeader* Head(const SfntTables& t) {
    return SfntRecordAt<sfnt_FontHeader>(t.head.data);
}

} // namespace

UInt32 SfntEntryCount(const UInt8* font, UInt32 size) {
    if (font == nullptr || size < sfnt_OffsetTable::kSize) return 0;
    const UInt32 stored = SfntRecordAt<sfnt_OffsetTable>(font)->GetNumOffsets();
    // The stored count is cut to the whole entries that fit: 50 bytes leave 38 after the offset
    // table, room for 2 entries whatever the font says.
    return std::min(stored, (size - sfnt_OffsetTable::kSize) / sfnt_DirectoryEntry::kSize);
}

FourCharCode SfntEntryTag(const UInt8* font, UInt32 size, UInt32 index) {
    if (index >= SfntEntryCount(font, size)) return 0;
    return SfntRecordAt<sfnt_OffsetTable>(font)->GetTable()[index].GetTableTag();
}

bool SfntFindEntry(const UInt8* font, UInt32 size, FourCharCode tag, FontTableInfo* info) {
    const UInt32 count = SfntEntryCount(font, size);
    const sfnt_DirectoryEntry* entry =
        count != 0 ? SfntRecordAt<sfnt_OffsetTable>(font)->GetTable() : nullptr;
    // With duplicate tags the first entry wins. The offset and length are passed on as stored, not
    // yet checked against the font's size.
    for (UInt32 i = 0; i < count; ++i, ++entry) {
        if (entry->GetTableTag() != tag) continue;
        *info = {entry->GetOffset(), entry->GetLength(), entry->GetChecksum()};
        return true;
    }
    return false;
}

SfntTable SfntTableIn(const UInt8* font, UInt32 size, FourCharCode tag) {
    FontTableInfo info;
    if (!SfntFindEntry(font, size, tag, &info)) return {};
    // Subtracting keeps a huge length from slipping through: with size 100, offset 90 and length
    // 0xFFFFFFFF, a 32-bit sum would wrap to 89 and seem to fit.
    if (info.offset > size || info.length > size - info.offset) return {};
    return {font + info.offset, info.length};
}

SfntTable SfntUsableTable(FourCharCode tag, SfntTable table) {
    UInt32 minimum = 0;
    if (tag == FourCC("head")) minimum = sfnt_FontHeader::kSize;
    if (tag == FourCC("hhea")) minimum = sfnt_MetricsHeader::kSize;
    if (tag == FourCC("maxp")) minimum = sfnt_maxProfileTable::kSize;
    // This minimum is what lets the functions below read fixed fields after testing Present alone;
    // a set built without it would break them.
    return table.length < minimum ? SfntTable{} : table;
}

SInt32 SfntCharacterGlyph(const SfntTable& cmap, UInt16 code) {
    if (!cmap.Present() || cmap.length < sizeof(sfnt_char2IndexDirectory)) return kSfntTableMissing;
    const auto* directory = reinterpret_cast<const sfnt_char2IndexDirectory*>(cmap.data);
    const UInt32 fitting = (cmap.length - sizeof(sfnt_char2IndexDirectory)) / 8;
    const UInt32 count = std::min<UInt32>(directory->GetNumTables(), fitting);
    const sfnt_platformEntry* entry = directory->GetPlatform();
    // The first matching subtable settles the result, even when it turns out to be unusable; later
    // ones are not tried.
    for (UInt32 i = 0; i < count; ++i, ++entry)
        if (entry->GetPlatformId() == kMacintoshPlatform &&
            entry->GetSpecificId() == kRomanEncoding)
            return MapInSubtable(cmap, entry->GetOffset(), code);
    return kSfntNoRomanMap;
}

SInt32 SfntNameString(const SfntTable& name, UInt16 nameID, SfntTable* string) {
    if (!name.Present() || name.length < sfnt_NamingTable::kSize) return kSfntTableMissing;
    const auto* table = SfntRecordAt<sfnt_NamingTable>(name.data);
    const UInt32 fitting = (name.length - sfnt_NamingTable::kSize) / sfnt_NameRecord::kSize;
    const UInt32 count = std::min<UInt32>(table->GetCount(), fitting);
    for (UInt32 i = 0; i < count; ++i) {
        const sfnt_NameRecord* record = table->GetRecord(i);
        if (record->GetPlatformId() != kMacintoshPlatform ||
            record->GetSpecificId() != kRomanEncoding ||
            record->GetLanguageId() != kEnglishLanguage || record->GetNameId() != nameID)
            continue;
        // String offsets count from the table's string area, itself placed from the table's start.
        // Two 16-bit values cannot overflow the 32-bit sum. A string that does not fit only skips
        // its record, so a later match can still be found.
        const UInt32 start = UInt32(table->GetStringOffset()) + record->GetOffset();
        if (start > name.length || record->GetLength() > name.length - start) continue;
        *string = {name.data + start, record->GetLength()};
        return noErr;
    }
    return kSfntNoNameRecord;
}

SInt32 SfntNamePascalString(const SfntTable& name, UInt16 nameID, Str255 string) {
    SfntTable found;
    const SInt32 result = SfntNameString(name, nameID, &found);
    if (result == kSfntNoNameRecord) string[0] = 0;
    if (result != noErr) return result;
    // The length must fit the leading byte, so a string of 300 bytes keeps its first 255.
    string[0] = UInt8(std::min<UInt32>(found.length, 255));
    std::memcpy(string + 1, found.data, string[0]);
    return noErr;
}

bool SfntGlyphData(const SfntTables& t, SInt32 glyph, SfntTable* data) {
    // The test for a negative index also catches the error codes of SfntCharacterGlyph, which
    // callers may pass on unchecked.
    if (!t.loca.Present() || !t.glyf.Present() || !t.head.Present() || glyph < 0) return false;
    if (t.maxp.Present() &&
        glyph >= SfntRecordAt<sfnt_maxProfileTable>(t.maxp.data)->GetNumGlyphs())
        return false;
    const bool halfOffsets = Head(t)->GetIndexToLocFormat() == 0;
    const UInt64 entrySize = halfOffsets ? 2 : 4;
    // A glyph runs from its own 'loca' entry to the next one, so both must be there: glyph 3 with
    // 2-byte entries needs (3 + 2) * 2 = 10 bytes and reads at 6 and 8. Short entries hold half
    // the offset, so a stored 100 means byte 200.
    if ((UInt64(glyph) + 2) * entrySize > t.loca.length) return false;
    const UInt8* entry = t.loca.data + UInt64(glyph) * entrySize;
    UInt64 start, end;
    if (halfOffsets) {
        start = 2 * UInt64(ReadBE16(entry));
        end = 2 * UInt64(ReadBE16(entry + 2));
    } else {
        start = ReadBE32(entry);
        end = ReadBE32(entry + 4);
    }
    // Equal offsets pass and give a present range of length 0: a glyph without an outline, such as
    // a space, is not an error.
    if (end < start || end > t.glyf.length) return false;
    *data = {t.glyf.data + start, UInt32(end - start)};
    return true;
}

UInt32 SfntLongMetricCount(const SfntTables& t) {
    if (!t.hhea.Present() || !t.hmtx.Present()) return 0;
    const UInt32 count = SfntRecordAt<sfnt_MetricsHeader>(t.hhea.data)->GetNumberLongMetrics();
    // It is all or nothing: a count of 3 needs 12 bytes, and a shorter 'hmtx' gives 0 rather than
    // a smaller count, since the bearings that follow are placed by the full count.
    return UInt64(count) * sfnt_GlyphMetrics::kSize <= t.hmtx.length ? count : 0;
}

void SfntHorizontalMetrics(const SfntTables& t, UInt32 longMetrics, SInt32 glyph, UInt16* advance,
                           SInt16* bearing, bool* hasBearing) {
    const auto* metrics = SfntRecordAt<sfnt_GlyphMetrics>(t.hmtx.data);
    const UInt32 index = UInt32(glyph);
    // A count of 0 would wrap here and index far outside the table, so callers must rule it out
    // first.
    const UInt32 own = std::min(index, longMetrics - 1);
    *advance = metrics[own].GetAdvance();
    if (index < longMetrics) {
        *bearing = metrics[index].GetSideBearing();
        *hasBearing = true;
        return;
    }
    // Past the long metrics come bare 2-byte bearings. With 3 long metrics, glyph 5 takes the
    // advance of metric 2 and its bearing from byte 12 + 2 * 2 = 16, if the table has at least 18
    // bytes.
    const UInt64 at =
        UInt64(longMetrics) * sfnt_GlyphMetrics::kSize + 2 * UInt64(index - longMetrics);
    *hasBearing = at + 2 <= t.hmtx.length;
    *bearing = *hasBearing ? SfntField::Signed16(t.hmtx.data + at) : 0;
}

SInt32 SfntGlyphMetrics(const SfntTables& t, UInt16 code, GlyphMetrics* metrics) {
    // Cleared before any return, so a failed call never reports an outline.
    metrics->hasOutline = 0;
    const UInt32 longMetrics = SfntLongMetricCount(t);
    if (!t.head.Present() || longMetrics == 0) return kSfntTableMissing;
    const SInt32 glyph = SfntCharacterGlyph(t.cmap, code);
    // Stored before the glyph is looked up, so it is valid even when the result is
    // kSfntGlyphNotLocated. A failed character lookup ends in that code too, its negative value
    // being refused by SfntGlyphData.
    metrics->unitsPerEm = Head(t)->GetUnitsPerEm();
    SfntTable data;
    if (!SfntGlyphData(t, glyph, &data)) return kSfntGlyphNotLocated;
    // Data of 1 to 9 bytes cannot hold the header with the box and is refused; empty data goes on,
    // with a box of zeros and a real advance.
    if (data.length > 0 && data.length < kGlyphHeaderSize) return kSfntGlyphNotLocated;
    metrics->hasOutline = data.length > 0;
    const bool box = data.length > 0;
    metrics->xMin = box ? SfntField::Signed16(data.data + 2) : 0;
    metrics->yMin = box ? SfntField::Signed16(data.data + 4) : 0;
    metrics->xMax = box ? SfntField::Signed16(data.data + 6) : 0;
    metrics->yMax = box ? SfntField::Signed16(data.data + 8) : 0;
    SInt16 bearing;
    bool hasBearing;
    SfntHorizontalMetrics(t, longMetrics, glyph, &metrics->advance, &bearing, &hasBearing);
    return noErr;
}

SInt32 SfntGlobalMetrics(const SfntTables& t, GlobalGlyphMetrics* m) {
    if (!t.head.Present() || !t.hhea.Present()) return kSfntTableMissing;
    // The values below fill the record by position, so their order must follow the fields of
    // GlobalGlyphMetrics.
    const sfnt_FontHeader* head = Head(t);
    const auto* hhea = SfntRecordAt<sfnt_MetricsHeader>(t.hhea.data);
    *m = {head->GetUnitsPerEm(),
          head->GetXMin(),
          head->GetYMin(),
          head->GetXMax(),
          head->GetYMax(),
          hhea->GetAscender(),
          hhea->GetDescender(),
          hhea->GetLineGap(),
          hhea->GetAdvanceMax(),
          hhea->GetSideBearingMin(),
          hhea->GetOtherSideBearingMin()};
    return noErr;
}
