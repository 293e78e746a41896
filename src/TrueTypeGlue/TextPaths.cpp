// A string in the current port's font as contour paths, and framed with the pen.

#include "TrueTypeGlue/Paths.h"

#include "TrueTypeGlue/Access.h"
#include "TrueTypeGlue/FixedMath.h"
#include "TrueTypeGlue/PathMath.h"

#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDText.h"

using FixedMath::Saturate;

namespace {

// Stands in when the port's text size is 0.
constexpr SInt16 kDefaultTextSize = 12;

// The factor that takes font units to 16.16 units of the port: the text size times the scale,
// per unit of the em.
Fixed PerFontUnit(SInt16 size, Fixed scale, UInt16 unitsPerEm) {
    // The product is formed in 64 bits, which its largest value fits. Size 12, scale 1.0 and 2048
    // units per em give 12 * 65536 * 65536 / 2048 = 25165824, or 384.0 in 16.16: one font unit
    // becomes 384/65536 of a port unit.
    return FixedMath::Divide(SInt64(size) * scale * 65536, unitsPerEm);
}

} // namespace

paths* Text2Paths(ConstStr255Param text, FixPoint scale, FixPoint* endPen) {
    GrafPtr port = nullptr;
    GetPort(&port);
    Handle font = GetSfntHandle(GetPortTextFont(port), GetPortTextFace(port));
    if (font == nullptr) return nullptr;
    const SInt8 state = GetFontState(font);
    GlobalGlyphMetrics global;
    GlyphOutline outline;
    paths* result = nullptr;
    Point penAt;
    GetPen(&penAt);
    FixPoint pen = {Fixed(penAt.h) * 65536, Fixed(penAt.v) * 65536};
    if (GetGlobalGlyphMetrics(font, &global) == noErr && global.unitsPerEm != 0 &&
        InitGlyphOutline(&outline) == noErr) {
        const SInt16 size = GetPortTextSize(port) != 0 ? GetPortTextSize(port) : kDefaultTextSize;
        const Fixed sx = PerFontUnit(size, scale.x, global.unitsPerEm);
        const Fixed sy = PerFontUnit(size, scale.y, global.unitsPerEm);
        bool complete = true;
        for (UInt8 i = 1; complete && i <= text[0]; ++i) {
            const SInt32 glyph = GetCharGlyphIndex(font, text[i]);
            if (glyph < 0 || GetGlyphOutline(font, glyph, &outline, nullptr) != noErr) continue;
            // Scaling comes before the move because the pen is already in port units and would
            // otherwise be scaled as well.
            ScaleGlyphOutline(&outline, sx, sy);
            MoveToGlyphOutline(&outline, pen.x, pen.y);
            paths* letter = OutlineToPaths(&outline);
            // On success AppendPaths has disposed of the old result, so the new block must replace
            // it; on failure the old one is still owned here and is disposed of after the loop.
            paths* joined = letter != nullptr ? AppendPaths(result, letter) : nullptr;
            DisposePaths(letter);
            complete = joined != nullptr;
            if (complete) result = joined;
            pen.x = Saturate(SInt64(pen.x) + outline.advanceX);
            pen.y = Saturate(SInt64(pen.y) + outline.advanceY);
        }
        KillGlyphOutline(&outline);
        if (!complete) {
            DisposePaths(result);
            result = nullptr;
        }
    }
    // Written even when the result is null, except when no font was found.
    if (endPen != nullptr) *endPen = pen;
    SetFontState(font, state);
    return result;
}

void FrameText(ConstStr255Param text, FixPoint scale, bool mark) {
    FixPoint pen;
    paths* p = Text2Paths(text, scale, &pen);
    // An empty string also gives null, so the port's pen then stays where it was.
    if (p == nullptr) return;
    FramePaths(p, 0);
    if (mark) MarkPaths(p);
    DisposePaths(p);
    // Comes last because framing the contours draws with the port's pen and moves it.
    MoveTo(PathMath::Rounded(pen.x), PathMath::Rounded(pen.y));
}
