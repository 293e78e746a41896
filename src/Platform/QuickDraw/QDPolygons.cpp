/*
 * Builds polygons in handles, either point by point from the lines reported while one is open or
 * at once from an array. One static handle marks the open polygon: it is set when the pen is
 * hidden, cleared when the pen is shown, and tells the line recorder where to add. Recording does
 * not update the bounds; they are worked out on closing, after an offset and for a polygon made
 * from an array.
 */
#include "Platform/QuickDraw/QDPolygons.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr SInt32 kHeaderBytes = 10;
// (32767 - 10) / 4 = 8189 points, the most whose byte count still fits the SInt16 polySize.
constexpr SInt32 kMaxPoints = (0x7FFF - kHeaderBytes) / SInt32(sizeof(Point));

PolyHandle sOpen = nullptr;

void UpdateBounds(Polygon& poly) {
    SInt32 count = (poly.polySize - kHeaderBytes) / SInt32(sizeof(Point));
    if (count <= 0) {
        poly.polyBBox = {0, 0, 0, 0};
        return;
    }
    // Starting from the first point rather than from zero keeps the origin out of the bounds of a
    // polygon that lies away from it.
    Rect b = {poly.polyPoints[0].v, poly.polyPoints[0].h, poly.polyPoints[0].v,
              poly.polyPoints[0].h};
    for (SInt32 i = 1; i < count; ++i) {
        const Point& p = poly.polyPoints[i];
        b = {std::min(b.top, p.v), std::min(b.left, p.h), std::max(b.bottom, p.v),
             std::max(b.right, p.h)};
    }
    poly.polyBBox = b;
}

void Append(PolyHandle poly, Point p) {
    SInt32 count = QDPolygonPointCount(poly);
    if (count >= kMaxPoints) return;
    Size size = kHeaderBytes + Size(sizeof(Point)) * (count + 1);
    // Resizing can move the block, so the record is reached through the handle again afterwards.
    // If it fails, polySize is untouched and the polygon stays valid without the new point.
    SetHandleSize(reinterpret_cast<Handle>(poly), size);
    if (MemError() != noErr) return;
    (*poly)->polySize = SInt16(size);
    (*poly)->polyPoints[count] = p;
}

} // namespace

PolyHandle OpenPoly() {
    if (sOpen != nullptr) return nullptr;
    // The block has room for the one point that the record declares, while polySize starts at 10,
    // meaning no points yet.
    Handle h = NewHandleClear(kHeaderBytes + Size(sizeof(Point)));
    if (h == nullptr) return nullptr;
    auto poly = reinterpret_cast<PolyHandle>(h);
    (*poly)->polySize = kHeaderBytes;
    sOpen = poly;
    HidePen();
    return poly;
}

void ClosePoly() {
    if (sOpen == nullptr) return;
    UpdateBounds(**sOpen);
    sOpen = nullptr;
    ShowPen();
}

void KillPoly(PolyHandle poly) {
    if (poly == nullptr) return;
    // An open polygon is closed first, or the static handle would go on pointing at freed memory
    // and the pen would stay hidden.
    if (poly == sOpen) ClosePoly();
    DisposeHandle(reinterpret_cast<Handle>(poly));
}

void OffsetPoly(PolyHandle poly, SInt16 dh, SInt16 dv) {
    if (poly == nullptr) return;
    SInt32 count = QDPolygonPointCount(poly);
    for (SInt32 i = 0; i < count; ++i) {
        Point& p = (*poly)->polyPoints[i];
        p = {SInt16(p.v + dv), SInt16(p.h + dh)};
    }
    UpdateBounds(**poly);
}

SInt32 QDPolygonPointCount(PolyHandle poly) {
    if (poly == nullptr || *poly == nullptr) return 0;
    // The smaller of the stated and the real size counts, so a polySize that is too large cannot
    // lead past the block. A partial point is dropped: 17 bytes hold (17 - 10) / 4 = 1 point.
    SInt32 bytes =
        std::min<SInt32>((*poly)->polySize, GetHandleSize(reinterpret_cast<Handle>(poly)));
    return std::max<SInt32>(0, (bytes - kHeaderBytes) / SInt32(sizeof(Point)));
}

PolyHandle QDNewPolygon(const Point* points, SInt32 count) {
    if (count < 0 || count > kMaxPoints) return nullptr;
    Size size = kHeaderBytes + Size(sizeof(Point)) * std::max<SInt32>(count, 1);
    Handle h = NewHandleClear(size);
    if (h == nullptr) return nullptr;
    auto poly = reinterpret_cast<PolyHandle>(h);
    (*poly)->polySize = SInt16(kHeaderBytes + SInt32(sizeof(Point)) * count);
    if (count > 0) std::memcpy((*poly)->polyPoints, points, sizeof(Point) * size_t(count));
    UpdateBounds(**poly);
    return poly;
}

Boolean QDPolygonIsOpen() {
    return sOpen != nullptr;
}

void QDRecordPolyLine(Point from, Point to) {
    if (sOpen == nullptr) return;
    SInt32 count = QDPolygonPointCount(sOpen);
    const Point* last = count > 0 ? &(*sOpen)->polyPoints[count - 1] : nullptr;
    // The start is added only where it differs from the last point, so joined lines share their
    // corner: A to B and then B to C store three points, not four.
    if (last == nullptr || last->h != from.h || last->v != from.v) Append(sOpen, from);
    Append(sOpen, to);
}
