// The resource route of the table access: a font's 'sfnt' resource read in place.

#include "TrueTypeGlue/Access.h"

#include "TrueTypeGlue/ResourceFontScope.h"
#include "TrueTypeGlue/SfntRecords.h"

#include <algorithm>
#include <cstring>

SInt32 CountSfntTables(Handle font) {
    ResourceFontScope scope(font);
    return SInt32(SfntEntryCount(scope.Bytes(), scope.Size()));
}

FourCharCode GetSfntTag(Handle font, SInt32 index) {
    ResourceFontScope scope(font);
    // The sign is tested before the conversion, which would turn -1 into 4294967295.
    return index < 0 ? 0 : SfntEntryTag(scope.Bytes(), scope.Size(), UInt32(index));
}

SInt32 GetSfntTableInfo(Handle font, FourCharCode tag, FontTableInfo* info) {
    ResourceFontScope scope(font);
    FontTableInfo found;
    // The entry is read into a local record, so the caller's info stays untouched when the table
    // is missing.
    if (!scope.Table(tag).Present() || !SfntFindEntry(scope.Bytes(), scope.Size(), tag, &found))
        return kSfntTableMissing;
    *info = found;
    return noErr;
}

const UInt8* GetSfntTablePtr(Handle font, FourCharCode tag) {
    ResourceFontScope scope(font);
    // The address points into the resource itself and is handed out past the end of the scope; the
    // caller must not free it.
    return scope.Table(tag).data;
}

SInt32 GetSfntTable(Handle font, FourCharCode tag, Handle destination) {
    ResourceFontScope scope(font, true);
    const SfntTable table = scope.Table(tag);
    if (!table.Present()) return kSfntTableMissing;
    // A null destination is reported like a failed resize. Resizing comes before the copy because
    // it can move the block, so the destination is dereferenced afterwards.
    if (destination == nullptr || NiceSetHandleSize(destination, Size(table.length)) != noErr)
        return kSfntResizeFailed;
    std::memcpy(*destination, table.data, table.length);
    return noErr;
}

const UInt8* GetSfntGlyphPtr(Handle font, SInt32 glyph, SInt32* length) {
    ResourceFontScope scope(font);
    SfntTable data;
    *length = 0;
    // The length was set to 0 first, so a glyph that cannot be located never leaves an old length
    // beside the null.
    if (!SfntGlyphData(scope.Tables(), glyph, &data)) return nullptr;
    *length = SInt32(data.length);
    return data.data;
}

SInt32 GetSfntNameString(Handle font, SInt16 nameID, Str255 name) {
    ResourceFontScope scope(font);
    return SfntNamePascalString(scope.Table(FourCC("name")), UInt16(nameID), name);
}

SInt32 GetSfntNameString(const UInt8* namingTable, UInt32 tableLength, SInt16 nameID, char* buffer,
                         SInt32 capacity) {
    // A capacity of 0 is refused because there would be no room even for the terminator.
    if (namingTable == nullptr || buffer == nullptr || capacity <= 0) return kSfntTableMissing;
    SfntTable string;
    const SInt32 result = SfntNameString({namingTable, tableLength}, UInt16(nameID), &string);
    // One byte is kept for the terminator: with capacity 8, a 12-byte name gives 7 bytes and a NUL
    // at index 7, and the result is still success. On failure nothing is copied and the buffer
    // becomes an empty string.
    const UInt32 copied = result == noErr ? std::min(UInt32(capacity - 1), string.length) : 0;
    if (copied > 0) std::memcpy(buffer, string.data, copied);
    buffer[copied] = 0;
    return result;
}

SInt32 GetCharGlyphIndex(Handle font, UInt16 charCode) {
    ResourceFontScope scope(font);
    return SfntCharacterGlyph(scope.Table(FourCC("cmap")), charCode);
}

SInt32 CountSfntGlyphs(Handle font) {
    ResourceFontScope scope(font);
    const SfntTable maxp = scope.Tables().maxp;
    // The record is laid over the table's bytes, so presence is checked first. Callers tell a
    // count from an error by the sign.
    if (!maxp.Present()) return kSfntTableMissing;
    return SfntRecordAt<sfnt_maxProfileTable>(maxp.data)->GetNumGlyphs();
}

SInt32 GetGlobalGlyphMetrics(Handle font, GlobalGlyphMetrics* metrics) {
    ResourceFontScope scope(font, true);
    return SfntGlobalMetrics(scope.Tables(), metrics);
}

SInt32 GetGlyphMetrics(Handle font, UInt16 charCode, GlyphMetrics* metrics) {
    ResourceFontScope scope(font, true);
    // The Font Manager route calculates with this same function, so a change there affects both
    // routes.
    return SfntGlyphMetrics(scope.Tables(), charCode, metrics);
}
