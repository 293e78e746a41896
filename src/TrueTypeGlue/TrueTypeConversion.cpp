// TrueType outlines into the library's Outline: each contour a move-to and runs of line and
// cubic segments, every quadratic segment raised to a cubic one.

#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "TrueTypeGlue/FoundryUnits.h"

#include "Platform/Memory/MacMemory.h"

#include <initializer_list>

namespace {

struct Pt {
    SInt32 x, y;
};

// Division drops the fraction towards zero: 3 and 4 give 3, -3 and -4 give -3. The sum cannot
// overflow, since PointAt keeps coordinates within 16 bits.
Pt Mid(Pt a, Pt b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Only the low 16 bits of a stored coordinate count, read as signed: 0x0000FFFF becomes -1.
Pt PointAt(const SInt32* xs, const SInt32* ys, SInt32 i) {
    return {SInt16(xs[i]), SInt16(ys[i])};
}

UInt16 AddVertex(Outline* o, Pt p, const GlyphMetrics* m, const PolyFont* f) {
    return ConvertTrueTypeVertex(o, p.x, p.y, m, f);
}

// Stores the pending command without clearing it; the caller starts the next run itself.
UInt16 AppendCommand(Outline* o) {
    if (o->commandCount >= kOutlineCommandLimit) return kPathCommandsFull;
    o->commands[o->commandCount++] = o->pendingCommand;
    return 0;
}

} // namespace

// Both axes are divided by fontHeight, which keeps the glyph's proportions. A y equal to
// fontAscent lands at 0, and points further down get larger values.
UInt16 ConvertTrueTypeVertex(Outline* o, SInt32 x, SInt32 y, const GlyphMetrics* metrics,
                             const PolyFont* font) {
    using FoundryUnits::Distance;
    using FoundryUnits::Frac;
    if (o->vertexCount >= kOutlineVertexLimit) return kPathVerticesFull;
    o->xs[o->vertexCount] = Frac(Distance(x, metrics->xMin), font->fontHeight);
    o->ys[o->vertexCount] = Frac(Distance(font->fontAscent, y), font->fontHeight);
    ++o->vertexCount;
    return 0;
}

// Makes at most one segment per point and keeps the open run in o->pendingCommand between calls,
// so points must come in contour order. An off-curve point yields a whole curve; an on-curve point
// yields a line only when the point before it is on the curve too.
UInt16 ConvertTrueTypePoint(Outline* o, SInt32 i, SInt32 last, const SInt32* xs, const SInt32* ys,
                            const UInt8* onCurve, const GlyphMetrics* metrics,
                            const PolyFont* font) {
    const SInt32 p = i == 0 ? last : i - 1;
    const SInt32 q = i == last ? 0 : i + 1;
    const Pt here = PointAt(xs, ys, i);
    const bool line = onCurve[i] != 0;
    if (line && onCurve[p] == 0) return 0; // the curve ending here is already made
    UInt8& run = o->pendingCommand;
    const UInt8 kind = line ? kPathLines : 0;
    const UInt8 segments = run & kPathSegmentMask;
    // A full run or a change of kind sends the run out first. With no segments yet the command is
    // kept, so a contour's move-to shares its byte with the first run.
    if (segments != 0 && (segments == kPathRunLimit || (run & kPathLines) != kind)) {
        if (const UInt16 result = AppendCommand(o); result != 0) return result;
        run = kind;
    }
    run = UInt8((run | kind) + 1);
    if (line) return AddVertex(o, here, metrics, font);
    // Two off-curve points in a row imply an on-curve point halfway between them.
    const Pt start = onCurve[p] != 0 ? PointAt(xs, ys, p) : Mid(PointAt(xs, ys, p), here);
    const Pt end = onCurve[q] != 0 ? PointAt(xs, ys, q) : Mid(here, PointAt(xs, ys, q));
    // Each cubic control point lies two thirds of the way from an end to the quadratic's control
    // point: x values 0, 30 and 60 give 20 and 40.
    const Pt c1 = {(start.x + 2 * here.x) / 3, (start.y + 2 * here.y) / 3};
    const Pt c2 = {(2 * here.x + end.x) / 3, (2 * here.y + end.y) / 3};
    for (const Pt& v : {c1, c2, end})
        if (const UInt16 result = AddVertex(o, v, metrics, font); result != 0) return result;
    return 0;
}

UInt16 ConvertTrueTypeContour(Outline* o, SInt32 n, const SInt32* xs, const SInt32* ys,
                              const UInt8* onCurve, const GlyphMetrics* metrics,
                              const PolyFont* font) {
    if (o->contourCount >= kOutlineContourLimit) return kPathContoursFull;
    ++o->contourCount;
    const SInt32 last = n - 1;
    SInt32 first = 0;
    Pt start;
    // The start has to be where the loop's last segment ends, or the contour would not close. If
    // point 0 is the start, the loop skips it, because the last point's curve already ends there.
    if (onCurve[last] != 0) {
        start = PointAt(xs, ys, last);
    } else if (onCurve[0] != 0) {
        start = PointAt(xs, ys, 0);
        first = 1;
    } else {
        start = Mid(PointAt(xs, ys, 0), PointAt(xs, ys, last));
    }
    if (const UInt16 result = AddVertex(o, start, metrics, font); result != 0) return result;
    o->pendingCommand = kPathMoveTo;
    for (SInt32 i = first; i < n; ++i)
        if (const UInt16 result = ConvertTrueTypePoint(o, i, last, xs, ys, onCurve, metrics, font);
            result != 0)
            return result;
    // The loop leaves its last run pending.
    return AppendCommand(o);
}

UInt16 ConvertTrueTypeGlyph(Outline* o, const GlyphOutline* glyph, const GlyphMetrics* metrics,
                            const PolyFont* font) {
    const SInt32 contours = glyph->contourCount, points = glyph->pointCount;
    if (contours <= 0) return 0;
    if (points <= 0 || GetHandleSize(glyph->endPoints) < Size(contours) * 2 ||
        GetHandleSize(glyph->onCurve) < points || GetHandleSize(glyph->xCoords) < points * 4 ||
        GetHandleSize(glyph->yCoords) < points * 4)
        return kFoundryLetterUnreadable;
    const auto* ends = reinterpret_cast<const UInt16*>(*glyph->endPoints);
    const auto* onCurve = reinterpret_cast<const UInt8*>(*glyph->onCurve);
    const auto* xs = reinterpret_cast<const SInt32*>(*glyph->xCoords);
    const auto* ys = reinterpret_cast<const SInt32*>(*glyph->yCoords);
    UInt16 result = 0;
    // End points are inclusive indices: 3 and 7 make two contours of four points, the second
    // starting at index 4.
    for (SInt32 c = 0, previous = -1; c < contours && result == 0; previous = ends[c++]) {
        if (ends[c] <= previous || ends[c] >= points) return kFoundryLetterUnreadable;
        const SInt32 n = ends[c] - previous;
        // One or two points enclose no area, so such a contour is passed over without failing the
        // glyph.
        if (n > 2)
            result = ConvertTrueTypeContour(o, n, xs + previous + 1, ys + previous + 1,
                                            onCurve + previous + 1, metrics, font);
    }
    if (o->commandCount > 0) o->commands[o->commandCount - 1] |= kPathLastCommand;
    return result;
}
