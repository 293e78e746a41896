#pragma once
// A region that somebody else owns: the wrapper works on the region and leaves it alone when
// it goes. Assigning one region to another copies the shape, never the handle.

#include "Platform/QuickDraw/QDRegions.h"
#include "Toolbox/MRegionDrag.h"

class MRegion {
public:
    // A null handle throws LException err_NilPointer.
    explicit MRegion(RgnHandle rgn);
    MRegion(const MRegion&) = default;
    virtual ~MRegion() = default;

    operator OpaqueRgnHandle*() const { return m_rgn; }

    Rect Bounds() const;
    bool Empty() const;
    void SetEmpty();
    void SetRect(const Rect& r);
    MRegion& operator=(const Rect& r);
    void SetRegion(const MRegion& other);
    MRegion& operator=(const MRegion& other);

    void Offset(SInt16 dh, SInt16 dv);
    // Shrinks the region; negative values grow it.
    void Inset(SInt16 dh, SInt16 dv);
    // This region becomes the combination of a and b (either may be this region).
    void Intersect(const MRegion& a, const MRegion& b);
    void Union(const MRegion& a, const MRegion& b);
    void Difference(const MRegion& a, const MRegion& b);

    // Frames the region with the current port's pen.
    void Frame() const;

    // Lets the user drag the region's gray outline while the button stays down (see
    // MRegionDrag); the port's mouse and pen come from host.
    SInt32 DrawDrag(Point start, const Rect& limit, const Rect& slop, SInt16 axis, MDragHost& host);

protected:
    RgnHandle m_rgn;
};
