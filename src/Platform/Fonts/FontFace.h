#pragma once
// One font of the Font Manager: its file's tables, its metrics from 'head' and 'hhea', the
// advance widths of its characters (from 'hmtx', through the character map) and the Cairo font
// face that draws it. For the platform layer's own code.

#include "Platform/Fonts/FontFile.h"
#include "Platform/QuickDraw/CairoHandles.h"

#include <memory>
#include <string>

struct FT_FaceRec_;

class FontFace {
public:
    struct Metrics {
        SInt32 unitsPerEm;
        SInt32 ascender;  // above the baseline, positive
        SInt32 descender; // below the baseline, positive
        SInt32 lineGap;
        SInt32 advanceWidthMax;
    };

    // The font at index of the file; null unless it is a TrueType font with 'glyf' outlines and
    // sound 'head' and 'hhea' tables that FreeType can load.
    static std::unique_ptr<FontFace> Load(const std::string& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontFile& File() const { return *mFile; }
    const Metrics& Units() const { return mMetrics; }
    const std::string& Path() const { return mPath; }
    // Whether the font itself is bold or italic (from 'head').
    bool IsBold() const { return mBold; }
    bool IsItalic() const { return mItalic; }

    // The glyph of a Unicode character; 0 (the missing glyph) when the font has none.
    UInt32 Glyph(char32_t c) const;
    // A glyph's advance width in font units.
    SInt32 Advance(UInt32 glyph) const;
    // Borrowed; lives as long as the face.
    cairo_font_face_t* Cairo() const { return mCairo; }

private:
    FontFace() = default;

    std::string mPath;
    std::unique_ptr<FontFile> mFile;
    FT_FaceRec_* mFreeType = nullptr;
    cairo_font_face_t* mCairo = nullptr;
    Metrics mMetrics{};
    bool mBold = false;
    bool mItalic = false;
    const UInt8* mHmtx = nullptr;
    size_t mHmtxSize = 0;
    UInt32 mLongMetrics = 0;
};
