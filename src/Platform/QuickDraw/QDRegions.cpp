/*
 * Keeps each region as a pixman region inside its handle. The region calls share a pattern: refuse
 * a null handle, work on the pixman record, then set the shared error. Operations that may fail or
 * carry pixels past the plane end in Finish, which cuts, repairs and reports in one place, while
 * Assign and Boxes let other code rebuild and read shapes as lists of boxes. Queries such as
 * EmptyRgn set the error too, so QDError has to be read right after the call it concerns.
 */
#include "Platform/QuickDraw/QDRegions.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDCoordinates.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <new>

namespace {

OSErr sQDError = noErr;
SInt32 sRegionCount = 0;

constexpr pixman_box32_t kPlane = {kQDPlaneMin, kQDPlaneMin, kQDPlaneMax, kQDPlaneMax};

bool Refused(RgnHandle rgn) {
    if (rgn != nullptr) return false;
    sQDError = nilHandleErr;
    return true;
}

bool Refused(RgnHandle a, RgnHandle b, RgnHandle c) {
    return Refused(a) || Refused(b) || Refused(c);
}

bool Within(const pixman_box32_t& inner, const pixman_box32_t& outer) {
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
           inner.y2 <= outer.y2;
}

bool IsEmpty(RgnHandle rgn) {
    return !pixman_region32_not_empty(&rgn->pixels);
}

// True when every pixel of part lies in whole.
bool Covers(RgnHandle whole, RgnHandle part) {
    // The remainder goes to a scratch region, so neither operand changes. A failed subtraction
    // answers false, the same as not covered.
    QDRegionPixels::Scoped rest;
    return pixman_region32_subtract(rest.get(), &part->pixels, &whole->pixels) &&
           !pixman_region32_not_empty(rest.get());
}

} // namespace

namespace QDRegionPixels {

void SetError(OSErr err) {
    sQDError = err;
}

void Finish(RgnHandle rgn, bool succeeded) {
    pixman_region32_t* pixels = &rgn->pixels;
    // Checking the extents first spares the intersection, and its chance of failing, for regions
    // already inside the plane.
    if (succeeded && !Within(*pixman_region32_extents(pixels), kPlane)) {
        succeeded = pixman_region32_intersect_rect(pixels, pixels, kPlane.x1, kPlane.y1,
                                                   kPlane.x2 - kPlane.x1, kPlane.y2 - kPlane.y1);
    }
    // An empty region keeps no stale extents, and a failed one is made usable again.
    if (!succeeded || IsEmpty(rgn)) {
        pixman_region32_fini(pixels);
        pixman_region32_init(pixels);
    }
    sQDError = succeeded ? noErr : OSErr(memFullErr);
}

void Assign(RgnHandle rgn, const std::vector<pixman_box32_t>& boxes) {
    // The init calls write a new record over the old without freeing it, so the old storage goes
    // first. The boxes must therefore not point into this region; a list from Boxes is a copy and
    // survives.
    pixman_region32_fini(&rgn->pixels);
    if (boxes.empty()) {
        pixman_region32_init(&rgn->pixels);
        Finish(rgn, true);
        return;
    }
    Finish(rgn, pixman_region32_init_rects(&rgn->pixels, boxes.data(), int(boxes.size())));
}

std::vector<pixman_box32_t> Boxes(RgnHandle rgn) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&rgn->pixels, &count);
    return std::vector<pixman_box32_t>(boxes, boxes + count);
}

} // namespace QDRegionPixels

OSErr QDError() {
    return sQDError;
}

RgnHandle NewRgn() {
    auto* rgn = new (std::nothrow) OpaqueRgnHandle;
    if (rgn == nullptr) {
        sQDError = memFullErr;
        return nullptr;
    }
    pixman_region32_init(&rgn->pixels);
    ++sRegionCount;
    sQDError = noErr;
    return rgn;
}

void DisposeRgn(RgnHandle rgn) {
    if (Refused(rgn)) return;
    pixman_region32_fini(&rgn->pixels);
    delete rgn;
    --sRegionCount;
    sQDError = noErr;
}

void SetEmptyRgn(RgnHandle rgn) {
    if (Refused(rgn)) return;
    pixman_region32_clear(&rgn->pixels);
    sQDError = noErr;
}

void RectRgn(RgnHandle rgn, const Rect* r) {
    SetRectRgn(rgn, r->left, r->top, r->right, r->bottom);
}

void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    if (Refused(rgn)) return;
    pixman_region32_fini(&rgn->pixels);
    if (right > left && bottom > top) {
        pixman_region32_init_rect(&rgn->pixels, left, top, right - left, bottom - top);
    } else {
        pixman_region32_init(&rgn->pixels);
    }
    sQDError = noErr;
}

void CopyRgn(RgnHandle src, RgnHandle dst) {
    if (Refused(src, dst, dst)) return;
    // Copying a region onto itself skips pixman but still goes through Finish, which sets the
    // error.
    bool copied = src == dst || pixman_region32_copy(&dst->pixels, &src->pixels);
    QDRegionPixels::Finish(dst, copied);
}

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (Refused(a, b, dst)) return;
    QDRegionPixels::Finish(dst, pixman_region32_intersect(&dst->pixels, &a->pixels, &b->pixels));
}

void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (Refused(a, b, dst)) return;
    QDRegionPixels::Finish(dst, pixman_region32_union(&dst->pixels, &a->pixels, &b->pixels));
}

void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (Refused(a, b, dst)) return;
    QDRegionPixels::Finish(dst, pixman_region32_subtract(&dst->pixels, &a->pixels, &b->pixels));
}

void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst) {
    if (Refused(a, b, dst)) return;
    // Both halves are built aside before dst is written, because dst may be a or b and each is
    // read twice. With a covering columns 0 to 10 and b 5 to 15, aOnly is 0 to 5, bOnly 10 to 15,
    // and dst their union.
    QDRegionPixels::Scoped aOnly, bOnly;
    bool built = pixman_region32_subtract(aOnly.get(), &a->pixels, &b->pixels) &&
                 pixman_region32_subtract(bOnly.get(), &b->pixels, &a->pixels) &&
                 pixman_region32_union(&dst->pixels, aOnly.get(), bOnly.get());
    QDRegionPixels::Finish(dst, built);
}

void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv) {
    if (Refused(rgn)) return;
    if (!IsEmpty(rgn)) pixman_region32_translate(&rgn->pixels, dh, dv);
    // Pixels moved past the plane's edge are cut off here for good; moving the region back does
    // not restore them.
    QDRegionPixels::Finish(rgn, true);
}

Boolean EmptyRgn(RgnHandle rgn) {
    if (Refused(rgn)) return true;
    sQDError = noErr;
    return IsEmpty(rgn);
}

Boolean EqualRgn(RgnHandle a, RgnHandle b) {
    if (Refused(a, b, b)) return false;
    sQDError = noErr;
    // Emptiness is settled first, so two empty regions are equal whatever extents they hold.
    if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) && IsEmpty(b);
    if (pixman_region32_equal(&a->pixels, &b->pixels)) return true;
    // Equal shapes may still be stored as different boxes; compare what they cover.
    return Covers(a, b) && Covers(b, a);
}

Boolean PtInRgn(Point pt, RgnHandle rgn) {
    if (Refused(rgn)) return false;
    sQDError = noErr;
    // pixman takes x before y, so h goes before v, the reverse of the order in a Point.
    return pixman_region32_contains_point(&rgn->pixels, pt.h, pt.v, nullptr);
}

Boolean RectInRgn(const Rect* r, RgnHandle rgn) {
    if (Refused(rgn)) return false;
    sQDError = noErr;
    if (r->right <= r->left || r->bottom <= r->top) return false;
    pixman_box32_t box = {r->left, r->top, r->right, r->bottom};
    // pixman tells full from partial overlap; either one counts as a hit.
    return pixman_region32_contains_rectangle(&rgn->pixels, &box) != PIXMAN_REGION_OUT;
}

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds) {
    *bounds = {0, 0, 0, 0};
    if (Refused(rgn)) return bounds;
    sQDError = noErr;
    if (IsEmpty(rgn)) return bounds;
    const pixman_box32_t* extents = pixman_region32_extents(&rgn->pixels);
    *bounds = {PinCoordinate(extents->y1), PinCoordinate(extents->x1), PinCoordinate(extents->y2),
               PinCoordinate(extents->x2)};
    return bounds;
}

SInt32 QDCountRegions() {
    return sRegionCount;
}
