/*
 * Draws byte strings with cairo, using the font, size, encoding and mode kept in the context's
 * state. CGContextSelectFont must have stored a font before CGContextShowText does anything.
 * ShowText has Glyphs map bytes to positioned glyphs, sets cairo's font and matrix, lets Paint
 * fill, stroke or clip, and then moves the translation of the text matrix, so consecutive calls
 * continue on the same line.
 */
#include "Platform/Fonts/CGContextText.h"

#include "Platform/Fonts/FontCatalog.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Quartz/CGContextRecord.h"
#include "Platform/Text/MacRoman.h"

#include <string>
#include <vector>

namespace {

const FontFace* FaceOf(CGContextRef c) {
    return static_cast<const FontFace*>(c->state.textFont);
}

// Outside Mac Roman the byte value is itself the code point: 0xE9 gives é directly, while in Mac
// Roman é is 0x8E and needs the conversion.
char32_t Character(CGContextRef c, UInt8 byte) {
    return c->state.textEncoding == kCGEncodingMacRoman ? MacRomanToUnicode(byte) : byte;
}

// The glyphs of the bytes in user space, from the text position; *advance receives their
// width in text space.
std::vector<cairo_glyph_t> Glyphs(CGContextRef c, const FontFace& face, const UInt8* text,
                                  size_t length, double* advance) {
    // Converts font units to text space: at size 12 with 2048 units per em, an advance of 1024
    // becomes 6.
    const double scale = c->state.textSize / face.Units().unitsPerEm;
    const cairo_matrix_t& tm = c->textMatrix;
    std::vector<cairo_glyph_t> glyphs;
    double x = 0;
    for (size_t i = 0; i < length; ++i) {
        const UInt32 glyph = face.Glyph(Character(c, text[i]));
        // x accumulates untransformed, and the matrix is applied to a copy. Its translation is
        // included, so each glyph lands relative to the text position.
        double ux = x, uy = 0;
        cairo_matrix_transform_point(&tm, &ux, &uy);
        glyphs.push_back({glyph, ux, uy});
        x += face.Advance(glyph) * scale;
    }
    *advance = x;
    return glyphs;
}

// The glyph outlines become a path that is filled, stroked and clipped in that order. The preserve
// variants keep the path alive for the next step. An invisible mode returns early, yet the caller
// still advances the position.
void Paint(CGContextRef c, const std::vector<cairo_glyph_t>& glyphs) {
    cairo_t* cr = c->Cairo();
    const SInt32 mode = c->state.textDrawingMode;
    if (mode == kCGTextInvisible) return;
    CairoPathKeeper keep(cr);
    cairo_glyph_path(cr, glyphs.data(), int(glyphs.size()));
    const bool fill = mode == kCGTextFill || mode == kCGTextFillStroke || mode == kCGTextFillClip ||
                      mode == kCGTextFillStrokeClip;
    const bool stroke = mode == kCGTextStroke || mode == kCGTextFillStroke ||
                        mode == kCGTextStrokeClip || mode == kCGTextFillStrokeClip;
    if (fill) {
        c->UseColor(c->state.fill);
        cairo_fill_preserve(cr);
    }
    if (stroke) {
        c->UseColor(c->state.stroke);
        cairo_stroke_preserve(cr);
    }
    // The four clipping modes are the highest values, 4 to 7. kCGTextClip paints nothing and only
    // narrows the clip.
    if (mode >= kCGTextFillClip) {
        cairo_clip(cr);
    }
}

} // namespace

void CGContextSelectFont(CGContextRef c, const char* name, CGFloat size,
                         CGTextEncoding textEncoding) {
    if (c == nullptr || name == nullptr) return;
    InitFonts();
    FontCatalog& catalog = FontCatalog::Shared();
    // A name the catalog doesn't know yields family number 0, so a face is still looked up.
    const FontFace* face = catalog.Face(catalog.FamilyNumber(UTF8ToMacRoman(name)), normal);
    c->state.textFont = face;
    c->state.textSize = size;
    c->state.textEncoding = textEncoding;
}

void CGContextSetFontSize(CGContextRef c, CGFloat size) {
    if (c != nullptr) c->state.textSize = size;
}

void CGContextSetTextDrawingMode(CGContextRef c, CGTextDrawingMode mode) {
    // A mode outside 0 to 7 is ignored and the previous one stays.
    if (c != nullptr && mode >= kCGTextFill && mode <= kCGTextClip) c->state.textDrawingMode = mode;
}

void CGContextSetTextPosition(CGContextRef c, CGFloat x, CGFloat y) {
    if (c == nullptr) return;
    // Only the translation changes; scale and rotation of the text matrix remain.
    c->textMatrix.x0 = x;
    c->textMatrix.y0 = y;
}

CGPoint CGContextGetTextPosition(CGContextRef c) {
    if (c == nullptr) return CGPointZero;
    return {CGFloat(c->textMatrix.x0), CGFloat(c->textMatrix.y0)};
}

void CGContextSetTextMatrix(CGContextRef c, CGAffineTransform t) {
    // Replaces the text position too, since tx and ty become the matrix's translation.
    if (c != nullptr) cairo_matrix_init(&c->textMatrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
}

CGAffineTransform CGContextGetTextMatrix(CGContextRef c) {
    if (c == nullptr) return CGAffineTransformIdentity;
    const cairo_matrix_t& m = c->textMatrix;
    return {CGFloat(m.xx), CGFloat(m.yx), CGFloat(m.xy),
            CGFloat(m.yy), CGFloat(m.x0), CGFloat(m.y0)};
}

void CGContextShowText(CGContextRef c, const char* string, size_t length) {
    if (c == nullptr || string == nullptr || length == 0) return;
    const FontFace* face = FaceOf(c);
    if (face == nullptr || c->state.textSize <= 0) return;
    double advance = 0;
    std::vector<cairo_glyph_t> glyphs =
        Glyphs(c, *face, reinterpret_cast<const UInt8*>(string), length, &advance);
    // A context that can't be drawn on skips the painting but still moves the text position below.
    if (c->Drawable()) {
        cairo_t* cr = c->Cairo();
        // Glyph space (y down) through the text matrix into user space (y up).
        const cairo_matrix_t& tm = c->textMatrix;
        const double s = c->state.textSize;
        cairo_matrix_t fontMatrix;
        // The second column is negated to flip the glyphs upright: an identity text matrix at size
        // 12 gives (12, 0, 0, -12). The translation is 0 because Glyphs has already placed each
        // glyph.
        cairo_matrix_init(&fontMatrix, tm.xx * s, tm.yx * s, -tm.xy * s, -tm.yy * s, 0, 0);
        cairo_set_font_face(cr, face->Cairo());
        cairo_set_font_matrix(cr, &fontMatrix);
        Paint(c, glyphs);
    }
    // The position moves along the text matrix's baseline.
    double dx = advance, dy = 0;
    // Transforms a distance, so the translation isn't added twice: with a matrix that scales by 2,
    // an advance of 30 moves x0 by 60.
    cairo_matrix_transform_distance(&c->textMatrix, &dx, &dy);
    c->textMatrix.x0 += dx;
    c->textMatrix.y0 += dy;
}

void CGContextShowTextAtPoint(CGContextRef c, CGFloat x, CGFloat y, const char* string,
                              size_t length) {
    CGContextSetTextPosition(c, x, y);
    CGContextShowText(c, string, length);
}
