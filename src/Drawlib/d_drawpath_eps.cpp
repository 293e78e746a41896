/*
 * Walks an outline of points with kinds into the current device's path operations, between
 * DrawPathStart and DrawPathStop. Both entry points share one walk, which gives up at the first
 * failing step. They differ on missing input: DrawPolyPathCmds passes over a null outline quietly,
 * while DrawPolylistAsPathCmds has it logged and gives 2.
 */
#include "Drawlib/d_drawpath_eps.h"

#include "Drawlib/d_dispatch.h"
#include "GUI/Application/ReportError/CReportError.h"

namespace {

constexpr const char* kVDrawSource = "TYPESET/V_DRAW";

// The steps of the walk, logged as the line of a failure.
enum : int {
    kMalformedStep = 1,
    kStartStep = 2,
    kMovetoStep = 3,
    kCurvetoStep = 4,
    kLinetoStep = 5,
    kStopStep = 6,
};

// The device's own result goes only into the log, as its 16-bit pattern, so -1 is logged as 65535;
// callers see 2.
SInt16 Failed(int step, SInt16 result) {
    CReportError::ReportError(kVDrawSource, step, UInt32(UInt16(result)));
    return 2;
}

SInt16 WalkPathCmds(const ColorPair* colors, UInt32 brush, const EPSOutline* o) {
    if (o == nullptr || colors == nullptr) return Failed(kMalformedStep, 0);
    const UInt32 n = o->count;
    if (n == 0) return 0;
    if (n > kEPSPointLimit) return Failed(kMalformedStep, 0);
    if (SInt16 r = DrawPathStart(colors, brush, UInt16(n))) return Failed(kStartStep, r);
    for (UInt32 i = 0; i < n; ++i) {
        const UInt8 kind = o->kinds[i];
        if (kind == kEPSMoveTo) {
            if (SInt16 r = DrawPathMoveto(o->xs[i], o->ys[i])) return Failed(kMovetoStep, r);
        } else if (kind == kEPSCurvePoint) {
            if (i + 2 >= n) return Failed(kMalformedStep, 0);
            if (SInt16 r = DrawPathCurveto(o->xs + i, o->ys + i)) return Failed(kCurvetoStep, r);
            // Leaves i on the end point, which the loop's increment then passes: a curve at 4 uses
            // points 4 to 6 and the walk goes on at 7.
            i += 2;
        }
        if (o->kinds[i] == kEPSLineTo)
            if (SInt16 r = DrawPathLineto(o->xs[i], o->ys[i])) return Failed(kLinetoStep, r);
    }
    if (SInt16 r = DrawPathStop()) return Failed(kStopStep, r);
    return 0;
}

} // namespace

SInt16 DrawPolyPathCmds(const EPSOutline* outline, UInt32 color, UInt32 brush) {
    if (color == 0 || outline == nullptr || outline->count == 0) return 0;
    const ColorPair pair = {0, color};
    return WalkPathCmds(&pair, brush, outline);
}

SInt16 DrawPolylistAsPathCmds(const ColorPair* colors, UInt32 brush, const EPSOutline* outline) {
    return WalkPathCmds(colors, brush, outline);
}
