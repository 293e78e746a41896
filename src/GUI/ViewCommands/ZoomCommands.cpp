/*
 * Turns the zoom commands into new zoom rectangles or scales for the pane. Zoom In, Zoom Out and
 * actual size work out a margin for each side of the current rectangle and set the result; zooming
 * to fit is left to the pane. Zooming on a selection sets a view centre and a scale given as a
 * fraction instead. Coordinates are 16-bit, so sizes are worked out in 32 bits and Zoom In limits
 * its growth.
 */
#include "GUI/ViewCommands/ZoomCommands.h"

#include "GUI/Document/SQuilloryPane.h"

#include <cstdlib>

namespace {

constexpr UInt16 kCheckMark = 0x12;
// Past this side the growth by a half is cut so that the longer side ends at the most.
constexpr SInt32 kFullGrowthSide = 10921;

// A 32-bit result holds widths that a coordinate cannot: from -20000 to 20000 is 40000.
SInt32 WidthOf(const Rect& r) {
    return SInt32(r.right) - r.left;
}

SInt32 HeightOf(const Rect& r) {
    return SInt32(r.bottom) - r.top;
}

void SetMark(SCommandStatus& status, bool checked) {
    *status.usesMark = true;
    *status.mark = checked ? kCheckMark : 0;
}

// The visible part of the pane.
Rect Revealed(const SQuilloryPane& pane) {
    Rect revealed;
    pane.CalcRevealedRect(revealed);
    return revealed;
}

// The rectangle grown by (dx, dy) on each side (shrunk for negative values).
Rect Outset(const Rect& r, SInt32 dx, SInt32 dy) {
    // The sums are cut to 16 bits unchecked, so the caller's margins must keep every edge in
    // range.
    return Rect{SInt16(r.top - dy), SInt16(r.left - dx), SInt16(r.bottom + dy),
                SInt16(r.right + dx)};
}

} // namespace

SAutoZoomCommandAttachment::SAutoZoomCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SAutoZoomCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    SetMark(status, GetPane()->IsZoomedToFit());
}

void SAutoZoomCommandAttachment::ExecuteCommand(SInt32) {
    GetPane()->ZoomToFit();
}

namespace {

// How much the zoom rectangle is off the actual size on each side.
void OffActualSize(SQuilloryPane& pane, SInt32& dx, SInt32& dy) {
    const SInt32 side = pane.CalcZoom100Size();
    const MRect zoom = pane.GetZoomRect();
    // Half the difference goes to each side. The division drops a remainder, so a zoom width of
    // 1001 against a side of 1000 gives 0 and counts as the actual size.
    dx = (WidthOf(zoom) - side) / 2;
    dy = (HeightOf(zoom) - side) / 2;
}

} // namespace

SZoom100CommandAttachment::SZoom100CommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SZoom100CommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
    SInt32 dx = 0;
    SInt32 dy = 0;
    OffActualSize(*GetPane(), dx, dy);
    SetMark(status, dx == 0 && dy == 0);
}

void SZoom100CommandAttachment::ExecuteCommand(SInt32) {
    SInt32 dx = 0;
    SInt32 dy = 0;
    OffActualSize(*GetPane(), dx, dy);
    // A positive difference means too large, hence the minus: 1200 against 1000 gives 100, and 100
    // comes off each side.
    GetPane()->SetZoomRect(Outset(GetPane()->GetZoomRect(), -dx, -dy));
}

SZoomInCommandAttachment::SZoomInCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SZoomInCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const MRect zoom = GetPane()->GetZoomRect();
    if (WidthOf(zoom) < kMostSide && HeightOf(zoom) < kMostSide) *status.enabled = true;
}

void SZoomInCommandAttachment::ExecuteCommand(SInt32) {
    const MRect zoom = GetPane()->GetZoomRect();
    const SInt32 w = WidthOf(zoom);
    const SInt32 h = HeightOf(zoom);
    // A quarter on each side makes the whole grow by half: 400 becomes 600.
    SInt32 dx = w / 4;
    SInt32 dy = h / 4;
    if (w > kFullGrowthSide || h > kFullGrowthSide) {
        // The longer side is above the limit of full growth, so it is not 0.
        if (w > h) {
            // The room left up to kMostSide is split between both ends, and the other margin
            // follows in proportion: for 12000 by 6000, dy is half of dx.
            dx = (kMostSide - w) / 2;
            dy = dx * h / w;
        } else {
            dy = (kMostSide - h) / 2;
            dx = dy * w / h;
        }
    }
    GetPane()->SetZoomRect(Outset(zoom, dx, dy));
}

SZoomOutCommandAttachment::SZoomOutCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SZoomOutCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    const MRect zoom = GetPane()->GetZoomRect();
    const Rect revealed = Revealed(*GetPane());
    // Both sides must exceed the visible part; if just one does, the command is not enabled.
    if (WidthOf(zoom) > WidthOf(revealed) && HeightOf(zoom) > HeightOf(revealed))
        *status.enabled = true;
}

void SZoomOutCommandAttachment::ExecuteCommand(SInt32) {
    const MRect zoom = GetPane()->GetZoomRect();
    // A sixth off each side leaves two thirds, which undoes one full Zoom In step: 600 loses 100
    // twice and is 400 again.
    GetPane()->SetZoomRect(Outset(zoom, -(WidthOf(zoom) / 6), -(HeightOf(zoom) / 6)));
}

SZoomOnSiteCommandAttachment::SZoomOnSiteCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

// Finds the scale at which the selection, enlarged by a twentieth, just fits the visible area. A
// 200 by 100 selection counts as 210 by 105; in a visible area of 420 by 300 the width fit gives
// 420 by 210, so the scale is 420/210. In one of 420 by 150 that height is too much, the height
// fit gives 300 by 150, and the scale is 300/210.
void SZoomOnSiteCommandAttachment::CalcZoomValues(APoint& center, long& numerator,
                                                  long& denominator) {
    SQuilloryPane& pane = *GetPane();
    const Rect bounds = pane.CalcSelectionBounds();
    const SInt32 enlargedW = WidthOf(bounds) * 21 / 20;
    const SInt32 enlargedH = HeightOf(bounds) * 21 / 20;
    const MRect& doc = pane.GetDocRect();
    // The middle is counted from the document's top left: left 100 and right 300 with doc.left 20
    // give 180.
    center = {SInt16((SInt32(bounds.left) + bounds.right) / 2 - doc.left),
              SInt16((SInt32(bounds.top) + bounds.bottom) / 2 - doc.top)};
    const Rect revealed = Revealed(pane);
    const SInt32 visibleW = WidthOf(revealed);
    const SInt32 visibleH = HeightOf(revealed);
    SInt32 fittedW = 0;
    SInt32 fittedH = 0;
    if (enlargedW != 0) {
        fittedW = visibleW;
        fittedH = enlargedH * visibleW / enlargedW;
    }
    // A selection without width, such as an upright line, comes straight here, which avoids
    // dividing by 0 above.
    if (enlargedW == 0 || fittedH > visibleH) {
        if (enlargedH != 0) {
            fittedH = visibleH;
            fittedW = enlargedW * visibleH / enlargedH;
        } else {
            fittedW = 0;
            fittedH = 0;
        }
    }
    // The longer fitted side supplies the fraction, where rounding to whole pixels matters less. A
    // side of 0 is passed over for the other one, so the denominator is 0 only when both are.
    if (fittedW > fittedH) {
        numerator = fittedW;
        denominator = enlargedW;
    } else {
        numerator = fittedH;
        denominator = enlargedH;
    }
}

bool SZoomOnSiteCommandAttachment::ZoomValues(APoint& center, SInt16& numerator,
                                              SInt16& denominator) {
    SQuilloryPane& pane = *GetPane();
    const HORef<SSite> selected = pane.Model()->SelectedSite();
    if (selected == nullptr || !pane.SiteInsideDoc(*selected)) return false;
    long n = 0;
    long d = 0;
    CalcZoomValues(center, n, d);
    // A selection without width and height has no scale to zoom to.
    if (d == 0 || n == 0) return false;
    // The scale's terms are 16-bit; both are halved together until they fit.
    while (std::labs(n) > 32767 || std::labs(d) > 32767) {
        // Halving both keeps the ratio, apart from rounding: 40000/1000 becomes 20000/500.
        n /= 2;
        d /= 2;
    }
    // Halving can bring a small term down to 0, so the check is made again.
    if (d == 0 || n == 0) return false;
    numerator = SInt16(n);
    denominator = SInt16(d);
    return true;
}

void SZoomOnSiteCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    APoint center{};
    SInt16 numerator = 0;
    SInt16 denominator = 0;
    if (!ZoomValues(center, numerator, denominator)) return;
    const APoint shown = GetPane()->GetViewCenter();
    // The bounds are measured at the current zoom, so equal terms mean that the scale would not
    // change. With the centre already in place too, the command would do nothing.
    if (center.x != shown.x || center.y != shown.y || numerator != denominator)
        *status.enabled = true;
}

void SZoomOnSiteCommandAttachment::ExecuteCommand(SInt32) {
    APoint center{};
    SInt16 numerator = 0;
    SInt16 denominator = 0;
    // Worked out afresh, as the selection may have changed since the status was asked for; the
    // values count only when the answer is true.
    if (!ZoomValues(center, numerator, denominator)) return;
    GetPane()->SetViewCenter(center);
    GetPane()->ZoomToScale(numerator, denominator);
}
