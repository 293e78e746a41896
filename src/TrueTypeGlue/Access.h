#pragma once
// TrueType table access: a font's tables, its character map, its name strings and the metrics
// of its glyphs, in two routes over the same data.
//
// The resource route works on a handle holding a font's 'sfnt' resource; tables are read in
// place, so addresses it gives stay valid while the handle neither moves nor is purged. The
// Font Manager route (names ending in FM) works on a PolyFont and reads its tables through the
// Font Manager once, keeping them for later calls; the calls that give the caller a buffer give
// a copy of its own, which the caller frees. Every lookup of a table the font does not have
// through the Font Manager route writes one line to the error log.
//
// Character codes are Mac Roman; tags are four-character codes. Results are 0 or a value on
// success, or one of the negative codes of PolyFont.h.

#include "TrueTypeGlue/PolyFont.h"

#include <memory>

// The resource route.

// The 'sfnt' resource of the family (by the name or the number of its 'FOND') in the style;
// null, and a line in the error log, when there is none.
Handle GetNamedSfntHandle(ConstStr255Param familyName, SInt16 style);
Handle GetSfntHandle(SInt16 familyID, SInt16 style);
// Loads the resource again if it was purged, gives the handle's state and makes it
// unpurgeable; SetFontState puts the state back.
SInt8 GetFontState(Handle font);
void SetFontState(Handle font, SInt8 state);
// The Memory Manager's result of resizing the handle.
OSErr NiceSetHandleSize(Handle h, Size size);

SInt32 CountSfntTables(Handle font);
// 0 when index is not below the number of tables.
FourCharCode GetSfntTag(Handle font, SInt32 index);
// kSfntTableMissing when no entry has the tag or the entry lies outside the resource.
SInt32 GetSfntTableInfo(Handle font, FourCharCode tag, FontTableInfo* info);
// The table inside the resource; null when it is missing.
const UInt8* GetSfntTablePtr(Handle font, FourCharCode tag);
// Copies the table into the destination, resized to its length: kSfntTableMissing,
// kSfntResizeFailed.
SInt32 GetSfntTable(Handle font, FourCharCode tag, Handle destination);
// The glyph's bytes inside the resource's 'glyf' and their number; null when the glyph cannot
// be located.
const UInt8* GetSfntGlyphPtr(Handle font, SInt32 glyph, SInt32* length);
// The Mac Roman English name with the id, at most 255 bytes: kSfntTableMissing (the string is
// left alone), kSfntNoNameRecord (it is made empty).
SInt32 GetSfntNameString(Handle font, SInt16 nameID, Str255 name);
// The same from a 'name' table of the given length into a NUL-terminated buffer of the capacity:
// kSfntTableMissing without a table or a buffer, kSfntNoNameRecord (the buffer made empty).
SInt32 GetSfntNameString(const UInt8* namingTable, UInt32 tableLength, SInt16 nameID, char* buffer,
                         SInt32 capacity);
// The glyph index: kSfntTableMissing, kSfntUnknownFormat or kSfntNoRomanMap on failure.
SInt32 GetCharGlyphIndex(Handle font, UInt16 charCode);
SInt32 CountSfntGlyphs(Handle font);
SInt32 GetGlobalGlyphMetrics(Handle font, GlobalGlyphMetrics* metrics);
SInt32 GetGlyphMetrics(Handle font, UInt16 charCode, GlyphMetrics* metrics);

// The Font Manager route; only the font's fontRef is used.

// A copy of the font's offset table and directory, and its size; null without a directory.
std::unique_ptr<UInt8[]> GetFMTableDirPtr(const PolyFont& font, UInt32* size = nullptr);
// 0 without a directory.
SInt32 CountSfntTablesFM(const PolyFont& font);
FourCharCode GetSfntTagFM(const PolyFont& font, SInt32 index);
// kSfntTableMissing, and a line in the error log, without a directory or such an entry.
SInt32 GetSfntTableInfoFM(const PolyFont& font, FourCharCode tag, FontTableInfo* info);
// A copy of the whole table, and its length; null when it is missing, empty or unreadable.
std::unique_ptr<UInt8[]> GetSfntTablePtrFM(const PolyFont& font, FourCharCode tag,
                                           UInt32* length = nullptr);
// The glyph's bytes inside a copy of 'glyf' that *glyf receives, and their number; null (and
// *glyf empty) when the glyph cannot be located.
const UInt8* GetSfntGlyphPtrFM(const PolyFont& font, SInt32 glyph, SInt32* length,
                               std::unique_ptr<UInt8[]>* glyf);
SInt32 GetSfntNameStringFM(const PolyFont& font, SInt16 nameID, Str255 name);
SInt32 GetCharGlyphIndexFM(const PolyFont& font, UInt16 charCode);
SInt32 GetFontGlobalGlyphMetrics(const PolyFont& font, GlobalGlyphMetrics* metrics);
SInt32 GetFontGlyphMetrics(const PolyFont& font, UInt16 charCode, GlyphMetrics* metrics);
