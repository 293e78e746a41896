/*
 * Passes each drawing call to the matching function pointer in theMainDevice, after checking that
 * the pointer exists and, for fills, brushes and lines, that the drawing colour is not 0. On top
 * of these thin calls sit combined ones that set colours and brush, fill, then brush, and stop at
 * the first nonzero result. Colour and brush are shared state in theMainDevice: DrawPolylist and
 * DrawPolyline put them back, while FillAndBrushPolylist leaves its last colour current. Path
 * calls run from DrawPathStart to DrawPathStop, which share the kept colour pair and brush.
 */
#include "Drawlib/d_dispatch.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_fixed.h"

UInt8 bColoringBook = 0;

namespace {

// Palette indexes of colouring-book mode.
constexpr UInt32 kColoringBookFill = 1;   // white
constexpr UInt32 kColoringBookFrame = 17; // black

bool HasColor() {
    return theMainDevice.drawingColor != 0;
}

SInt16 Offset(SInt16 value, SInt16 delta) {
    // The sum is formed in 32 bits, as 32760 + 20 = 32780 no longer fits an SInt16, and
    // SaturateSigned then brings it into range.
    return SaturateSigned(SInt32(value) + delta);
}

// The pair as colouring-book mode draws it.
ColorPair ColoringBookPair(ColorPair pair) {
    // A pair of fill 5 and frame 0 becomes 1 and 17, so a fill gains an outline it did not have;
    // fill 0 and frame 9 becomes 0 and 17, and a pair of zeros stays as it is.
    if (pair.fill != 0) return {kColoringBookFill, kColoringBookFrame};
    if (pair.frame != 0) pair.frame = kColoringBookFrame;
    return pair;
}

// The lines of one contour of k points starting at point `first`.
SInt16 FrameContour(SInt16 dx, SInt16 dy, const SInt16* xs, const SInt16* ys, UInt32 first,
                    UInt16 k) {
    // k must be at least 1, which the caller ensures by stopping at a 0 count. With first 4 and k
    // 3 the lines are 4-5, 5-6 and 4-6; with k 1 the loop is skipped and one zero-length line is
    // drawn.
    UInt32 last = first + k - 1;
    for (UInt32 i = first + 1; i <= last; ++i) {
        SInt16 result = DrawLine(Offset(xs[i - 1], dx), Offset(ys[i - 1], dy), Offset(xs[i], dx),
                                 Offset(ys[i], dy));
        if (result != kDrawDone) return result;
    }
    return DrawLine(Offset(xs[first], dx), Offset(ys[first], dy), Offset(xs[last], dx),
                    Offset(ys[last], dy));
}

} // namespace

SInt16 FillPolylist(const SInt16* xs, const SInt16* ys, UInt16, const UInt16*, const UInt16*,
                    const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    SInt16 result = kDrawDone;
    if (theMainDevice.fillPolylist != nullptr && HasColor())
        result = theMainDevice.fillPolylist(xs, ys, counts);
    // The abort hook is asked even when nothing was drawn, but a failure reported by the device is
    // kept in preference to the abort.
    if (result == kDrawDone && DrawAbortFunction() != 0) result = kDrawAborted;
    return result;
}

SInt16 BrushPolylist(const SInt16* xs, const SInt16* ys, UInt16, const UInt16*,
                     const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    // Having nothing to draw counts as success, so combined calls carry on. The abort hook is not
    // asked here.
    if (theMainDevice.brushPolylist == nullptr || !HasColor()) return kDrawDone;
    return theMainDevice.brushPolylist(theMainDevice.brushWidth, theMainDevice.brushHeight, xs, ys,
                                       counts);
}

SInt16 FillAndBrushPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a,
                            const UInt16* b, const UInt16* counts, const ColorPair* colors) {
    if (colors != nullptr) DrawWithDrawingColor(colors->fill);
    SInt16 result = FillPolylist(xs, ys, n, a, b, counts);
    // A failed or aborted fill ends the call before the frame, with the fill colour still current.
    if (result != kDrawDone) return result;
    if (colors != nullptr) {
        // When the frame is 0 or equals the fill, the fill colour is already current and serves
        // for the brush, so the colour is not set again.
        if (colors->frame != 0 && colors->frame != colors->fill)
            DrawWithDrawingColor(colors->frame);
    } else if ((theMainDevice.brushWidth | theMainDevice.brushHeight) <= 1) {
        // The OR is at most 1 only when neither side exceeds 1: 1 | 1 is 1, but 2 | 1 is 3 and
        // goes on to the brush.
        return kDrawDone;
    }
    return BrushPolylist(xs, ys, n, a, counts);
}

SInt16 DrawPolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a, const UInt16* b,
                    const UInt16* counts, const ColorPair* colors, UInt32 brush) {
    UInt32 savedColor = GetDrawingColor();
    UInt32 savedBrush = GetBrushSize();
    BrushWithOval(brush);
    // Drawn with a copy: the caller's pair may be a site's stored colours.
    ColorPair bookPair;
    if (bColoringBook && colors != nullptr) {
        bookPair = ColoringBookPair(*colors);
        // bookPair is declared outside this block because colors points to it during the call
        // below.
        colors = &bookPair;
    }
    SInt16 result = FillAndBrushPolylist(xs, ys, n, a, b, counts, colors);
    SetBrushSize(BrushSizeWidth(savedBrush), BrushSizeHeight(savedBrush));
    // Goes through DrawWithDrawingColor and not straight to the field, so a device with its own
    // colouring is switched back too. This happens after a failure as well.
    DrawWithDrawingColor(savedColor);
    return result;
}

SInt16 DrawPolyline(const SInt16* xs, const SInt16* ys, UInt16 n, UInt32 color, UInt32 brush) {
    UInt32 savedColor = GetDrawingColor();
    UInt32 savedBrush = GetBrushSize();
    BrushWithOval(brush);
    DrawWithDrawingColor(color);
    SInt16 result = BrushPolyline(xs, ys, n);
    DrawWithDrawingColor(savedColor);
    SetBrushSize(BrushSizeWidth(savedBrush), BrushSizeHeight(savedBrush));
    return result;
}

SInt16 BrushPolyline(const SInt16* xs, const SInt16* ys, UInt16 n) {
    // The test of n also protects the read of xs[0] below.
    if (theMainDevice.brushLine == nullptr || !HasColor() || n == 0) return kDrawDone;
    // This zero-length line lets a single point leave a mark. If it fails, the loop condition
    // keeps the segments from starting.
    SInt16 result = theMainDevice.brushLine(xs[0], ys[0], xs[0], ys[0]);
    for (UInt16 i = 1; i < n && result == kDrawDone; ++i)
        result = theMainDevice.brushLine(xs[i - 1], ys[i - 1], xs[i], ys[i]);
    return result;
}

SInt16 DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    if (theMainDevice.drawLine == nullptr || !HasColor()) return kDrawDone;
    return theMainDevice.drawLine(x0, y0, x1, y1);
}

SInt16 BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    if (theMainDevice.brushLine == nullptr || !HasColor()) return kDrawDone;
    return theMainDevice.brushLine(x0, y0, x1, y1);
}

SInt16 FramePolylist(const SInt16* xs, const SInt16* ys, UInt16 n, const UInt16* a,
                     const UInt16* counts) {
    return FramePolylistWithOffset(0, 0, xs, ys, n, a, counts);
}

SInt16 FramePolylistWithOffset(SInt16 dx, SInt16 dy, const SInt16* xs, const SInt16* ys, UInt16,
                               const UInt16*, const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    UInt32 first = 0;
    for (const UInt16* k = counts; *k != 0; ++k) {
        SInt16 result = FrameContour(dx, dy, xs, ys, first, *k);
        if (result != kDrawDone) return result;
        // Counts 4, 3, 0 give contours starting at points 0 and 4; the 0 ends the walk, so the
        // list must have one.
        first += *k;
    }
    // Asked once after all contours, not between them.
    return DrawAbortFunction() != 0 ? kDrawAborted : kDrawDone;
}

SInt16 DrawPathQuery() {
    // The answer 0 for a missing query sends callers to the polylist calls.
    return theMainDevice.pathQuery != nullptr ? theMainDevice.pathQuery() : 0;
}

SInt16 DrawPathStart(const ColorPair* colors, UInt32 brush, UInt16 pathCode) {
    // Only the pointer is kept, so the caller's pair must stay alive until DrawPathStop. It is
    // recorded even when the device has no pathStart.
    drawPathColors = colors;
    drawPathBrush = brush;
    if (theMainDevice.pathStart == nullptr) return kDrawFailed;
    return theMainDevice.pathStart(colors, brush, pathCode);
}

SInt16 DrawPathMoveto(SInt16 x, SInt16 y) {
    return theMainDevice.pathMoveto != nullptr ? theMainDevice.pathMoveto(x, y) : kDrawFailed;
}

SInt16 DrawPathLineto(SInt16 x, SInt16 y) {
    return theMainDevice.pathLineto != nullptr ? theMainDevice.pathLineto(x, y) : kDrawFailed;
}

SInt16 DrawPathCurveto(const SInt16* xs, const SInt16* ys) {
    return theMainDevice.pathCurveto != nullptr ? theMainDevice.pathCurveto(xs, ys) : kDrawFailed;
}

SInt16 DrawPathClose() {
    return theMainDevice.pathClose != nullptr ? theMainDevice.pathClose() : kDrawFailed;
}

SInt16 DrawPathStop() {
    if (theMainDevice.pathStop == nullptr) return kDrawFailed;
    // Receives the pair and brush of the latest DrawPathStart, even if that call failed.
    return theMainDevice.pathStop(drawPathColors, drawPathBrush);
}

SInt16 FlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                 RgnHandle mask) {
    if (theMainDevice.flexImage == nullptr) return kDrawDone;
    return theMainDevice.flexImage(world, source, destination, mode, mask);
}

SInt16 PathFlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                     RgnHandle mask) {
    if (theMainDevice.pathFlexImage == nullptr) return kDrawFailed;
    return theMainDevice.pathFlexImage(world, source, destination, mode, mask);
}

SInt16 DrawError() {
    return theMainDevice.error != nullptr ? theMainDevice.error() : 0;
}

SInt16 DrawRunArray(const APoint*, UInt16, const UInt32*) {
    // Does not depend on the current device, and none of the arguments is read.
    return kDrawFailed;
}

SInt16 DrawOpen(Handle, VexoutType, UInt8) {
    return kDrawDone;
}

void DrawClose() {}
