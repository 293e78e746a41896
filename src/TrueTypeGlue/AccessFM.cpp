// The Font Manager route of the table access: each font's tables read once and kept. A lookup
// of a table the font does not list writes its line to the error log every time, as a read of
// it through the Font Manager would.

#include "TrueTypeGlue/Access.h"

#include "TrueTypeGlue/KeptFontTables.h"

#include <cstring>

namespace {

// A copy of the bytes for the caller to own.
std::unique_ptr<UInt8[]> Copy(const UInt8* data, UInt32 length) {
    // The new block is not cleared, since the copy fills all of it. The source must be a real
    // address, which the callers establish first.
    std::unique_ptr<UInt8[]> copy(new UInt8[length]);
    std::memcpy(copy.get(), data, length);
    return copy;
}

} // namespace

std::unique_ptr<UInt8[]> GetFMTableDirPtr(const PolyFont& font, UInt32* size) {
    const KeptFontTables& kept = KeptTablesOf(font);
    // The size is stored before the directory is tested, so the caller receives it even when the
    // result is null.
    if (size != nullptr) *size = kept.DirectorySize();
    if (kept.Directory() == nullptr) return nullptr;
    return Copy(kept.Directory(), kept.DirectorySize());
}

SInt32 CountSfntTablesFM(const PolyFont& font) {
    const KeptFontTables& kept = KeptTablesOf(font);
    return SInt32(SfntEntryCount(kept.Directory(), kept.DirectorySize()));
}

FourCharCode GetSfntTagFM(const PolyFont& font, SInt32 index) {
    const KeptFontTables& kept = KeptTablesOf(font);
    return index < 0 ? 0 : SfntEntryTag(kept.Directory(), kept.DirectorySize(), UInt32(index));
}

SInt32 GetSfntTableInfoFM(const PolyFont& font, FourCharCode tag, FontTableInfo* info) {
    const KeptFontTables& kept = KeptTablesOf(font);
    FontTableInfo found;
    // A font without a directory ends here too, with the same log line and result as a missing
    // entry; info is written on success alone.
    if (!SfntFindEntry(kept.Directory(), kept.DirectorySize(), tag, &found)) {
        ReportAbsentTable();
        return kSfntTableMissing;
    }
    *info = found;
    return noErr;
}

std::unique_ptr<UInt8[]> GetSfntTablePtrFM(const PolyFont& font, FourCharCode tag, UInt32* length) {
    const KeptFontTables::Table& found = KeptTablesOf(font).Find(tag);
    // Listed and present are separate questions: a table that is listed but empty or unreadable
    // returns null without a log line from here.
    if (!found.listed) ReportAbsentTable();
    if (length != nullptr) *length = found.table.length;
    if (!found.table.Present()) return nullptr;
    return Copy(found.table.data, found.table.length);
}

const UInt8* GetSfntGlyphPtrFM(const PolyFont& font, SInt32 glyph, SInt32* length,
                               std::unique_ptr<UInt8[]>* glyf) {
    KeptFontTables& kept = KeptTablesOf(font);
    // The caller's earlier copy is released before anything can fail, so addresses from a previous
    // call with the same holder become invalid even when this one finds no glyph.
    glyf->reset();
    *length = 0;
    KeptTablesListed(kept, kKeptLoca | kKeptGlyf | kKeptHead);
    const SfntTables& tables = kept.Standard();
    SfntTable data;
    // The glyph is located in the kept tables first, so the whole of 'glyf' is copied just for a
    // glyph that exists.
    if (!SfntGlyphData(tables, glyph, &data)) return nullptr;
    *glyf = Copy(tables.glyf.data, tables.glyf.length);
    *length = SInt32(data.length);
    // The glyph was found in the kept table, so its distance from that table's start is applied to
    // the copy: a glyph 120 bytes in is returned as the copy's start plus 120. The address lives
    // as long as *glyf does.
    return glyf->get() + (data.data - tables.glyf.data);
}

SInt32 GetSfntNameStringFM(const PolyFont& font, SInt16 nameID, Str255 name) {
    KeptFontTables& kept = KeptTablesOf(font);
    // The answer is not used here; the result comes from the name lookup itself.
    KeptTablesListed(kept, kKeptName);
    return SfntNamePascalString(kept.Standard().name, UInt16(nameID), name);
}

SInt32 GetCharGlyphIndexFM(const PolyFont& font, UInt16 charCode) {
    KeptFontTables& kept = KeptTablesOf(font);
    KeptTablesListed(kept, kKeptCmap);
    return SfntCharacterGlyph(kept.Standard().cmap, charCode);
}

SInt32 GetFontGlobalGlyphMetrics(const PolyFont& font, GlobalGlyphMetrics* metrics) {
    KeptFontTables& kept = KeptTablesOf(font);
    KeptTablesListed(kept, kKeptHead | kKeptHhea);
    return SfntGlobalMetrics(kept.Standard(), metrics);
}

SInt32 GetFontGlyphMetrics(const PolyFont& font, UInt16 charCode, GlyphMetrics* metrics) {
    KeptFontTables& kept = KeptTablesOf(font);
    // The character map and the outline tables are asked for only when this first group answers
    // true, which limits the log lines for a font lacking its metric tables. The calculation below
    // runs either way and settles the result itself.
    if (KeptTablesListed(kept, kKeptHead | kKeptHmtx | kKeptHhea)) {
        KeptTablesListed(kept, kKeptCmap);
        KeptTablesListed(kept, kKeptLoca | kKeptGlyf);
    }
    return SfntGlyphMetrics(kept.Standard(), charCode, metrics);
}
