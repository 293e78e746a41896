/*
 * Draws handles, rotation line and outline by two routes: on the current device, with brush, pen
 * and context state saved around the drawing, or straight into a given Quartz context. Both take
 * their positions from PlacementGrabCoordinates and stop at the first nonzero result. Outlines
 * that are not drawn as a polygon through the handles go through DrawPlacement or DrawCGPlacement,
 * which point the global vectorPlacement at a private copy while they work.
 */
#include "Drawlib/d_grab_draw.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_device_rect.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_drawpath_cg.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_quartz.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <initializer_list>

namespace {

const UInt32 kOnePixelBrush = BrushSizeFromDimensions(1, 1);

bool Shown(const GrabMetrics& m, int handle) {
    return (m.showMask & (1u << handle)) != 0;
}

bool DrawsRotateLine(const Placement& p, const GrabMetrics& m) {
    return (m.showMask & kShowRotateLine) != 0 ||
           ((m.showMask & kShowArcRotateLine) != 0 && IsArcPlacement(p));
}

// A line through some of the handles.
struct GrabLine {
    // Five entries fit the longest line used here, HandleOutline's; LineThrough does not check the
    // capacity, so a longer handle list needs larger arrays.
    SInt16 xs[5];
    SInt16 ys[5];
    UInt16 count;
};

GrabLine LineThrough(const SInt16* xs, const SInt16* ys, std::initializer_list<int> handles) {
    GrabLine line = {};
    for (int handle : handles) {
        line.xs[line.count] = xs[handle];
        line.ys[line.count] = ys[handle];
        ++line.count;
    }
    return line;
}

GrabLine RotateLine(const SInt16* xs, const SInt16* ys) {
    return LineThrough(xs, ys, {kGrabPivot, kGrabRotate});
}

// Closed when the slant handle sits on handle 1.
GrabLine HandleOutline(const SInt16* xs, const SInt16* ys) {
    return LineThrough(
        xs, ys, {kGrabTopRight, kGrabTopLeft, kGrabBottomLeft, kGrabBottomRight, kGrabSlant});
}

// What drawing the handles changes on the current device.
struct GrabDrawingState {
    UInt16 brushWidth;
    UInt16 brushHeight;
    PenState pen;
};

GrabDrawingState BeginGrabDrawing() {
    if (theContext != nullptr) {
        // Set before the state is saved, so the restore in EndGrabDrawing returns to width 1 and
        // not to the caller's width.
        CGContextSetLineWidth(theContext, 1);
        CGContextSaveGState(theContext);
    }
    GrabDrawingState saved;
    GetBrushSize(&saved.brushWidth, &saved.brushHeight);
    GetPenState(&saved.pen);
    SetBrushSize(1, 1);
    PenSize(1, 1);
    return saved;
}

// Must be paired with BeginGrabDrawing while theContext is unchanged, because the graphics state
// is saved and restored only when there is a context.
void EndGrabDrawing(const GrabDrawingState& saved) {
    SetPenState(&saved.pen);
    SetBrushSize(saved.brushWidth, saved.brushHeight);
    if (theContext != nullptr) CGContextRestoreGState(theContext);
}

SInt16 DrawHandleSquares(const SInt16* xs, const SInt16* ys, const GrabMetrics& m, UInt32 color) {
    for (int i = 0; i < kGrabHandleCount; ++i) {
        if (!Shown(m, i)) continue;
        Rect r;
        GrabHandleRect(&r, xs[i], ys[i], m);
        // Reduces the highlight mask to 0 or 1 for this handle: with hiliteMask 0x0042, handles 1
        // and 6 pass 1 and the others 0.
        SInt16 result = DrawGrabHandle(r, UInt16((m.hiliteMask >> i) & 1), color);
        if (result != 0) return result;
    }
    return 0;
}

SInt16 DrawGrabElements(const Placement& p, const GrabMetrics& m, UInt32 color, const SInt16* xs,
                        const SInt16* ys) {
    SInt16 result = DrawHandleSquares(xs, ys, m, color);
    if (result == 0 && DrawsRotateLine(p, m)) {
        GrabLine line = RotateLine(xs, ys);
        result = DrawPolylineOrPath(line.xs, line.ys, line.count, color, kOnePixelBrush);
    }
    if (result != 0 || (m.showMask & kShowOutline) == 0) return result;
    // The polygon needs both switches and a frame. A showMask of 0x8400 draws it for a frame,
    // while an arc with the same mask goes on to DrawPlacement; 0x0400 alone has already returned
    // above without an outline.
    if (IsFramePlacement(p) && (m.showMask & kShowHandleOutline) != 0) {
        GrabLine outline = HandleOutline(xs, ys);
        return DrawPolylineOrPath(outline.xs, outline.ys, outline.count, color, kOnePixelBrush);
    }
    const ColorPair pair = {0, color};
    return DrawPlacement(p, nullptr, &pair, 0);
}

SInt16 DrawCGOutline(const Placement& p, UInt32 color, const SInt16* xs, const SInt16* ys,
                     CGContextRef context, Rect portRect) {
    if (IsFramePlacement(p)) {
        GrabLine outline = HandleOutline(xs, ys);
        return DrawCGPolylineOrPath(outline.xs, outline.ys, outline.count, color, kOnePixelBrush,
                                    context, portRect);
    }
    const ColorPair pair = {0, color};
    return DrawCGPlacement(p, nullptr, &pair, 0, context, true, portRect);
}

// Makes the placement the vector placement, with the shape, for as long as it lives.
class VectorPlacementScope {
public:
    // Keeps its own copy because vectorPlacement is a pointer to a mutable Placement and p is
    // const. The old pointer is read in the initialiser list, before the body overwrites it.
    VectorPlacementScope(const Placement& p, const ShapeData* shape)
        : mPlacement(p), mSaved(vectorPlacement) {
        vectorPlacement = &mPlacement;
        SetVectorShape(shape);
    }
    // Puts back the pointer only; the shape stays as set until the next SetVectorShape.
    ~VectorPlacementScope() { vectorPlacement = mSaved; }
    // Not copyable: vectorPlacement points into this object, and a second destructor would restore
    // the pointer again.
    VectorPlacementScope(const VectorPlacementScope&) = delete;
    VectorPlacementScope& operator=(const VectorPlacementScope&) = delete;

private:
    Placement mPlacement;
    Placement* mSaved;
};

// Whether DrawTheCGPolylist will stroke, and so restore the context's state.
bool StrokesThePolylist(const ColorPair* colors) {
    // This test has to agree with what DrawTheCGPolylist does, or the save made by DrawCGPlacement
    // and the restore made while stroking would no longer balance.
    if (colors == nullptr || (colors->fill == 0 && colors->frame == 0)) return false;
    UInt32 points = 0;
    UInt16 polygons = 0;
    return PolylistIsSound(ThePolylist(), &points, &polygons) && points != 0;
}

} // namespace

SInt16 DrawPlacementGrabs(const Placement& p, const GrabMetrics& metrics, UInt32 color) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, p, metrics);
    GrabDrawingState saved = BeginGrabDrawing();
    SInt16 result = DrawGrabElements(p, metrics, color, xs, ys);
    // Reached whatever the result, as DrawGrabElements hands failures back instead of leaving this
    // function; keep it free of early returns between begin and end.
    EndGrabDrawing(saved);
    return result;
}

SInt16 DrawCGPlacementGrabs(const Placement& p, const GrabMetrics& metrics, UInt32 color,
                            CGContextRef context, Rect portRect) {
    SInt16 xs[kGrabHandleCount];
    SInt16 ys[kGrabHandleCount];
    PlacementGrabCoordinates(xs, ys, p, metrics);
    SInt16 result = 0;
    if (DrawsRotateLine(p, metrics)) {
        GrabLine line = RotateLine(xs, ys);
        result = DrawCGPolylineOrPath(line.xs, line.ys, line.count, color, kOnePixelBrush, context,
                                      portRect);
    }
    if (result == 0 && (metrics.showMask & kShowOutline) != 0)
        result = DrawCGOutline(p, color, xs, ys, context, portRect);
    if (result != 0) return result;
    // The outline used the placement map; the handles come from a fresh one.
    PlacementGrabCoordinates(xs, ys, p, metrics);
    // Handles come last so that they lie over the lines.
    for (int i = 0; i < kGrabHandleCount && result == 0; ++i) {
        if (!Shown(metrics, i)) continue;
        Rect r;
        GrabHandleRect(&r, xs[i], ys[i], metrics);
        result = DrawCGGrabHandle(r, context, portRect);
    }
    return result;
}

SInt16 DrawCGPolylineOrPath(const SInt16* xs, const SInt16* ys, UInt16 count, UInt32 color, UInt32,
                            CGContextRef context, Rect portRect) {
    // The colour serves only as an on/off switch here; the stroke uses the colour already set in
    // the context.
    if (color == 0 || count == 0 || context == nullptr) return 0;
    CGContextBeginPath(context);
    // Each segment is a subpath of its own, so one point yields no segment and five points yield
    // four.
    for (UInt16 i = 1; i < count; ++i) {
        CGPoint from = AdjustCoords2CGPointPB(xs[i - 1], ys[i - 1], portRect);
        CGPoint to = AdjustCoords2CGPointPB(xs[i], ys[i], portRect);
        CGContextMoveToPoint(context, from.x, from.y);
        CGContextAddLineToPoint(context, to.x, to.y);
    }
    // Closes just the last subpath, going back along the final segment; it does not join the last
    // point to the first. A frame's outline therefore stays open between handles 10 and 1 unless
    // the two coincide.
    CGContextClosePath(context);
    CGContextStrokePath(context);
    return 0;
}

SInt16 DrawPlacement(const Placement& p, const ShapeData* shape, const ColorPair* colors,
                     UInt16 brush) {
    // Has to live until DoRectanglePolylist returns, since leaving the function is what restores
    // vectorPlacement.
    VectorPlacementScope scope(p, shape);
    return DoRectanglePolylist(0, 0, colors, brush);
}

SInt16 DrawCGPlacement(const Placement& p, const ShapeData* shape, const ColorPair* colors,
                       UInt16 brush, CGContextRef context, bool adjust, Rect portRect) {
    VectorPlacementScope scope(p, shape);
    BuildRectanglePath(&ThePathOutline());
    // These globals are set before the polylist is built and keep their values afterwards; the
    // scope does not restore them.
    vectorXScale = p.length;
    vectorYScale = p.breadth;
    BuildThePathPolylist(kCurvyLineBreaking);
    MappingRange whole = {0, 0, 0x8000, 0x8000};
    // Works on the shared polylist in place. StrokesThePolylist inspects that same polylist, so
    // its check must follow the building and mapping.
    MapOutlineWithRange(nullptr, &ThePolylist(), &whole);
    // Stroking the polylist restores the context's state: save it here, so that the caller's
    // own saved state is not the one taken.
    if (StrokesThePolylist(colors)) CGContextSaveGState(context);
    return DrawTheCGPolylist(colors, BuildBrushSize(brush), context, adjust, portRect);
}
