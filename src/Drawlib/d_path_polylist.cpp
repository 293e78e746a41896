#include "Drawlib/d_polylist.h"

namespace {

// Walks the path outline's commands once into the polylist; stops at the end of the command in
// which something did not fit. Commands that ask for more vertices than the path holds, or a
// command area without a last command, end the path where its data ends.
SInt16 PathPass(const Outline& path) {
    Outline& poly = ThePolylist();
    poly.closed = path.closed;
    poly.orientation = path.orientation;
    SInt16 failed = 0;
    UInt32 v = 0;
    const UInt32 vertices = StoredVertices(path);
    const UInt16 commands =
        path.commandCount < kOutlineCommandLimit ? path.commandCount : kOutlineCommandLimit;
    for (UInt16 i = 0; i < commands && !failed; ++i) {
        const UInt8 c = path.commands[i];
        if (c & kPathMoveTo) {
            if (v + 1 > vertices) break;
            if (path.closed)
                failed |= FinishPolygon();
            else
                polygonStarted = 0;
            failed |= AddVertex(path.xs[v], path.ys[v]);
            ++v;
        }
        const UInt32 segments = c & kPathSegmentMask;
        const UInt32 each = (c & kPathLines) ? 1 : 3;
        if (v + segments * each > vertices) break;
        for (UInt32 s = 0; s < segments; ++s, v += each) {
            if (each == 1) {
                failed |= AddVertex(path.xs[v], path.ys[v]);
                continue;
            }
            const BezierData curve = {lastPoint.x,    lastPoint.y,    path.xs[v],
                                      path.ys[v],     path.xs[v + 1], path.ys[v + 1],
                                      path.xs[v + 2], path.ys[v + 2]};
            failed |= AddCurve(&curve);
        }
        if (c & kPathLastCommand) break;
    }
    if (!failed && path.closed) failed |= FinishPolygon();
    return failed;
}

} // namespace

SInt16 BuildThePathPolylist(LineBreakingCode code) {
    StartPolylist(code);
    for (;;) {
        if (PathPass(ThePathOutline()) == 0) return 0;
        if (DecrementVectorScale() != 0) {
            EmptyThePolylist();
            return -1;
        }
        EmptyThePolylist();
    }
}

SInt16 BuildThePolylistFullScale() {
    const UInt16 savedX = vectorXScale;
    const UInt16 savedY = vectorYScale;
    vectorXScale = vectorYScale = 0xFFFF;
    SInt16 result = BuildThePathPolylist(kNoLineBreaking);
    vectorXScale = savedX;
    vectorYScale = savedY;
    return result;
}
