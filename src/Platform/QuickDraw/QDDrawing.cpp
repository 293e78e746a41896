/*
 * Turns shape calls into pixels by one route: the public call picks a verb, a helper for that kind
 * of shape tells the picture recorder, and DrawShape then finds the port, builds a pixel region
 * and paints it with the verb's ink. LineTo follows a similar route of its own. The current port's
 * pen and whether a region or polygon is open steer all of this. While either is open nothing is
 * painted; lines go to the recording instead, as do framed rectangles and polygons when it is a
 * region.
 */
#include "Platform/QuickDraw/QDDrawing.h"

#include "Platform/QuickDraw/QDPainting.h"
#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDRegionPixels.h"
#include "Platform/QuickDraw/QDRegionRecording.h"
#include "Platform/QuickDraw/QDShapes.h"

namespace {

using QDPictRecord::Verb;

// The port to draw into: the current one, unless its pen is hidden or a region or polygon is
// being recorded.
CGrafPtr Target() {
    CGrafPtr port = QDPortRecord::Current();
    if (port == nullptr || port->penVisibility < 0 || QDRegionIsOpen() || QDPolygonIsOpen())
        return nullptr;
    return port;
}

// pat is read for fill alone, so the other verbs may leave it null. Frame and paint both end in
// the default, the pen's ink.
QDPainting::Ink InkFor(CGrafPtr port, Verb verb, const Pattern* pat) {
    switch (verb) {
    case Verb::erase:
        return QDPainting::EraseInk();
    case Verb::invert:
        return QDPainting::InvertInk();
    case Verb::fill:
        return QDPainting::PatternInk(*pat);
    default:
        return QDPainting::PenInk(port);
    }
}

// Builds the shape with build(region, framed, pen size) and draws it.
template <class Build> void DrawShape(Verb verb, const Pattern* pat, const Build& build) {
    // The port is checked before build runs, so a build function may count on there being a
    // current port. A build that returns false paints nothing.
    CGrafPtr port = Target();
    if (port == nullptr) return;
    QDRegionPixels::Scoped shape;
    if (build(shape.get(), verb == Verb::frame, port->pen.pnSize))
        QDPainting::Draw(port, shape.get(), InkFor(port, verb, pat));
}

CGrafPtr Current() {
    return QDPortRecord::Current();
}

void DrawRect(Verb verb, const Rect* r, const Pattern* pat = nullptr) {
    // The recorder is called before the pen's visibility is looked at, and with whatever port is
    // current, null included.
    QDPictRecord::Rectangle(Current(), verb, *r, pat);
    DrawShape(verb, pat, [r](pixman_region32_t* out, bool framed, Point pen) {
        return framed ? QDShapes::FramedRect(out, *r, pen) : QDShapes::FilledRect(out, *r);
    });
}

void DrawRoundRect(Verb verb, const Rect* r, SInt16 ow, SInt16 oh, const Pattern* pat = nullptr) {
    // A Point is written v first, hence the height before the width.
    QDPictRecord::RoundRect(Current(), verb, *r, {oh, ow}, pat);
    DrawShape(verb, pat, [=](pixman_region32_t* out, bool framed, Point pen) {
        return framed ? QDShapes::FramedRoundRect(out, *r, ow, oh, pen)
                      : QDShapes::FilledRoundRect(out, *r, ow, oh);
    });
}

void DrawOval(Verb verb, const Rect* r, const Pattern* pat = nullptr) {
    QDPictRecord::Oval(Current(), verb, *r, pat);
    DrawShape(verb, pat, [r](pixman_region32_t* out, bool framed, Point pen) {
        // Corner ovals as large as the rectangle itself leave no straight sides, which makes the
        // round rectangle an oval. The sizes are 32-bit because a width can reach 65535, from
        // -32768 to 32767.
        SInt32 w = r->right - r->left, h = r->bottom - r->top;
        return framed ? QDShapes::FramedRoundRect(out, *r, w, h, pen)
                      : QDShapes::FilledRoundRect(out, *r, w, h);
    });
}

void DrawArc(Verb verb, const Rect* r, SInt16 start, SInt16 angle, const Pattern* pat = nullptr) {
    QDPictRecord::Arc(Current(), verb, *r, start, angle, pat);
    DrawShape(verb, pat, [=](pixman_region32_t* out, bool framed, Point pen) {
        return framed ? QDShapes::FramedArc(out, *r, start, angle, pen)
                      : QDShapes::FilledArc(out, *r, start, angle);
    });
}

void DrawPoly(Verb verb, PolyHandle poly, const Pattern* pat = nullptr) {
    if (poly == nullptr) return;
    // An open region takes the outline as separate lines, so 4 points give 3 lines, and the last
    // point is joined to the first only if the points repeat it. The return skips both the
    // recorder and the painting.
    if (verb == Verb::frame && QDRegionIsOpen()) {
        for (SInt32 i = 0; i + 1 < QDPolygonPointCount(poly); ++i)
            QDRecordLine((*poly)->polyPoints[i], (*poly)->polyPoints[i + 1]);
        return;
    }
    QDPictRecord::Polygon(Current(), verb, poly, pat);
    // Current() is not null inside this function, since DrawShape has found a port before calling
    // it.
    DrawShape(verb, pat, [poly](pixman_region32_t* out, bool framed, Point pen) {
        const Point* points = (*poly)->polyPoints;
        SInt32 count = QDPolygonPointCount(poly);
        // Only the rows the port's pixels have.
        const Rect& within = Current()->pixMap.bounds;
        return framed ? QDShapes::FramedPolygon(out, points, count, pen, within)
                      : QDShapes::FilledPolygon(out, points, count, within);
    });
}

void DrawRgn(Verb verb, RgnHandle rgn, const Pattern* pat = nullptr) {
    if (rgn == nullptr) return;
    QDPictRecord::Region(Current(), verb, rgn, pat);
    DrawShape(verb, pat, [rgn](pixman_region32_t* out, bool framed, Point pen) {
        if (framed) return QDShapes::FramedRegion(out, &rgn->pixels, pen);
        return bool(pixman_region32_copy(out, &rgn->pixels));
    });
}

} // namespace

// The count has no floor: two calls from 0 give -2, and Target refuses the port until two ShowPen
// calls bring it back to 0.
void HidePen() {
    if (CGrafPtr port = Current()) --port->penVisibility;
}

// There is no ceiling either: an extra call from 0 leaves 1, and the next HidePen then does not
// hide the pen.
void ShowPen() {
    if (CGrafPtr port = Current()) ++port->penVisibility;
}

void MoveTo(SInt16 h, SInt16 v) {
    if (CGrafPtr port = Current()) port->pen.pnLoc = {v, h};
}

void Move(SInt16 dh, SInt16 dv) {
    if (CGrafPtr port = Current())
        MoveTo(SInt16(port->pen.pnLoc.h + dh), SInt16(port->pen.pnLoc.v + dv));
}

void LineTo(SInt16 h, SInt16 v) {
    CGrafPtr port = Current();
    if (port == nullptr) return;
    Point from = port->pen.pnLoc, to = {v, h};
    // The pen moves before the early returns below, so it ends at the new point even when the line
    // is only recorded or the pen is hidden.
    port->pen.pnLoc = to;
    // The region is asked first, so with both open the line goes to the region and the polygon
    // gets nothing.
    if (QDRegionIsOpen()) {
        QDRecordLine(from, to);
        return;
    }
    if (QDPolygonIsOpen()) {
        QDRecordPolyLine(from, to);
        return;
    }
    QDPictRecord::Line(port, from, to);
    // No region or polygon is open by now, so null here means a hidden pen.
    if (Target() == nullptr) return;
    QDRegionPixels::Scoped shape;
    if (QDShapes::Line(shape.get(), from, to, port->pen.pnSize, port->pixMap.bounds))
        QDPainting::Draw(port, shape.get(), QDPainting::PenInk(port));
}

void Line(SInt16 dh, SInt16 dv) {
    if (CGrafPtr port = Current())
        LineTo(SInt16(port->pen.pnLoc.h + dh), SInt16(port->pen.pnLoc.v + dv));
}

void FrameRect(const Rect* r) {
    // This has to come before DrawRect, which would find no target while a region is open and
    // leave the rectangle out of the outline.
    if (QDRegionIsOpen()) {
        QDRecordFrameRect(*r);
        return;
    }
    DrawRect(Verb::frame, r);
}

void PaintRect(const Rect* r) {
    DrawRect(Verb::paint, r);
}

void EraseRect(const Rect* r) {
    DrawRect(Verb::erase, r);
}

void InvertRect(const Rect* r) {
    DrawRect(Verb::invert, r);
}

// pat must point to a pattern whenever the port can be drawn into, as InkFor reads it without a
// check.
void FillRect(const Rect* r, const Pattern* pat) {
    DrawRect(Verb::fill, r, pat);
}

void FrameOval(const Rect* r) {
    DrawOval(Verb::frame, r);
}

void PaintOval(const Rect* r) {
    DrawOval(Verb::paint, r);
}

void EraseOval(const Rect* r) {
    DrawOval(Verb::erase, r);
}

void InvertOval(const Rect* r) {
    DrawOval(Verb::invert, r);
}

void FillOval(const Rect* r, const Pattern* pat) {
    DrawOval(Verb::fill, r, pat);
}

void FrameRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    DrawRoundRect(Verb::frame, r, ovalWidth, ovalHeight);
}

void PaintRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    DrawRoundRect(Verb::paint, r, ovalWidth, ovalHeight);
}

void EraseRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    DrawRoundRect(Verb::erase, r, ovalWidth, ovalHeight);
}

void InvertRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight) {
    DrawRoundRect(Verb::invert, r, ovalWidth, ovalHeight);
}

void FillRoundRect(const Rect* r, SInt16 ovalWidth, SInt16 ovalHeight, const Pattern* pat) {
    DrawRoundRect(Verb::fill, r, ovalWidth, ovalHeight, pat);
}

// The angles are passed on as given, not reduced to a single turn here.
void FrameArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle) {
    DrawArc(Verb::frame, r, startAngle, arcAngle);
}

void PaintArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle) {
    DrawArc(Verb::paint, r, startAngle, arcAngle);
}

void EraseArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle) {
    DrawArc(Verb::erase, r, startAngle, arcAngle);
}

void InvertArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle) {
    DrawArc(Verb::invert, r, startAngle, arcAngle);
}

void FillArc(const Rect* r, SInt16 startAngle, SInt16 arcAngle, const Pattern* pat) {
    DrawArc(Verb::fill, r, startAngle, arcAngle, pat);
}

void FramePoly(PolyHandle poly) {
    DrawPoly(Verb::frame, poly);
}

void PaintPoly(PolyHandle poly) {
    DrawPoly(Verb::paint, poly);
}

void ErasePoly(PolyHandle poly) {
    DrawPoly(Verb::erase, poly);
}

void InvertPoly(PolyHandle poly) {
    DrawPoly(Verb::invert, poly);
}

void FillPoly(PolyHandle poly, const Pattern* pat) {
    DrawPoly(Verb::fill, poly, pat);
}

void FrameRgn(RgnHandle rgn) {
    DrawRgn(Verb::frame, rgn);
}

void PaintRgn(RgnHandle rgn) {
    DrawRgn(Verb::paint, rgn);
}

void EraseRgn(RgnHandle rgn) {
    DrawRgn(Verb::erase, rgn);
}

void InvertRgn(RgnHandle rgn) {
    DrawRgn(Verb::invert, rgn);
}

// A null region is ignored before the pattern is looked at.
void FillRgn(RgnHandle rgn, const Pattern* pat) {
    DrawRgn(Verb::fill, rgn, pat);
}
