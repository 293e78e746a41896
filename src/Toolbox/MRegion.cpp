/*
 * Forwards region operations to QuickDraw on one handle, checked for null at construction so that
 * the methods need no check. Results are written into the region behind that handle, so other
 * holders of the handle see the change.
 */
#include "Toolbox/MRegion.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDDrawing.h"

namespace {

RgnHandle Checked(RgnHandle rgn) {
    if (rgn == nullptr) LException::Throw(err_NilPointer);
    return rgn;
}

} // namespace

// The check runs before any derived constructor body, so a null handle also stops the building of
// an MNewRegion, whose destructor then does not run.
MRegion::MRegion(RgnHandle rgn) : m_rgn(Checked(rgn)) {}

Rect MRegion::Bounds() const {
    Rect bounds;
    ::GetRegionBounds(m_rgn, &bounds);
    return bounds;
}

bool MRegion::Empty() const {
    return ::EmptyRgn(m_rgn);
}

void MRegion::SetEmpty() {
    ::SetEmptyRgn(m_rgn);
}

void MRegion::SetRect(const Rect& r) {
    ::RectRgn(m_rgn, &r);
}

MRegion& MRegion::operator=(const Rect& r) {
    SetRect(r);
    return *this;
}

void MRegion::SetRegion(const MRegion& other) {
    ::CopyRgn(other.m_rgn, m_rgn);
}

MRegion& MRegion::operator=(const MRegion& other) {
    SetRegion(other);
    return *this;
}

void MRegion::Offset(SInt16 dh, SInt16 dv) {
    ::OffsetRgn(m_rgn, dh, dv);
}

void MRegion::Inset(SInt16 dh, SInt16 dv) {
    ::InsetRgn(m_rgn, dh, dv);
}

void MRegion::Intersect(const MRegion& a, const MRegion& b) {
    ::SectRgn(a.m_rgn, b.m_rgn, m_rgn);
}

void MRegion::Union(const MRegion& a, const MRegion& b) {
    ::UnionRgn(a.m_rgn, b.m_rgn, m_rgn);
}

// Order matters here, unlike in the two above: the result is a with the area of b taken out.
void MRegion::Difference(const MRegion& a, const MRegion& b) {
    ::DiffRgn(a.m_rgn, b.m_rgn, m_rgn);
}

// The drag moves this region itself, not a copy, so its position afterwards is the dragged one.
SInt32 MRegion::DrawDrag(Point start, const Rect& limit, const Rect& slop, SInt16 axis,
                         MDragHost& host) {
    return MRegionDrag::Run(*this, start, limit, slop, axis, host);
}

void MRegion::Frame() const {
    FrameRgn(m_rgn);
}
