/*
 * Packs points into an Outline as vertices and run-length command bytes. A vertex is stored at
 * once, while the command byte of its run waits in pendingCommand, counting segments, until the
 * run fills, the segment kind changes, another contour begins or the path ends. The caller sets
 * the origin and extents first, then calls start, move-to, segments and end in that order.
 */
#include "Drawlib/d_path.h"

#include "Drawlib/d_debugger.h"
#include "Drawlib/d_fixed.h"

SInt16 buildOriginX, buildOriginY;
SInt16 buildNegationX, buildNegationY;
UInt16 buildExtentX, buildExtentY;

namespace {

UInt8 Segments(UInt8 command) {
    return command & kPathSegmentMask;
}

UInt16 Fail(UInt16 code, UInt16 offending) {
    TypesetDebuggerBreak(offending);
    return code;
}

// A coordinate of the caller's units as a fraction of the build frame.
UInt16 Uncoordinate(SInt16 value, SInt16 origin, SInt16 negation, UInt16 extent) {
    SInt16 d = SInt16(value - origin);
    // With origin 100 and width -200, the value 50 gives d = -50, which is flipped to 50 and
    // stored as 50 * 65536 / 200 = 16384, a quarter of the extent.
    if (negation == -1) d = SInt16(-d);
    if (d < 0 || extent == 0) return 0;
    return DivideUnsigned(UInt32(d) << 16, extent);
}

// Writes the pending command byte at the end of the command area.
UInt16 FlushPending(Outline* o) {
    if (o->commandCount >= kOutlineCommandLimit) return Fail(kPathCommandsFull, o->commandCount);
    // The pending byte stays set, so the caller must replace it or the same run would be written
    // twice.
    o->commands[o->commandCount++] = o->pendingCommand;
    return 0;
}

// The pending run is complete: its contour is counted.
UInt16 CountContour(Outline* o) {
    if (o->contourCount >= kOutlineContourLimit) return Fail(kPathContoursFull, o->contourCount);
    ++o->contourCount;
    return 0;
}

// A move-to with nothing after it gives its vertex back.
void DropLoneMoveTo(Outline* o) {
    if (o->pendingCommand == kPathMoveTo && o->vertexCount > 0) --o->vertexCount;
}

// Before a segment of the given kind: a run that is full or of the other kind is written out and
// a new run of this kind begins; a run with no segments yet must follow a move-to.
UInt16 PrepareRun(Outline* o, UInt8 kind) {
    UInt8 pending = o->pendingCommand;
    if (Segments(pending) != 0) {
        if (Segments(pending) < kPathRunLimit && (pending & kPathLines) == kind) return 0;
        // Forty lines after a move-to become 0x7F (move-to, lines, 31) and then 0x29 (lines, 9).
        // The second run has no move-to flag and so continues the same contour.
        if (UInt16 err = FlushPending(o)) return err;
        o->pendingCommand = kind;
        return 0;
    }
    if ((pending & kPathMoveTo) == 0) return Fail(kPathMalformed, pending);
    o->pendingCommand = kPathMoveTo | kind;
    return 0;
}

UInt16 Shifted(UInt16 v, UInt16 tolerance) {
    // From 16 up all coordinates share one cell; the test also keeps the count below the width of
    // the promoted int, where a shift would be undefined.
    return tolerance >= 16 ? 0 : UInt16(v >> tolerance);
}

} // namespace

void BuildPathOrigin(SInt16 x, SInt16 y) {
    buildOriginX = x;
    buildOriginY = y;
}

void BuildPathExtents(SInt16 width, SInt16 height) {
    buildNegationX = width < 0 ? -1 : 0;
    buildNegationY = height < 0 ? -1 : 0;
    buildExtentX = Abs(width);
    buildExtentY = Abs(height);
}

Outline* BuildPathStart(Outline* o) {
    o->vertexCount = 0;
    o->contourCount = 0;
    o->commandCount = 0;
    o->pendingCommand = 0;
    o->closed = 1;
    o->orientation = 0;
    return o;
}

UInt16 BuildPathVertex(Outline* o, SInt16 x, SInt16 y) {
    UInt16 n = o->vertexCount;
    if (n >= kOutlineVertexLimit) return Fail(kPathVerticesFull, n);
    o->xs[n] = Uncoordinate(x, buildOriginX, buildNegationX, buildExtentX);
    o->ys[n] = Uncoordinate(y, buildOriginY, buildNegationY, buildExtentY);
    o->vertexCount = UInt16(n + 1);
    return 0;
}

UInt16 BuildTolPathVertex(Outline* o, SInt16 x, SInt16 y, UInt16 tolerance) {
    // A full run would carry into the flag bits; BuildPathLineTo starts a new run first.
    if (Segments(o->pendingCommand) == kPathRunLimit) return Fail(kPathMalformed, kPathRunLimit);
    UInt16 n = o->vertexCount;
    if (UInt16 err = BuildPathVertex(o, x, y)) return err;
    ++o->pendingCommand;
    if (Segments(o->pendingCommand) <= 3 || n < 2) return 0;
    // The two vertices before the new one are compared, not the new one itself, so the latest
    // point stays exact until another follows. With at least four lines in the run both belong to
    // it, and no move-to vertex is overwritten. At tolerance 4, 0x1230 and 0x123F share cell
    // 0x123.
    bool sameCell = Shifted(o->xs[n - 1], tolerance) == Shifted(o->xs[n - 2], tolerance) &&
                    Shifted(o->ys[n - 1], tolerance) == Shifted(o->ys[n - 2], tolerance);
    if (sameCell) {
        o->xs[n - 1] = o->xs[n];
        o->ys[n - 1] = o->ys[n];
        --o->vertexCount;
        --o->pendingCommand;
    }
    return 0;
}

UInt16 BuildPathMoveTo(Outline* o, SInt16 x, SInt16 y) {
    // A contour is counted only here or in BuildPathEnd, once it has a segment; its last run must
    // be written before pendingCommand is reused.
    if (Segments(o->pendingCommand) != 0) {
        if (UInt16 err = CountContour(o)) return err;
        if (UInt16 err = FlushPending(o)) return err;
    }
    DropLoneMoveTo(o);
    o->pendingCommand = kPathMoveTo;
    return BuildPathVertex(o, x, y);
}

UInt16 BuildPathLineTo(Outline* o, SInt16 x, SInt16 y, UInt16 tolerance) {
    if (UInt16 err = PrepareRun(o, kPathLines)) return err;
    return BuildTolPathVertex(o, x, y, tolerance);
}

UInt16 BuildPathCurveTo(Outline* o, SInt16 x1, SInt16 y1, SInt16 x2, SInt16 y2, SInt16 x3,
                        SInt16 y3) {
    if (UInt16 err = PrepareRun(o, 0)) return err;
    ++o->pendingCommand;
    if (UInt16 err = BuildPathVertex(o, x1, y1)) return err;
    if (UInt16 err = BuildPathVertex(o, x2, y2)) return err;
    return BuildPathVertex(o, x3, y3);
}

UInt16 BuildPathEnd(Outline* o) {
    if (Segments(o->pendingCommand) != 0) {
        if (UInt16 err = CountContour(o)) return err;
    } else if (o->pendingCommand == kPathMoveTo) {
        DropLoneMoveTo(o);
        o->pendingCommand = 0;
    }
    if (o->commandCount >= kOutlineCommandLimit) return Fail(kPathCommandsFull, o->commandCount);
    o->commands[o->commandCount++] = UInt8(o->pendingCommand | kPathLastCommand);
    return 0;
}

Outline* BuildRectanglePath(Outline* o) {
    BuildPathStart(o);
    const UInt16 xs[4] = {0, 0xFFFF, 0xFFFF, 0};
    const UInt16 ys[4] = {0, 0, 0xFFFF, 0xFFFF};
    for (int i = 0; i < 4; ++i) {
        o->xs[i] = xs[i];
        o->ys[i] = ys[i];
    }
    o->vertexCount = 4;
    o->contourCount = 1;
    // One move-to and three lines, 0xE3; the fourth side is implied by the closed flag. The
    // corners are written directly, so the build frame has no effect on them.
    o->commands[0] = kPathLastCommand | kPathMoveTo | kPathLines | 3;
    o->commandCount = 1;
    ++o->orientation;
    return o;
}

void ResetPathBuilder() {
    buildOriginX = buildOriginY = 0;
    buildNegationX = buildNegationY = 0;
    // Zero extents make every vertex convert to 0 until BuildPathExtents is called again.
    buildExtentX = buildExtentY = 0;
}
