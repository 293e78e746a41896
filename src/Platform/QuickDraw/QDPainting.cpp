#include "Platform/QuickDraw/QDPainting.h"

#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

namespace {

bool PatternBit(const Pattern& pattern, SInt32 col, SInt32 row) {
    return (pattern.pat[row & 7] >> (7 - (col & 7))) & 1;
}

void DrawBox(PixMap& pm, const pixman_box32_t& box, const QDPainting::Ink& ink,
             QDPixels::Value fore, QDPixels::Value back) {
    const QDPixels::Value mask = QDPixels::InvertMask(pm);
    for (SInt32 y = box.y1; y < box.y2; ++y) {
        SInt32 row = y - pm.bounds.top;
        for (SInt32 x = box.x1; x < box.x2; ++x) {
            SInt32 col = x - pm.bounds.left;
            QDPixels::Value dst = QDPixels::Read(pm, col, row);
            QDPixels::Value result =
                ink.invert ? dst ^ mask
                           : QDPixels::PatternResult(ink.mode, PatternBit(ink.pattern, col, row),
                                                     dst, fore, back, mask);
            if (result != dst) QDPixels::Write(pm, col, row, result);
        }
    }
}

} // namespace

namespace QDPainting {

Ink PenInk(CGrafPtr port) {
    return {false, port->pen.pnPat, PatternMode(port->pen.pnMode)};
}

Ink PatternInk(const Pattern& pattern) {
    return {false, pattern, patCopy};
}

Ink EraseInk() {
    return {false, {{0, 0, 0, 0, 0, 0, 0, 0}}, patCopy};
}

Ink InvertInk() {
    return {true, {}, patCopy};
}

SInt16 PatternMode(SInt16 mode) {
    if (mode >= srcCopy && mode <= notPatBic) return SInt16(patCopy + (mode & 7));
    return patCopy;
}

bool Reach(const PixMap& pm, CGrafPtr port, RgnHandle mask, const pixman_region32_t* shape,
           pixman_region32_t* out) {
    const Rect& b = pm.bounds;
    auto* source = const_cast<pixman_region32_t*>(shape);
    bool built = pixman_region32_intersect_rect(out, source, b.left, b.top, b.right - b.left,
                                                b.bottom - b.top);
    if (built && port != nullptr) {
        built = pixman_region32_intersect(out, out, &port->clipRgn->pixels) &&
                pixman_region32_intersect(out, out, &port->visRgn->pixels);
    }
    if (built && mask != nullptr) built = pixman_region32_intersect(out, out, &mask->pixels);
    return built;
}

void Draw(CGrafPtr port, const pixman_region32_t* shape, const Ink& ink) {
    PixMap& pm = port->pixMap;
    if (pm.base == nullptr) return;
    QDRegionPixels::Scoped reach;
    if (!Reach(pm, port, nullptr, shape, reach.get())) return;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(reach.get(), &count);
    if (count == 0) return;
    QDPixels::Value fore = QDPixels::FromRGB(pm, port->fore);
    QDPixels::Value back = QDPixels::FromRGB(pm, port->back);
    QDPixels::BeginAccess(pm);
    for (int i = 0; i < count; ++i)
        DrawBox(pm, boxes[i], ink, fore, back);
    QDPixels::EndAccess(pm);
}

} // namespace QDPainting
