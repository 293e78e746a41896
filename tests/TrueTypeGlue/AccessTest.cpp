/*
 * Checks the reading of TrueType tables by two routes: from a PolyFont through the Font Manager,
 * in the functions ending in FM or named GetFont, and from a handle holding the whole sfnt. For
 * installed fonts both routes must agree with each other, and the metrics also with fontTools.
 * Small fonts built in memory supply the cases that an installed font would not, such as cut,
 * missing or misplaced tables. Numbers in these fonts are big-endian, so the helpers write them
 * with AppendBE16 and AppendBE32.
 */
#include "TrueTypeGlue/Access.h"

#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace TrueTypeTest;

namespace {

// A Pascal string keeps its length in byte 0, and the characters start at byte 1.
std::string Text(const Str255 s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// The search resumes one character after each find, so overlapping occurrences count too.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A character map of one subtable under the platform and encoding.
std::string CmapOf(UInt16 platform, UInt16 encoding, const std::string& subtable) {
    std::vector<UInt8> out;
    AppendBE16(out, 0);
    AppendBE16(out, 1);
    AppendBE16(out, platform);
    AppendBE16(out, encoding);
    // The subtable follows directly: 4 bytes of table header and one 8-byte record make its offset
    // 12.
    AppendBE32(out, 12);
    return std::string(out.begin(), out.end()) + subtable;
}

std::string Format0(UInt8 add) {
    std::vector<UInt8> out;
    AppendBE16(out, 0);
    // The length covers the subtable's 6-byte header and its 256 glyph bytes.
    AppendBE16(out, 262);
    AppendBE16(out, 0);
    // Each code maps to code + add within one byte: with add = 3, code 255 wraps from 258 to 2.
    for (int code = 0; code < 256; ++code)
        out.push_back(UInt8(code + add));
    return std::string(out.begin(), out.end());
}

std::string Format6(UInt16 first, std::vector<UInt16> ids) {
    std::vector<UInt8> out;
    AppendBE16(out, 6);
    // Five header words take 10 bytes and each glyph ID 2 more, so three IDs give 16. The field
    // states the full length even when a caller cuts the string afterwards.
    AppendBE16(out, UInt16(10 + 2 * ids.size()));
    AppendBE16(out, 0);
    AppendBE16(out, first);
    AppendBE16(out, UInt16(ids.size()));
    for (UInt16 id : ids)
        AppendBE16(out, id);
    return std::string(out.begin(), out.end());
}

struct CmapCase {
    const char* what;
    std::string cmap; // empty: the font has none
    UInt16 code;
    // Holds either the expected glyph or one of the kSfnt error results, since the lookup returns
    // both through one number. Glyph 0 means that the map is usable but has nothing for the code.
    SInt32 glyph;
};

void PrintTo(const CmapCase& c, std::ostream* os) {
    *os << c.what;
}

class CharacterMaps : public testing::TestWithParam<CmapCase> {};

TEST_P(CharacterMaps, GiveTheGlyphOrTheReason) {
    const CmapCase& c = GetParam();
    Tables tables;
    // Without an entry the font is built with no 'cmap' at all, which is a different case from an
    // empty or damaged one.
    if (!c.cmap.empty()) tables["cmap"] = c.cmap;
    BytesHandle font(MakeSfnt(tables));
    EXPECT_EQ(GetCharGlyphIndex(font, c.code), c.glyph);
}

// In format 6 the index is the code less the first code: 67 - 65 = 2 picks the third ID, 9. The
// cut subtable keeps 12 of its 16 bytes, so the ID for 65 is still there, yet the whole map is
// refused. The format 4 bytes are given with explicit lengths because they contain NULs, which
// would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    TableAccess, CharacterMaps,
    testing::Values(
        CmapCase{"format 0 maps code 0", CmapOf(1, 0, Format0(3)), 0, 3},
        CmapCase{"format 0 maps code 255", CmapOf(1, 0, Format0(3)), 255, 2},
        CmapCase{"format 0 has nothing above 255", CmapOf(1, 0, Format0(3)), 256, 0},
        CmapCase{"format 6 below its range", CmapOf(1, 0, Format6(65, {7, 8, 9})), 64, 0},
        CmapCase{"format 6 in its range", CmapOf(1, 0, Format6(65, {7, 8, 9})), 67, 9},
        CmapCase{"format 6 past its range", CmapOf(1, 0, Format6(65, {7, 8, 9})), 68, 0},
        CmapCase{"only a Unicode map", CmapOf(3, 1, Format6(65, {7})), 65, kSfntNoRomanMap},
        CmapCase{"another format",
                 CmapOf(1, 0, std::string("\0\4\0\20", 4) + std::string(12, '\0')), 65,
                 kSfntUnknownFormat},
        CmapCase{"format 6 cut short", CmapOf(1, 0, Format6(65, {7, 8, 9}).substr(0, 12)), 65,
                 kSfntUnknownFormat},
        CmapCase{"subtable past the table", CmapOf(1, 0, ""), 65, kSfntUnknownFormat},
        CmapCase{"no character map", "", 65, kSfntTableMissing}),
    DescribedCaseName());

TEST(TableAccess, BothRoutesReadTheSameDirectory) {
    const PolyFont font = FontRecord(kDejaVuSans);
    BytesHandle handle(SfntOfFont(font.fontRef));
    const SInt32 count = CountSfntTablesFM(font);
    // Stops here if the directory is nearly empty, since the loop below would then prove little.
    ASSERT_GT(count, 8);
    EXPECT_EQ(CountSfntTables(handle), count);
    // The tags come from the Font Manager's route and are looked up by both, so a table that only
    // one route finds stops the test.
    for (SInt32 i = 0; i < count; ++i) {
        const FourCharCode tag = GetSfntTagFM(font, i);
        FontTableInfo fm, resource;
        ASSERT_EQ(GetSfntTableInfoFM(font, tag, &fm), noErr) << Tag(tag);
        ASSERT_EQ(GetSfntTableInfo(handle, tag, &resource), noErr) << Tag(tag);
        EXPECT_EQ(fm.length, resource.length) << Tag(tag);
    }
    // Indexes run from 0 to count - 1; one past the last gives tag 0 and not an error code.
    EXPECT_EQ(GetSfntTagFM(font, count), 0u);
    EXPECT_EQ(GetSfntTag(handle, CountSfntTables(handle)), 0u);
    // 'maxp' begins with a 4-byte version, and the number of glyphs follows at offset 4.
    EXPECT_EQ(CountSfntGlyphs(handle), ReadBE16(GetSfntTablePtr(handle, FourCC("maxp")) + 4));
    UInt32 size = 0;
    std::unique_ptr<UInt8[]> directory = GetFMTableDirPtr(font, &size);
    // The directory is a 12-byte header and 16 bytes for each table; 20 tables would give 332
    // bytes. The table count is the word at offset 4.
    ASSERT_EQ(size, UInt32(12 + 16 * count));
    EXPECT_EQ(ReadBE16(directory.get() + 4), count);
}

// Covers ownership: tables from the Font Manager's route come as buffers that the caller owns,
// while the handle's route returns plain pointers that the caller does not free.
TEST(TableAccess, CallersGetTheirOwnCopies) {
    const PolyFont font = FontRecord(kDejaVuSans);
    BytesHandle handle(SfntOfFont(font.fontRef));
    UInt32 length = 0;
    std::unique_ptr<UInt8[]> first = GetSfntTablePtrFM(font, FourCC("cmap"), &length);
    ASSERT_NE(first, nullptr);
    const UInt8* inResource = GetSfntTablePtr(handle, FourCC("cmap"));
    ASSERT_NE(inResource, nullptr);
    EXPECT_EQ(std::memcmp(first.get(), inResource, length), 0);
    // If both calls shared one buffer, these bytes would turn up in the second result.
    std::memset(first.get(), 0xEE, length); // the caller's copy is the caller's to change
    std::unique_ptr<UInt8[]> second = GetSfntTablePtrFM(font, FourCC("cmap"));
    // The first buffer is still held, so equal addresses would mean that the same memory was given
    // out twice.
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(std::memcmp(second.get(), inResource, length), 0);

    // A glyph's bytes lie inside a copy of 'glyf' of the caller's own.
    const SInt32 glyph = GetCharGlyphIndexFM(font, 'a');
    SInt32 fmLength = 0, resourceLength = 0;
    std::unique_ptr<UInt8[]> glyf;
    // The returned pointer points into the buffer that glyf owns, so it may be used only as long
    // as glyf keeps that buffer.
    const UInt8* fmGlyph = GetSfntGlyphPtrFM(font, glyph, &fmLength, &glyf);
    const UInt8* resourceGlyph = GetSfntGlyphPtr(handle, glyph, &resourceLength);
    ASSERT_NE(fmGlyph, nullptr);
    ASSERT_EQ(fmLength, resourceLength);
    // A glyph starts with 10 bytes, its contour count and bounding box; an outline needs more than
    // that.
    EXPECT_GT(fmLength, 10);
    EXPECT_EQ(std::memcmp(fmGlyph, resourceGlyph, size_t(fmLength)), 0);
    FontTableInfo glyfInfo;
    ASSERT_EQ(GetSfntTableInfoFM(font, FourCC("glyf"), &glyfInfo), noErr);
    EXPECT_GE(fmGlyph, glyf.get());
    EXPECT_LE(fmGlyph + fmLength, glyf.get() + glyfInfo.length);
    // Glyph numbers have 16 bits, so 70000 cannot exist. The failed call also has to empty glyf,
    // which still held the table from the call before.
    EXPECT_EQ(GetSfntGlyphPtrFM(font, 70000, &fmLength, &glyf), nullptr);
    EXPECT_EQ(glyf, nullptr);

    // A table copied into a handle.
    Handle copy = NewHandle(0);
    // The handle starts with size 0, and the call has to grow it to the table's length.
    ASSERT_EQ(GetSfntTable(handle, FourCC("cmap"), copy), noErr);
    EXPECT_EQ(GetHandleSize(copy), Size(length));
    EXPECT_EQ(std::memcmp(*copy, inResource, length), 0);
    EXPECT_EQ(GetSfntTable(handle, FourCC("none"), copy), kSfntTableMissing);
    DisposeHandle(copy);
}

// The log is counted after each group of calls, so the numbers are running totals. The same
// missing table asked for twice gives two entries, and the info lookup makes the third.
TEST(TableAccess, EveryLookupOfAnAbsentTableIsLogged) {
    ErrorLogInTemporaryHome log;
    const PolyFont font = FontRecord(kDejaVuSans);
    EXPECT_EQ(GetSfntTablePtrFM(font, FourCC("none")), nullptr);
    EXPECT_EQ(GetSfntTablePtrFM(font, FourCC("none")), nullptr);
    FontTableInfo info;
    EXPECT_EQ(GetSfntTableInfoFM(font, FourCC("none"), &info), kSfntTableMissing);
    EXPECT_EQ(Count(log.Text(), "TrueTypeGlue/Access"), 3u) << log.Text();
    // Present tables write nothing.
    EXPECT_NE(GetSfntTablePtrFM(font, FourCC("head")), nullptr);
    GlyphMetrics metrics;
    EXPECT_EQ(GetFontGlyphMetrics(font, 'A', &metrics), noErr);
    // Still 3: the successful table and metrics lookups in between added nothing.
    EXPECT_EQ(Count(log.Text(), "TrueTypeGlue/Access"), 3u);

    // A font the Font Manager does not have has no tables at all.
    PolyFont missing = font;
    // The rest of the record stays valid, so the failures below come from the font reference
    // alone.
    missing.fontRef = 0x7FFF0000;
    EXPECT_EQ(CountSfntTablesFM(missing), 0);
    EXPECT_EQ(GetFMTableDirPtr(missing), nullptr);
    EXPECT_EQ(GetFontGlyphMetrics(missing, 'A', &metrics), kSfntTableMissing);
    // Three calls on the unknown font bring the total from 3 to 6.
    EXPECT_EQ(Count(log.Text(), "TrueTypeGlue/Access"), 6u) << log.Text();
}

// Name ID 4 is the full font name. The results to keep apart are a missing record, which empties
// the string, and a missing 'name' table, which leaves it as it was.
TEST(TableAccess, NameStrings) {
    const PolyFont font = FontRecord(kDejaVuSans);
    BytesHandle handle(SfntOfFont(font.fontRef));
    Str255 name;
    ASSERT_EQ(GetSfntNameStringFM(font, 4, name), noErr);
    EXPECT_EQ(Text(name), "DejaVu Sans");
    ASSERT_EQ(GetSfntNameString(handle, 4, name), noErr);
    EXPECT_EQ(Text(name), "DejaVu Sans");
    EXPECT_EQ(GetSfntNameString(handle, 999, name), kSfntNoNameRecord);
    EXPECT_EQ(name[0], 0);

    // The NUL-terminated form never writes beyond its capacity.
    const UInt8* table = GetSfntTablePtr(handle, FourCC("name"));
    FontTableInfo info;
    ASSERT_EQ(GetSfntTableInfo(handle, FourCC("name"), &info), noErr);
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // A capacity of 6 leaves room for five characters and the NUL. The buffer is larger and filled
    // with '#', so a write past the capacity would show at index 6.
    EXPECT_EQ(GetSfntNameString(table, info.length, 4, buffer, 6), noErr);
    EXPECT_STREQ(buffer, "DejaV");
    EXPECT_EQ(buffer[6], '#');
    EXPECT_EQ(GetSfntNameString(table, info.length, 999, buffer, 6), kSfntNoNameRecord);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetSfntNameString(nullptr, 0, 4, buffer, 6), kSfntTableMissing);

    // A long name is cut to 255 bytes; a font without 'name' leaves the string alone.
    std::vector<UInt8> naming;
    AppendBE16(naming, 0);
    AppendBE16(naming, 1);
    // The text starts at byte 18: 6 bytes of table header and one 12-byte record. The record's
    // fields are platform, encoding, language, name ID, length and offset within the text.
    AppendBE16(naming, 18);
    for (UInt16 field : {1, 0, 0, 4, 300, 0})
        AppendBE16(naming, field);
    std::string longName(naming.begin(), naming.end());
    longName += std::string(300, 'x');
    BytesHandle longFont(MakeSfnt({{"name", longName}}));
    ASSERT_EQ(GetSfntNameString(longFont, 4, name), noErr);
    // A Pascal string's length byte cannot go above 255, so 45 of the 300 characters are dropped.
    EXPECT_EQ(Text(name), std::string(255, 'x'));
    BytesHandle noNames(MakeSfnt({{"cmap", CmapOf(1, 0, Format0(0))}}));
    EXPECT_EQ(GetSfntNameString(noNames, 4, name), kSfntTableMissing);
    EXPECT_EQ(Text(name), std::string(255, 'x'));
}

// The metrics of both routes against fontTools' reading of the same tables.
TEST(TableAccess, GlyphMetricsAgreeWithTheFontsTables) {
    for (const char* family : {kDejaVuSans, kLiberationSerif}) {
        SCOPED_TRACE(family);
        const PolyFont font = FontRecord(family);
        const std::string sfnt = SfntOfFont(font.fontRef);
        BytesHandle handle(sfnt);
        ExternalTool::Scratch scratch("TrueTypeAccess");
        // Letters with and without descenders, punctuation, a space, and three codes above 127
        // that have to go through the Mac Roman map.
        const std::string codes = "AgQ&,. \x8E\x80\x96";
        std::vector<std::string> requests;
        for (char c : codes)
            requests.push_back("code " + std::to_string(UInt8(c)));
        // The results come back in the order of the requests, which is how the loop below pairs
        // them with the codes.
        const std::vector<Decoded> expected = FontToolsGlyphs(WriteFont(scratch, sfnt), requests);
        ASSERT_EQ(expected.size(), codes.size());
        for (size_t i = 0; i < codes.size(); ++i) {
            // Through UInt8 first, because a signed char would turn 0x8E into -114 instead of 142.
            const UInt16 code = UInt8(codes[i]);
            SCOPED_TRACE(code);
            EXPECT_EQ(GetCharGlyphIndexFM(font, code), expected[i].glyph);
            EXPECT_EQ(GetCharGlyphIndex(handle, code), expected[i].glyph);
            GlyphMetrics fm{}, resource{};
            ASSERT_EQ(GetFontGlyphMetrics(font, code, &fm), noErr);
            ASSERT_EQ(GetGlyphMetrics(handle, code, &resource), noErr);
            // The comparison ends with the first byte of hasOutline, so bytes after it, such as
            // padding, cannot make equal metrics look different.
            EXPECT_EQ(std::memcmp(&fm, &resource, offsetof(GlyphMetrics, hasOutline) + 1), 0);
            EXPECT_EQ(fm.unitsPerEm, 2048);
            EXPECT_EQ(fm.advance, expected[i].advance);
            EXPECT_EQ(fm.xMin, expected[i].box[0]);
            EXPECT_EQ(fm.yMin, expected[i].box[1]);
            EXPECT_EQ(fm.xMax, expected[i].box[2]);
            EXPECT_EQ(fm.yMax, expected[i].box[3]);
            // The space has an advance width but no contours, so it is the one code here without
            // an outline.
            EXPECT_EQ(fm.hasOutline, code == ' ' ? 0 : 1);
        }
    }
}

TEST(TableAccess, GlobalMetricsComeFromHeadAndHhea) {
    const PolyFont font = FontRecord(kLiberationSerif);
    BytesHandle handle(SfntOfFont(font.fontRef));
    GlobalGlyphMetrics fm{}, resource{};
    ASSERT_EQ(GetFontGlobalGlyphMetrics(font, &fm), noErr);
    ASSERT_EQ(GetGlobalGlyphMetrics(handle, &resource), noErr);
    // Both records were zeroed before the calls, so a field that one route leaves unset shows up
    // unless its value is 0.
    EXPECT_EQ(std::memcmp(&fm, &resource, sizeof fm), 0);
    const UInt8* head = GetSfntTablePtr(handle, FourCC("head"));
    const UInt8* hhea = GetSfntTablePtr(handle, FourCC("hhea"));
    EXPECT_EQ(fm.unitsPerEm, ReadBE16(head + 18));
    // Coordinates are signed: ReadBE16 yields 0xFE00 as 65024, and the cast makes it -512. The
    // units per em and the largest advance are unsigned and need no cast.
    EXPECT_EQ(fm.xMin, SInt16(ReadBE16(head + 36)));
    EXPECT_EQ(fm.yMax, SInt16(ReadBE16(head + 42)));
    EXPECT_EQ(fm.ascender, SInt16(ReadBE16(hhea + 4)));
    EXPECT_EQ(fm.descender, SInt16(ReadBE16(hhea + 6)));
    EXPECT_EQ(fm.advanceMax, ReadBE16(hhea + 10));
    // Has 'hhea' at its usual 36 bytes but no 'head', so one present table must not be enough.
    BytesHandle headless(MakeSfnt({{"hhea", std::string(36, '\0')}}));
    EXPECT_EQ(GetGlobalGlyphMetrics(headless, &resource), kSfntTableMissing);
}

// Damaged bytes must give smaller counts and missing tables, while tables that are still intact
// stay readable.
TEST(TableAccess, DamagedDirectoriesHoldOnlyWhatFits) {
    // Six bytes hold the version and a count of 5 but not the full 12-byte header, so no tables
    // are reported. The explicit length keeps the NUL bytes in the string.
    BytesHandle tiny(std::string("\0\1\0\0\0\5", 6));
    EXPECT_EQ(CountSfntTables(tiny), 0);
    EXPECT_EQ(GetSfntTablePtr(tiny, FourCC("head")), nullptr);
    // A directory that claims more entries than the bytes hold, and an entry past the end.
    std::string sfnt = MakeSfnt({{"cmap", CmapOf(1, 0, Format0(0))}, {"name", "names"}});
    // Byte 5 is the low half of the table count, which now claims 40 entries instead of 2.
    sfnt[5] = 40;
    // The second entry starts at 12 + 16 = 28 and keeps its table's offset 8 bytes in, at 36. The
    // new offset, 65536, lies far beyond this small font.
    WriteBE32(reinterpret_cast<UInt8*>(sfnt.data()) + 12 + 16 + 8, 0x10000);
    BytesHandle damaged(sfnt);
    // The count is limited to the whole 16-byte entries that fit after the header, whatever the
    // header claims.
    EXPECT_EQ(CountSfntTables(damaged), SInt32((sfnt.size() - 12) / 16));
    FontTableInfo info;
    EXPECT_EQ(GetSfntTableInfo(damaged, FourCC("name"), &info), kSfntTableMissing);
    EXPECT_EQ(GetSfntTablePtr(damaged, FourCC("name")), nullptr);
    // Format0(0) maps each code to itself, so the undamaged 'cmap' still answers with 65 for 'A'.
    EXPECT_EQ(GetCharGlyphIndex(damaged, 'A'), 'A');
    EXPECT_EQ(CountSfntTables(nullptr), 0);
}

} // namespace
