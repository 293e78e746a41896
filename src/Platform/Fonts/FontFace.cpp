/*
 * Loads one TrueType font and answers for its metrics, glyph numbers and advance widths. Load
 * reads 'head', 'hhea' and 'hmtx' from the mapped file, then has FreeType open the same path and
 * wraps that face for Cairo. Glyph turns a character into the index that Advance looks up in
 * 'hmtx'. That table is read in place, so mFile must live as long as the face.
 */
#include "Platform/Fonts/FontFace.h"

#include "Platform/Core/BigEndian.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// FreeType loads the faces and maps characters; the Font Manager's own tables give the metrics.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

SInt32 Signed16(const UInt8* p) {
    return SInt16(ReadBE16(p));
}

} // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, int index) {
    std::unique_ptr<FontFile> file = FontFile::Open(path, index);
    if (!file || !file->HasTable(FourCC("glyf"))) return nullptr;
    size_t headSize = 0, hheaSize = 0;
    const UInt8* head = file->TableData(FourCC("head"), &headSize);
    const UInt8* hhea = file->TableData(FourCC("hhea"), &hheaSize);
    // A missing table has size 0 and ends here too.
    if (headSize < 54 || hheaSize < 36) return nullptr;
    std::unique_ptr<FontFace> face(new FontFace);
    // 'hhea' stores depth below the baseline as a negative number; -512 becomes 512.
    face->mMetrics = {SInt32(ReadBE16(head + 18)), Signed16(hhea + 4), -Signed16(hhea + 6),
                      Signed16(hhea + 8), SInt32(ReadBE16(hhea + 10))};
    if (face->mMetrics.unitsPerEm <= 0) return nullptr;
    const UInt16 macStyle = ReadBE16(head + 44);
    face->mBold = (macStyle & 1) != 0;
    face->mItalic = (macStyle & 2) != 0;
    face->mLongMetrics = ReadBE16(hhea + 34);
    face->mHmtx = file->TableData(FourCC("hmtx"), &face->mHmtxSize);
    // Advance falls back on the last long entry, so there must be at least one and all must lie in
    // the table.
    if (face->mLongMetrics == 0 || face->mHmtxSize < 4 * size_t(face->mLongMetrics)) return nullptr;

    FT_Face ft = nullptr;
    if (Library() == nullptr || FT_New_Face(Library(), path.c_str(), index, &ft) != 0)
        return nullptr;
    FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
    cairo_font_face_t* cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(cairo) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(cairo, &kFaceKey, ft, DoneFace) != CAIRO_STATUS_SUCCESS) {
        // DoneFace is not attached on this path, so the FreeType face is released by hand.
        cairo_font_face_destroy(cairo);
        FT_Done_Face(ft);
        return nullptr;
    }
    face->mPath = path;
    face->mFile = std::move(file);
    face->mFreeType = ft;
    face->mCairo = cairo;
    return face;
}

FontFace::~FontFace() {
    // The Cairo face owns the FreeType face and lets it go with its last reference.
    if (mCairo != nullptr) cairo_font_face_destroy(mCairo);
}

UInt32 FontFace::Glyph(char32_t c) const {
    return FT_Get_Char_Index(mFreeType, FT_ULong(c));
}

SInt32 FontFace::Advance(UInt32 glyph) const {
    // Glyphs past the long entries share the last width: with 3 entries, glyph 7 reads entry 2, at
    // byte 8.
    const UInt32 entry = glyph < mLongMetrics ? glyph : mLongMetrics - 1;
    return ReadBE16(mHmtx + 4 * size_t(entry));
}
