/*
 * Adds ownership to MRegion: the handle is disposed of at the end, while assignments only rewrite
 * its shape and keep the handle.
 */
#include "Toolbox/MNewRegion.h"

MNewRegion::MNewRegion(RgnHandle rgn) : MRegion(rgn) {}

MNewRegion::~MNewRegion() {
    if (m_rgn != nullptr) ::DisposeRgn(m_rgn);
}

MNewRegion& MNewRegion::operator=(const Rect& r) {
    SetRect(r);
    return *this;
}

MNewRegion& MNewRegion::operator=(const MRegion& other) {
    SetRegion(other);
    return *this;
}

MNewRegion& MNewRegion::operator=(const MNewRegion& other) {
    SetRegion(other);
    return *this;
}
