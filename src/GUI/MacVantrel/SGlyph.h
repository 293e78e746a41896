#pragma once
// One character of a font's glyph set: the glyph's metrics, its outline and its index. The
// glyph owns its outline's blocks and kills them when it goes.

#include "TrueTypeGlue/GlyphOutline.h"

class SGlyph {
public:
    SGlyph();
    ~SGlyph();
    SGlyph(const SGlyph&) = delete;
    SGlyph& operator=(const SGlyph&) = delete;

    void SetMetrics(const GlyphMetrics& metrics) { fMetrics = metrics; }
    void SetIndex(SInt32 index) { fIndex = index; }
    // Takes the outline's blocks over (killing the blocks it held before).
    void SetGlyphOutline(const GlyphOutline& outline);
    void SetCharCode(UInt16 code) { fCharCode = code; }

    const GlyphMetrics& GetMetrics() const { return fMetrics; }
    // The record itself, blocks and all: still the glyph's own.
    const GlyphOutline& GetGlyphOutline() const { return fOutline; }
    SInt32 GetIndex() const { return fIndex; }
    UInt16 GetCharCode() const { return fCharCode; }

private:
    GlyphMetrics fMetrics;
    GlyphOutline fOutline;
    SInt32 fIndex;
    UInt16 fCharCode;
};
