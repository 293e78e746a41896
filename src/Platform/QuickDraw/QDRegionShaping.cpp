// Reshaping regions: insetting (erosion and dilation by a box of pixels) and mapping between
// rectangles. Both work on the region's boxes, so their cost follows the region's complexity,
// not its area.

#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDCoordinates.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <new>

namespace {

bool Refused(RgnHandle rgn) {
    if (rgn != nullptr) return false;
    QDRegionPixels::SetError(nilHandleErr);
    return true;
}

std::vector<pixman_box32_t> Grown(std::vector<pixman_box32_t> boxes, SInt32 dx, SInt32 dy) {
    for (auto& box : boxes)
        box = {box.x1 - dx, box.y1 - dy, box.x2 + dx, box.y2 + dy};
    return boxes;
}

// Grows the region by dx pixels left and right and dy pixels up and down.
void Dilate(RgnHandle rgn, SInt32 dx, SInt32 dy) {
    QDRegionPixels::Assign(rgn, Grown(QDRegionPixels::Boxes(rgn), dx, dy));
}

// Keeps the pixels whose neighbourhood of dx by dy pixels on each side lies wholly inside the
// region: the region less the neighbourhood of every pixel outside it. Only outside pixels
// within reach of the region's bounds matter.
void Erode(RgnHandle rgn, SInt32 dx, SInt32 dy) {
    pixman_box32_t reach = *pixman_region32_extents(&rgn->pixels);
    reach = {reach.x1 - dx, reach.y1 - dy, reach.x2 + dx, reach.y2 + dy};
    QDRegionPixels::Scoped outside, touched;
    pixman_region32_reset(outside.get(), &reach);
    bool built = pixman_region32_subtract(outside.get(), outside.get(), &rgn->pixels);
    if (built) {
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(outside.get(), &count);
        auto grown = Grown(std::vector<pixman_box32_t>(boxes, boxes + count), dx, dy);
        pixman_region32_fini(touched.get());
        built = grown.empty() ||
                (pixman_region32_init_rects(touched.get(), grown.data(), int(grown.size())) &&
                 pixman_region32_subtract(&rgn->pixels, &rgn->pixels, touched.get()));
    }
    QDRegionPixels::Finish(rgn, built);
}

void InsetAxis(RgnHandle rgn, SInt32 dx, SInt32 dy) {
    if (!pixman_region32_not_empty(&rgn->pixels)) return;
    if (dx > 0 || dy > 0) {
        Erode(rgn, dx, dy);
    } else if (dx < 0 || dy < 0) {
        Dilate(rgn, -dx, -dy);
    }
}

SInt32 MapWithin(SInt32 value, SInt32 srcOrigin, SInt32 srcLength, SInt32 dstOrigin,
                 SInt32 dstLength) {
    return PinCoordinate(MapCoordinate(value, srcOrigin, srcLength, dstOrigin, dstLength));
}

} // namespace

void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
    if (Refused(rgn)) return;
    QDRegionPixels::SetError(noErr);
    try {
        InsetAxis(rgn, dh, 0);
        if (QDError() == noErr) InsetAxis(rgn, 0, dv);
    } catch (const std::bad_alloc&) {
        QDRegionPixels::Finish(rgn, false);
    }
}

void MapRgn(RgnHandle rgn, const Rect* src, const Rect* dst) {
    if (Refused(rgn)) return;
    QDRegionPixels::SetError(noErr);
    SInt32 srcWidth = src->right - src->left, srcHeight = src->bottom - src->top;
    if (srcWidth <= 0 || srcHeight <= 0) return;
    SInt32 dstWidth = dst->right - dst->left, dstHeight = dst->bottom - dst->top;
    try {
        std::vector<pixman_box32_t> mapped;
        for (const auto& box : QDRegionPixels::Boxes(rgn)) {
            pixman_box32_t m = {MapWithin(box.x1, src->left, srcWidth, dst->left, dstWidth),
                                MapWithin(box.y1, src->top, srcHeight, dst->top, dstHeight),
                                MapWithin(box.x2, src->left, srcWidth, dst->left, dstWidth),
                                MapWithin(box.y2, src->top, srcHeight, dst->top, dstHeight)};
            if (m.x2 > m.x1 && m.y2 > m.y1) mapped.push_back(m);
        }
        QDRegionPixels::Assign(rgn, mapped);
    } catch (const std::bad_alloc&) {
        QDRegionPixels::Finish(rgn, false);
    }
}
