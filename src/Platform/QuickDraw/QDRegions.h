#pragma once
// QuickDraw regions: arbitrary pixel areas of the 16-bit plane, handled through an opaque
// handle. The region record itself belongs to the layer; callers only pass handles around.
//
// Operations that build a region report through QDError: noErr, or memFullErr when the
// region could not be built (the region is then left empty). A null handle is refused with
// nilHandleErr and nothing happens. Regions that would grow past the plane are cut at its
// edges, so their bounds always fit a Rect.

#include "Platform/Core/MacTypes.h"

#include <memory>

struct OpaqueRgnHandle;
using RgnHandle = OpaqueRgnHandle*;

// The result of the last region operation.
OSErr QDError();

// A new empty region; null when there is no memory.
RgnHandle NewRgn();
void DisposeRgn(RgnHandle rgn);

// A region owned by a scope: disposed of when it goes.
struct QDRegionDisposer {
    void operator()(RgnHandle rgn) const { DisposeRgn(rgn); }
};
using QDOwnedRgn = std::unique_ptr<OpaqueRgnHandle, QDRegionDisposer>;

void SetEmptyRgn(RgnHandle rgn);
void RectRgn(RgnHandle rgn, const Rect* r);
void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
void CopyRgn(RgnHandle src, RgnHandle dst);

// dst may be either operand.
void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst);
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst);

void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
// Shrinks the region by dh pixels at its left and right edges and dv at its top and bottom
// (negative values grow it), horizontally first.
void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv);
// Maps the region from src's coordinates onto dst's; a source without area leaves it alone.
void MapRgn(RgnHandle rgn, const Rect* src, const Rect* dst);

Boolean EmptyRgn(RgnHandle rgn);
Boolean EqualRgn(RgnHandle a, RgnHandle b);
Boolean PtInRgn(Point pt, RgnHandle rgn);
// True when the rectangle shares at least one pixel with the region.
Boolean RectInRgn(const Rect* r, RgnHandle rgn);
// The bounding rectangle; (0, 0, 0, 0) for an empty region.
Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds);

// The bytes the region's record takes in QuickDraw's own form: 10 for an empty or rectangular
// region, more for each row where its outline changes. Drawing code weighs regions by it.
SInt32 QDRegionSize(RgnHandle rgn);

// Regions alive in the process, for leak checks.
SInt32 QDCountRegions();
