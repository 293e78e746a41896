#pragma once
// The floor the glyph benchmark is measured against: FreeType loading the same glyphs of the
// same font file that the Font Manager gives for a font, unscaled and unhinted.

#include "Platform/Fonts/Fonts.h"

#include <memory>

class FreeTypeBaseline {
public:
    explicit FreeTypeBaseline(FMFont font);
    ~FreeTypeBaseline();
    FreeTypeBaseline(const FreeTypeBaseline&) = delete;
    FreeTypeBaseline& operator=(const FreeTypeBaseline&) = delete;

    // 0 when FreeType cannot open the font.
    long GlyphCount() const;
    // Loads every glyph's outline; the number of points loaded, or -1 when a glyph fails.
    long LoadEveryGlyph();

private:
    struct Face;
    std::unique_ptr<Face> mFace;
};
