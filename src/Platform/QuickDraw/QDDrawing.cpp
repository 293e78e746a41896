#include "Platform/QuickDraw/QDDrawing.h"

#include "Platform/QuickDraw/QDPainting.h"
#include "Platform/QuickDraw/QDRegionPixels.h"
#include "Platform/QuickDraw/QDRegionRecording.h"
#include "Platform/QuickDraw/QDShapes.h"

namespace {

enum class Verb { frame, paint, erase, invert, fill };

// The port to draw into: the current one, unless a region is being recorded.
CGrafPtr Target() {
    return QDRegionIsOpen() ? nullptr : QDPortRecord::Current();
}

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
    CGrafPtr port = Target();
    if (port == nullptr) return;
    QDRegionPixels::Scoped shape;
    if (build(shape.get(), verb == Verb::frame, port->pen.pnSize))
        QDPainting::Draw(port, shape.get(), InkFor(port, verb, pat));
}

void DrawRect(Verb verb, const Rect* r, const Pattern* pat = nullptr) {
    DrawShape(verb, pat, [r](pixman_region32_t* out, bool framed, Point pen) {
        return framed ? QDShapes::FramedRect(out, *r, pen) : QDShapes::FilledRect(out, *r);
    });
}

void DrawRoundRect(Verb verb, const Rect* r, SInt32 ow, SInt32 oh, const Pattern* pat = nullptr) {
    DrawShape(verb, pat, [=](pixman_region32_t* out, bool framed, Point pen) {
        return framed ? QDShapes::FramedRoundRect(out, *r, ow, oh, pen)
                      : QDShapes::FilledRoundRect(out, *r, ow, oh);
    });
}

void DrawOval(Verb verb, const Rect* r, const Pattern* pat = nullptr) {
    DrawRoundRect(verb, r, r->right - r->left, r->bottom - r->top, pat);
}

void DrawRgn(Verb verb, RgnHandle rgn, const Pattern* pat = nullptr) {
    if (rgn == nullptr) return;
    DrawShape(verb, pat, [rgn](pixman_region32_t* out, bool framed, Point pen) {
        if (framed) return QDShapes::FramedRegion(out, &rgn->pixels, pen);
        return bool(pixman_region32_copy(out, &rgn->pixels));
    });
}

} // namespace

void MoveTo(SInt16 h, SInt16 v) {
    if (CGrafPtr port = QDPortRecord::Current()) port->pen.pnLoc = {v, h};
}

void Move(SInt16 dh, SInt16 dv) {
    if (CGrafPtr port = QDPortRecord::Current())
        MoveTo(SInt16(port->pen.pnLoc.h + dh), SInt16(port->pen.pnLoc.v + dv));
}

void LineTo(SInt16 h, SInt16 v) {
    CGrafPtr port = QDPortRecord::Current();
    if (port == nullptr) return;
    Point from = port->pen.pnLoc, to = {v, h};
    port->pen.pnLoc = to;
    if (QDRegionIsOpen()) {
        QDRecordLine(from, to);
        return;
    }
    QDRegionPixels::Scoped shape;
    if (QDShapes::Line(shape.get(), from, to, port->pen.pnSize))
        QDPainting::Draw(port, shape.get(), QDPainting::PenInk(port));
}

void Line(SInt16 dh, SInt16 dv) {
    if (CGrafPtr port = QDPortRecord::Current())
        LineTo(SInt16(port->pen.pnLoc.h + dh), SInt16(port->pen.pnLoc.v + dv));
}

void FrameRect(const Rect* r) {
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

void FillRgn(RgnHandle rgn, const Pattern* pat) {
    DrawRgn(Verb::fill, rgn, pat);
}
