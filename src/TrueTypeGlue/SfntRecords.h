#pragma once
// Views over the records of a TrueType font as its bytes lay them out, one accessor a field.
// Fields stay big-endian as stored; the accessors give host values, signed fields widened with
// their sign. A view checks nothing: its caller knows that the record's bytes are there (the
// record's size is its kSize).

#include "GUI/Application/CharacterMap/SfntCharacterMap.h"

#include "Platform/Core/BigEndian.h"

namespace SfntField {
inline SInt16 Signed16(const UInt8* p) {
    return SInt16(ReadBE16(p));
}
} // namespace SfntField

// One entry of the table directory.
struct sfnt_DirectoryEntry {
    static constexpr UInt32 kSize = 16;
    UInt8 bytes[kSize];

    FourCharCode GetTableTag() const { return ReadBE32(bytes); }
    UInt32 GetChecksum() const { return ReadBE32(bytes + 4); }
    UInt32 GetOffset() const { return ReadBE32(bytes + 8); }
    UInt32 GetLength() const { return ReadBE32(bytes + 12); }
};

// The offset subtable at the start of the font; the directory follows it.
struct sfnt_OffsetTable {
    static constexpr UInt32 kSize = 12;
    UInt8 bytes[kSize];

    UInt16 GetNumOffsets() const { return ReadBE16(bytes + 4); }
    const sfnt_DirectoryEntry* GetTable() const {
        return reinterpret_cast<const sfnt_DirectoryEntry*>(bytes + kSize);
    }
};

// 'head'
struct sfnt_FontHeader {
    static constexpr UInt32 kSize = 54;
    UInt8 bytes[kSize];

    UInt16 GetUnitsPerEm() const { return ReadBE16(bytes + 18); }
    SInt16 GetXMin() const { return SfntField::Signed16(bytes + 36); }
    SInt16 GetYMin() const { return SfntField::Signed16(bytes + 38); }
    SInt16 GetXMax() const { return SfntField::Signed16(bytes + 40); }
    SInt16 GetYMax() const { return SfntField::Signed16(bytes + 42); }
    SInt16 GetIndexToLocFormat() const { return SfntField::Signed16(bytes + 50); }
};

// 'hhea'
struct sfnt_MetricsHeader {
    static constexpr UInt32 kSize = 36;
    UInt8 bytes[kSize];

    SInt16 GetAscender() const { return SfntField::Signed16(bytes + 4); }
    SInt16 GetDescender() const { return SfntField::Signed16(bytes + 6); }
    SInt16 GetLineGap() const { return SfntField::Signed16(bytes + 8); }
    UInt16 GetAdvanceMax() const { return ReadBE16(bytes + 10); }
    SInt16 GetSideBearingMin() const { return SfntField::Signed16(bytes + 12); }
    SInt16 GetOtherSideBearingMin() const { return SfntField::Signed16(bytes + 14); }
    UInt16 GetNumberLongMetrics() const { return ReadBE16(bytes + 34); }
};

// 'maxp'
struct sfnt_maxProfileTable {
    static constexpr UInt32 kSize = 6;
    UInt8 bytes[kSize];

    UInt16 GetNumGlyphs() const { return ReadBE16(bytes + 4); }
};

// One long metric of 'hmtx'.
struct sfnt_GlyphMetrics {
    static constexpr UInt32 kSize = 4;
    UInt8 bytes[kSize];

    UInt16 GetAdvance() const { return ReadBE16(bytes); }
    SInt16 GetSideBearing() const { return SfntField::Signed16(bytes + 2); }
};

// The start of a 'cmap' subtable.
struct sfnt_mappingTable {
    static constexpr UInt32 kSize = 6;
    UInt8 bytes[kSize];

    UInt16 GetFormat() const { return ReadBE16(bytes); }
};

// One record of 'name'.
struct sfnt_NameRecord {
    static constexpr UInt32 kSize = 12;
    UInt8 bytes[kSize];

    UInt16 GetPlatformId() const { return ReadBE16(bytes); }
    UInt16 GetSpecificId() const { return ReadBE16(bytes + 2); }
    UInt16 GetLanguageId() const { return ReadBE16(bytes + 4); }
    UInt16 GetNameId() const { return ReadBE16(bytes + 6); }
    UInt16 GetLength() const { return ReadBE16(bytes + 8); }
    UInt16 GetOffset() const { return ReadBE16(bytes + 10); }
};

// The header of 'name'; its records follow it.
struct sfnt_NamingTable {
    static constexpr UInt32 kSize = 6;
    UInt8 bytes[kSize];

    UInt16 GetCount() const { return ReadBE16(bytes + 2); }
    UInt16 GetStringOffset() const { return ReadBE16(bytes + 4); }
    const sfnt_NameRecord* GetRecord(UInt32 index) const {
        return reinterpret_cast<const sfnt_NameRecord*>(bytes + kSize) + index;
    }
};

// A record of the type laid over bytes.
template <class Record> const Record* SfntRecordAt(const UInt8* p) {
    static_assert(alignof(Record) == 1 && sizeof(Record) == Record::kSize);
    return reinterpret_cast<const Record*>(p);
}
