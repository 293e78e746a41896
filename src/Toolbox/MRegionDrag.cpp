/*
 * Drags a region by framing it in exclusive-or mode, where a second framing at the same place
 * erases the first. Hence the order kept throughout: erase, move, frame again, with mShown telling
 * whether an outline is on screen. Begin must come before the mouse readings and Finish after
 * them, as they set up and reset the pen.
 */
#include "Toolbox/MRegionDrag.h"

#include "Platform/QuickDraw/QDRectangles.h"
#include "Toolbox/MRegion.h"

#include <algorithm>

namespace {

// PinRect packs the vertical coordinate in the high half and the horizontal in the low half.
Point Unpacked(SInt32 packed) {
    return {SInt16(UInt32(packed) >> 16), SInt16(UInt32(packed) & 0xFFFF)};
}

} // namespace

MRegionDrag::MRegionDrag(MRegion& rgn, Point start, const Rect& limit, const Rect& slop,
                         SInt16 axis, MDragHost& host)
    : mRegion(rgn), mHost(host), mStart(start), mLast(start), mLimit(limit), mSlop(slop),
      mAxis(axis) {}

void MRegionDrag::Begin() {
    mHost.BeginGrayOutline();
    mLast = mStart;
    mShown = true;
    Frame();
}

void MRegionDrag::MouseAt(Point mouse) {
    // Outside the slop only the outline goes; the region and mLast stay, so the drag resumes from
    // there when the mouse returns.
    if (!::PtInRect(mouse, &mSlop)) {
        if (mShown) Frame();
        mShown = false;
        return;
    }
    Point pinned = Unpacked(::PinRect(&mLimit, mouse));
    SInt32 dh = mAxis == kVerticalOnly ? 0 : pinned.h - mLast.h;
    SInt32 dv = mAxis == kHorizontalOnly ? 0 : pinned.v - mLast.v;
    // A hidden outline must be framed again even when the mouse came back to the same point.
    if (dh == 0 && dv == 0 && mShown) return;
    if (mShown) Frame();
    MoveBy(dh, dv);
    mShown = true;
    Frame();
}

SInt32 MRegionDrag::Finish() {
    SInt32 result = kReleasedOutside;
    if (mShown) {
        Frame();
        mShown = false;
        // The 16-bit casts keep a negative horizontal move out of the high half: 3 down and 2 left
        // give 0x0003FFFE.
        UInt32 dv = UInt16(mLast.v - mStart.v), dh = UInt16(mLast.h - mStart.h);
        result = SInt32((dv << 16) | dh);
    }
    mHost.EndOutline();
    return result;
}

SInt32 MRegionDrag::Run(MRegion& rgn, Point start, const Rect& limit, const Rect& slop, SInt16 axis,
                        MDragHost& host) {
    MRegionDrag drag(rgn, start, limit, slop, axis, host);
    drag.Begin();
    while (host.StillDown())
        drag.MouseAt(host.GetMouse());
    return drag.Finish();
}

void MRegionDrag::Frame() {
    mHost.FrameOutline(mRegion);
}

// Moves the region and the last point together. Both points lie in the 16-bit plane, but
// their difference may not fit 16 bits, so the region moves in steps that do.
void MRegionDrag::MoveBy(SInt32 dh, SInt32 dv) {
    mLast = {SInt16(mLast.v + dv), SInt16(mLast.h + dh)};
    // A move of 40000, from -20000 to 20000, takes two steps: 32767, then 7233.
    while (dh != 0 || dv != 0) {
        SInt16 stepH = SInt16(std::clamp<SInt32>(dh, -32767, 32767));
        SInt16 stepV = SInt16(std::clamp<SInt32>(dv, -32767, 32767));
        mRegion.Offset(stepH, stepV);
        dh -= stepH;
        dv -= stepV;
    }
}
