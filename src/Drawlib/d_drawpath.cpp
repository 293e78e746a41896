/*
 * Draws the shared path outline or its polylist on the current device, choosing the form the
 * device can take. DoThePath maps and draws curves directly when the path query answers 2 and the
 * mapping is not curvy; otherwise it breaks the path into a polylist, maps that and draws it.
 * DrawThePolylist in turn sends straight-line path commands when the query is nonzero, and
 * ordinary polylist calls when it is 0. Mapping comes before drawing, because the drawing
 * functions read the vertices as device coordinates.
 */
#include "Drawlib/d_drawpath.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_polylist.h"

#include <algorithm>

namespace {

constexpr SInt16 kDevicePaths = 2; // the path query's answer for a device that takes curves

bool DrawsNothing(const ColorPair* colors) {
    return colors == nullptr || (colors->fill == 0 && colors->frame == 0);
}

// Unlike DrawsNothing this is false for a null pair, so DoThePath and DoThePolylist still leave a
// mapped polylist behind, and DrawThePolylist then returns without drawing.
bool BothZero(const ColorPair* colors) {
    return colors != nullptr && colors->fill == 0 && colors->frame == 0;
}

// A mapped outline holds device coordinates in its 16-bit vertices.
const SInt16* DeviceXs(const Outline& o) {
    // The same 16 bits are read as signed: a stored 0xFFFE is the coordinate -2.
    return reinterpret_cast<const SInt16*>(o.xs);
}
const SInt16* DeviceYs(const Outline& o) {
    return reinterpret_cast<const SInt16*>(o.ys);
}

// Walks the path outline's vertices command by command.
struct PathCursor {
    const Outline& path;
    UInt32 vertices;
    UInt32 next = 0;
};

// Draws one command's move-to and segments. *complete is false when the path's vertices end
// within the command; what does not fit is left out.
SInt16 DrawCommand(PathCursor& at, UInt8 command, bool* complete) {
    const SInt16* xs = DeviceXs(at.path);
    const SInt16* ys = DeviceYs(at.path);
    *complete = true;
    if (command & kPathMoveTo) {
        if (at.next >= at.vertices) {
            *complete = false;
            return 0;
        }
        if (SInt16 r = DrawPathMoveto(xs[at.next], ys[at.next])) return r;
        ++at.next;
    }
    // A line takes one vertex, a curve three: two control points and the end point.
    const UInt32 each = (command & kPathLines) ? 1 : 3;
    for (UInt32 s = 0; s < UInt32(command & kPathSegmentMask); ++s, at.next += each) {
        // For a move and two curves with 5 vertices left, the move and first curve use 4; the
        // second would need 4 + 3 = 7, so it is dropped. The result stays 0, which lets
        // DrawThePath still close and stop the path.
        if (at.next + each > at.vertices) {
            *complete = false;
            return 0;
        }
        const UInt32 v = at.next;
        const SInt16 r = each == 1 ? DrawPathLineto(xs[v], ys[v]) : DrawPathCurveto(xs + v, ys + v);
        if (r != 0) return r;
    }
    return 0;
}

} // namespace

// Adds up the counts to the closing 0 and checks that the outline stores that many vertices.
// Counts 4, 3, 0 give 7 points and 2 polygons. If no 0 turns up within the table the answer is
// false and the outputs are not written, so they may be used only after true.
bool PolylistIsSound(const Outline& polylist, UInt32* points, UInt16* polygons) {
    UInt32 total = 0;
    for (UInt16 k = 0; k < kPolylistCountEntries; ++k) {
        const UInt16 count = polylist.polygonCounts[k];
        if (count == 0) {
            *points = total;
            *polygons = k;
            return total <= StoredVertices(polylist);
        }
        total += count;
    }
    return false;
}

UInt16 DoMapThePath() {
    // Other nonzero answers are not enough for curves, but DrawThePolylist still gives such a
    // device a path made of lines.
    return MappingCurvy() == 0 && DrawPathQuery() == kDevicePaths ? 1 : 0;
}

SInt16 DoThePath(const MappingData* data, const ColorPair* colors, UInt32 brush) {
    if (data == nullptr) return 2;
    if (BothZero(colors)) return 0;
    if (colors != nullptr && DoMapThePath()) {
        // Afterwards the path outline holds device coordinates, so it has to be built afresh
        // before it is mapped or broken into lines again.
        MapOutline(nullptr, &ThePathOutline(), data);
        return DrawThePath(colors, brush);
    }
    BuildThePathPolylist(kCurvyLineBreaking); // a failed build leaves the polylist empty
    return DoThePolylist(data, colors, brush);
}

SInt16 DoThePolylist(const MappingData* data, const ColorPair* colors, UInt32 brush) {
    if (data == nullptr) return 2;
    if (BothZero(colors)) return 0;
    MapThePolylist(data);
    return DrawThePolylist(colors, brush);
}

SInt16 DrawThePolylist(const ColorPair* colors, UInt32 brush) {
    if (DrawsNothing(colors)) return 0;
    const Outline& p = ThePolylist();
    UInt32 points = 0;
    UInt16 polygons = 0;
    if (!PolylistIsSound(p, &points, &polygons)) return 2;
    if (points == 0) return 0;
    const SInt16* xs = DeviceXs(p);
    const SInt16* ys = DeviceYs(p);
    if (DrawPathQuery() != 0)
        return DrawPolylistAsPath(colors, brush, xs, ys, p.polygonCounts, p.closed ? polygons : 0);

    // Open lines are not framed as polygons: their frame colour strokes them as one line.
    ColorPair pair = *colors;
    // An open line with fill 5 and frame 9 goes to DrawPolylist as 5 and 0, then to DrawPolyline
    // in 9. With fill 0 the first step is skipped.
    if (!p.closed) pair.frame = 0;
    if (p.closed || pair.fill != 0) {
        const SInt16 r =
            DrawPolylist(xs, ys, UInt16(points), nullptr, nullptr, p.polygonCounts, &pair, brush);
        if (r != 0) return r;
    }
    if (!p.closed && colors->frame != 0)
        return DrawPolyline(xs, ys, UInt16(points), colors->frame, brush);
    return 0;
}

SInt16 DrawThePath(const ColorPair* colors, UInt32 brush) {
    if (DrawsNothing(colors)) return 0;
    const Outline& path = ThePathOutline();
    // Limits the walk to the command limit even if the stored count is larger.
    const UInt16 commands = std::min(path.commandCount, kOutlineCommandLimit);
    PathCursor at = {path, StoredVertices(path)};
    if (at.vertices == 0 || commands == 0) return 0;
    if (SInt16 r = DrawPathStart(colors, brush, path.closed ? path.contourCount : 0)) return r;
    for (UInt16 i = 0; i < commands; ++i) {
        const UInt8 c = path.commands[i];
        bool complete;
        if (SInt16 r = DrawCommand(at, c, &complete)) return r;
        // The order matters: last is true at the final command, so the test below does not read
        // commands[i + 1] past the end.
        const bool last = !complete || (c & kPathLastCommand) || i + 1 == commands;
        // A closed path ends each contour just before the next move-to, or at the last command,
        // even one cut short by missing vertices.
        if (path.closed && (last || (path.commands[i + 1] & kPathMoveTo)))
            if (SInt16 r = DrawPathClose()) return r;
        if (last) break;
    }
    return DrawPathStop();
}

SInt16 DrawPolylistAsPath(const ColorPair* colors, UInt32 brush, const SInt16* xs, const SInt16* ys,
                          const UInt16* counts, UInt16 closeFlag) {
    if (xs == nullptr || ys == nullptr || counts == nullptr) return 2;
    if (SInt16 r = DrawPathStart(colors, brush, closeFlag)) return r;
    UInt32 v = 0;
    // v is the first vertex of the current polygon: counts 4, 3, 0 start polygons at 0 and 4.
    for (const UInt16* k = counts; *k != 0; v += *k++) {
        if (SInt16 r = DrawPathMoveto(xs[v], ys[v])) return r;
        for (UInt16 j = 1; j < *k; ++j)
            if (SInt16 r = DrawPathLineto(xs[v + j], ys[v + j])) return r;
        // The flag has two uses: the device gets its value at the start, and here any nonzero
        // value closes each polygon.
        if (closeFlag != 0)
            if (SInt16 r = DrawPathClose()) return r;
    }
    return DrawPathStop();
}

SInt16 DrawPolylineOrPath(const SInt16* xs, const SInt16* ys, UInt16 n, UInt32 color,
                          UInt32 brush) {
    if (color == 0 || n == 0) return 0;
    if (DrawPathQuery() != 0) {
        // Fill 0 leaves only the stroke colour. The pair must live until DrawPathStop, which reads
        // it through the pointer kept by DrawPathStart.
        const ColorPair pair = {0, color};
        const UInt16 counts[2] = {n, 0};
        return DrawPolylistAsPath(&pair, brush, xs, ys, counts, 0);
    }
    return DrawPolyline(xs, ys, n, color, brush);
}

SInt16 DoRectanglePolylist(UInt16 insetX, UInt16 insetY, const ColorPair* colors, UInt16 brush) {
    if (vectorPlacement == nullptr) return 2;
    Outline& path = ThePathOutline();
    BuildRectanglePath(&path);
    // Insets count from the edges of the 0 to 0xFFFF range: 0x1000 gives left 0x1000 and right
    // 0xEFFF. Above 0x7FFF the two sides cross.
    const UInt16 right = UInt16(0xFFFF - insetX), bottom = UInt16(0xFFFF - insetY);
    const UInt16 xs[4] = {insetX, right, right, insetX};
    const UInt16 ys[4] = {insetY, insetY, bottom, bottom};
    // Replaces the corners laid down by BuildRectanglePath, and must come before the polylist is
    // built from the path.
    std::copy(xs, xs + 4, path.xs);
    std::copy(ys, ys + 4, path.ys);
    // These scales are shared variables and keep the new values after the return.
    vectorXScale = vectorPlacement->length;
    vectorYScale = vectorPlacement->breadth;
    BuildThePathPolylist(kCurvyLineBreaking);
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    MapOutlineWithRange(nullptr, &ThePolylist(), &whole);
    // Calls DrawThePolylist and not DoThePolylist, which would map the polylist a second time.
    return DrawThePolylist(colors, BuildBrushSize(brush));
}
