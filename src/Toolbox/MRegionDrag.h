#pragma once
// Dragging a region's gray outline, in the manner of the toolbox's DragGrayRgn. The drag is
// driven step by step (Begin, MouseAt for each mouse reading, Finish), so a window's tracker
// can feed it from its own events; Run drives it from a host that answers StillDown and
// GetMouse in a loop.

#include "Platform/QuickDraw/QDRegions.h"

class MRegion;

// What a drag needs of the port: the mouse, and the pen that frames the outline.
class MDragHost {
public:
    virtual ~MDragHost() = default;
    virtual bool StillDown() = 0;
    // The mouse in the port's local coordinates.
    virtual Point GetMouse() = 0;
    // PenNormal, then the gray pattern in exclusive-or mode, so that framing twice erases.
    virtual void BeginGrayOutline() = 0;
    virtual void FrameOutline(RgnHandle rgn) = 0;
    // PenNormal again.
    virtual void EndOutline() = 0;
};

class MRegionDrag {
public:
    // axis 1 allows horizontal moves only, 2 vertical moves only, anything else both.
    enum { kHorizontalOnly = 1, kVerticalOnly = 2 };
    // The result when the button is released outside the slop rectangle.
    static constexpr SInt32 kReleasedOutside = SInt32(0x80008000u);

    MRegionDrag(MRegion& rgn, Point start, const Rect& limit, const Rect& slop, SInt16 axis,
                MDragHost& host);

    // Sets up the pen and shows the outline at the start.
    void Begin();
    void MouseAt(Point mouse);
    // Hides the outline and resets the pen. The result packs how far the region went,
    // vertical in the high half and horizontal in the low half, or kReleasedOutside.
    SInt32 Finish();

    // The whole drag, while host.StillDown(). The region stays where the drag left it.
    static SInt32 Run(MRegion& rgn, Point start, const Rect& limit, const Rect& slop, SInt16 axis,
                      MDragHost& host);

private:
    void Frame();
    void MoveBy(SInt32 dh, SInt32 dv);

    MRegion& mRegion;
    MDragHost& mHost;
    Point mStart;
    Point mLast;
    Rect mLimit;
    Rect mSlop;
    SInt16 mAxis;
    bool mShown = false;
};
