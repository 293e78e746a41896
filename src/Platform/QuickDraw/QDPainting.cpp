/*
 * Draw cuts a shape down with Reach, turns the port's two colours into pixel values of its map and
 * paints the boxes that remain between BeginAccess and EndAccess. Each box goes to DrawBox, which
 * first offers it to the quick row fill and otherwise computes pixel by pixel. The box loops do no
 * bounds checks of their own: they rely on Reach having cut the shape to the map's bounds.
 */
#include "Platform/QuickDraw/QDPainting.h"

#include "Platform/QuickDraw/QDColorMatch.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>

namespace {

bool PatternBit(const Pattern& pattern, SInt32 col, SInt32 row) {
    // The pattern repeats every eight pixels: column 10 uses bit 7 - 2 = 5 of its row.
    return (pattern.pat[row & 7] >> (7 - (col & 7))) & 1;
}

// The pattern's one bit when every bit of it is the same (a solid colour), else -1.
int SolidBit(const Pattern& pattern) {
    // Equal rows are not enough: eight rows of 0xAA are alike but not one colour.
    const UInt8 first = pattern.pat[0];
    if (first != 0x00 && first != 0xFF) return -1;
    for (UInt8 row : pattern.pat)
        if (row != first) return -1;
    return first != 0;
}

// A solid pattern copied onto a 32-bit map: every pixel of the box takes one value, a row of
// memory at a time (erasing a world, filling a rectangle).
bool FillSolidBox(PixMap& pm, const pixman_box32_t& box, const QDPainting::Ink& ink,
                  QDPixels::Value fore, QDPixels::Value back) {
    // False means that nothing was painted, and DrawBox then does the box itself.
    if (ink.invert || ink.mode != patCopy || pm.pixelSize != 32) return false;
    const int bit = SolidBit(ink.pattern);
    if (bit < 0) return false;
    // The top byte is set because a 32-bit pixel is kept as 0xFFRRGGBB.
    const UInt32 value = 0xFF000000 | (bit != 0 ? fore : back);
    for (SInt32 y = box.y1; y < box.y2; ++y) {
        auto* row =
            reinterpret_cast<UInt32*>(pm.base + size_t(y - pm.bounds.top) * size_t(pm.rowBytes));
        std::fill(row + (box.x1 - pm.bounds.left), row + (box.x2 - pm.bounds.left), value);
    }
    return true;
}

void DrawBox(PixMap& pm, const pixman_box32_t& box, const QDPainting::Ink& ink,
             QDPixels::Value fore, QDPixels::Value back) {
    if (FillSolidBox(pm, box, ink, fore, back)) return;
    const QDPixels::Value mask = QDPixels::InvertMask(pm);
    for (SInt32 y = box.y1; y < box.y2; ++y) {
        SInt32 row = y - pm.bounds.top;
        for (SInt32 x = box.x1; x < box.x2; ++x) {
            // Columns and rows count from the map's corner, not the shape's, so patterns of
            // neighbouring shapes line up.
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
    // With every bit 0, patCopy gives the background colour everywhere.
    return {false, {{0, 0, 0, 0, 0, 0, 0, 0}}, patCopy};
}

Ink InvertInk() {
    // Pattern and mode only fill the record; invert is tested before either is used.
    return {true, {}, patCopy};
}

SInt16 PatternMode(SInt16 mode) {
    // The low three bits name the operation: srcXor (2) becomes 8 + 2 = patXor, and patBic (11)
    // gives 8 + 3, itself again. Modes outside the range, such as transparent, become patCopy.
    if (mode >= srcCopy && mode <= notPatBic) return SInt16(patCopy + (mode & 7));
    return patCopy;
}

bool Reach(const PixMap& pm, CGrafPtr port, RgnHandle mask, const pixman_region32_t* shape,
           pixman_region32_t* out) {
    const Rect& b = pm.bounds;
    // The cast serves pixman's parameter type; the shape is only read, provided out is another
    // region.
    auto* source = const_cast<pixman_region32_t*>(shape);
    bool built = pixman_region32_intersect_rect(out, source, b.left, b.top, b.right - b.left,
                                                b.bottom - b.top);
    if (built && port != nullptr) {
        // Each step narrows out in place, and the first failure stops the rest.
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
    // Leaves before access begins, so BeginAccess below is always matched by EndAccess.
    if (count == 0) return;
    QDPixels::Value fore = QDPixels::FromRGB(pm, QDColorMatch::Convert(port->fore));
    QDPixels::Value back = QDPixels::FromRGB(pm, QDColorMatch::Convert(port->back));
    QDPixels::BeginAccess(pm);
    for (int i = 0; i < count; ++i)
        DrawBox(pm, boxes[i], ink, fore, back);
    QDPixels::EndAccess(pm);
}

} // namespace QDPainting
