/*
 * Writes a path piece by piece as relative text and paints it at the stop. Between calls
 * thePSOutput holds the current point and the start of the subpath, so the calls must come in
 * drawing order: start, then moves, lines, curves and closes, then the stop.
 */
#include "Drawlib/d_pspath.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_psdraw.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pstext.h"

namespace {

constexpr SInt16 kDevicePaths = 2;

} // namespace

SInt16 PS_DrawPathQuery() {
    return kDevicePaths;
}

SInt16 PS_DrawPathStart(const ColorPair*, UInt32, UInt16) {
    // Gives a close that comes before any move a point to return to.
    thePSOutput.first = thePSOutput.current;
    return kDrawDone;
}

SInt16 PS_DrawPathMoveto(SInt16 x, SInt16 y) {
    PS_SendMoveTo(x, y);
    thePSOutput.first = thePSOutput.current;
    return kDrawDone;
}

SInt16 PS_DrawPathLineto(SInt16 x, SInt16 y) {
    PS_SendLineTo(x, y);
    return kDrawDone;
}

SInt16 PS_DrawPathCurveto(const SInt16* xs, const SInt16* ys) {
    if (xs == nullptr || ys == nullptr) return kDrawFailed;
    // All three points are measured from where the curve begins, not from one another: from (10,
    // 10), the points (20, 10), (30, 20), (30, 30) give "10 0 20 10 20 20 CU".
    const APoint c = thePSOutput.current;
    int d[6];
    for (int i = 0; i < 3; ++i) {
        d[2 * i] = int(xs[i]) - c.x;
        d[2 * i + 1] = int(ys[i]) - c.y;
    }
    SendFormattedPostScript("%d %d %d %d %d %d CU\r", d[0], d[1], d[2], d[3], d[4], d[5]);
    thePSOutput.current = {xs[2], ys[2]};
    return kDrawDone;
}

SInt16 PS_DrawPathClose() {
    thePSOutput.current = thePSOutput.first;
    SendPostScript("C\r");
    return kDrawDone;
}

SInt16 PS_DrawPathStop(const ColorPair* colors, UInt32 brush) {
    const SInt32 width = (SInt32(BrushSizeWidth(brush)) + BrushSizeHeight(brush)) / 2;
    // Holds for every branch below, as F, S and the discard text each end at the origin.
    thePSOutput.current = thePSOutput.origin;
    const UInt32 fill = colors != nullptr ? colors->fill : 0;
    const UInt32 frame = colors != nullptr ? colors->frame : 0;
    if (fill == 0 && frame == 0) {
        // Nothing to paint: the path must not stay for the next one to paint, and the
        // PostScript current point goes back to the origin as ours did.
        PS_SendDiscardPath();
        return kDrawDone;
    }
    if (fill != 0) {
        PS_DrawColoring(fill);
        // FS keeps the path for the stroke that follows; F would use it up and leave nothing to
        // outline.
        SendPostScript(frame != 0 ? "FS\r" : "F\r");
    }
    if (frame != 0) {
        PS_DrawColoring(frame);
        PS_SendStroke(width);
    }
    return kDrawDone;
}
