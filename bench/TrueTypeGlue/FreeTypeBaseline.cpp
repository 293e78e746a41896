/*
 * Opens the font's file with FreeType and loads its glyph outlines one by one. If opening fails
 * the face stays null, GlyphCount gives 0, and LoadEveryGlyph then returns 0 rather than -1.
 */
#include "FreeTypeBaseline.h"

#include "Platform/Fonts/FontCatalog.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct FreeTypeBaseline::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        // The face goes first, since FT_Done_FreeType also destroys the library's remaining faces
        // and would leave this pointer dangling.
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

FreeTypeBaseline::FreeTypeBaseline(FMFont font) : mFace(std::make_unique<Face>()) {
    // The Font Manager's font: the family in the high 16 bits, the style in the low.
    FontFace* face = FontCatalog::Shared().Face(SInt16(font >> 16), Style(font & (bold | italic)));
    if (face == nullptr || FT_Init_FreeType(&mFace->library) != 0) return;
    if (FT_New_Face(mFace->library, face->Path().c_str(), 0, &mFace->face) != 0)
        mFace->face = nullptr;
}

FreeTypeBaseline::~FreeTypeBaseline() = default;

long FreeTypeBaseline::GlyphCount() const {
    return mFace->face != nullptr ? mFace->face->num_glyphs : 0;
}

long FreeTypeBaseline::LoadEveryGlyph() {
    long points = 0;
    for (long glyph = 0; glyph < GlyphCount(); ++glyph) {
        // Unscaled loading gives font units, so no character size has to be set beforehand.
        if (FT_Load_Glyph(mFace->face, FT_UInt(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            return -1;
        points += mFace->face->glyph->outline.n_points;
    }
    return points;
}
