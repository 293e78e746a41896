// The canvas pane's geometry: the document rectangle in the image, zooming, the view's centre
// and where new objects are inserted.

#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/Document/SQuilloryDoc.h"

#include "Drawlib/v_placement_edit.h"

#include <algorithm>

namespace {

// The largest value an SInt16 holds. Rect sides and coordinates are 16 bits wide here, so the zoom
// code caps image sides at this value before narrowing them.
constexpr SInt32 kMostImageSize = 32767;
// Pixels a four-face card keeps free for its fold, and those every fit keeps free.
constexpr SInt16 kFoldAllowance = 20;
constexpr SInt16 kFitAllowance = 10;

// Widened to 32 bits before subtracting, so a rectangle running from -20000 to 20000 measures
// 40000 instead of wrapping.
SInt32 WidthOf(const Rect& r) {
    return SInt32(r.right) - r.left;
}

SInt32 HeightOf(const Rect& r) {
    return SInt32(r.bottom) - r.top;
}

// Layout units of the map in points: divided by the layout scale they are 1/256 inch, 72 of
// which make a point's inch; converted in one step and rounded at the end.
SInt32 PointsOf(SInt32 layoutUnits, SInt32 layoutScale) {
    // The 64-bit product keeps large maps from overflowing, and adding half the divisor rounds to
    // the nearest point. At scale 8 the divisor is 2048, so 22528 units give 1622016 / 2048 = 792
    // points. A scale of zero or less yields 0, which callers must not divide by.
    const SInt64 divisor = SInt64(layoutScale) * 256;
    if (divisor <= 0) return 0;
    return SInt32((SInt64(layoutUnits) * 72 + divisor / 2) / divisor);
}

// A rectangle of the document's size centred on (0, 0), halves rounded toward zero.
Rect CentredOnZero(const Rect& doc) {
    const SInt32 w = WidthOf(doc);
    const SInt32 h = HeightOf(doc);
    // The far edges are the full size less the near half, so an odd size loses no pixel: a width
    // of 5 runs from -2 to 3.
    return {SInt16(-h / 2), SInt16(-w / 2), SInt16(h - h / 2), SInt16(w - w / 2)};
}

// The point is taken by value because the library call changes it in place; the caller's own point
// stays as it was.
APoint Mapped(APoint point, const Rect& from, const Rect& to) {
    VextypeMapPoint(&point, &from, &to);
    return point;
}

} // namespace

HORef<SPanel> SQuilloryPane::CurrentPanel() const {
    return mModel != nullptr ? mModel->Panel() : HORef<SPanel>(nullptr);
}

// On false, map and rotangle are left unset and must not be read. On true, mModel is known to be
// non-null, which is why callers then use it without a test of their own.
bool SQuilloryPane::GetPanelMap(Rect& map, Rotangle& rotangle) {
    HORef<SPanel> panel = CurrentPanel();
    if (panel == nullptr) return false;
    panel->GetRotangleMap(map, rotangle);
    return true;
}

// Point stores v before h while APoint stores x before y, so the members are swapped by name here.
// Without a panel the local point comes back unmapped.
APoint SQuilloryPane::LocalToLayout(Point local) {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return {local.h, local.v};
    return Mapped({local.h, local.v}, rotangle.rect, map);
}

// Places the document in the middle of the image, fitted to a third of its width and height. An
// image of 1800 by 2400 offers 600 by 800; if the map fills that, the rectangle starts at left
// 600, top 800. Every zoom calculation here relies on this factor of three. Must run again after
// each change of image size, and leaves the default MRect when there is no panel.
void SQuilloryPane::CalcDocRect() {
    mDocRect = MRect();
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return;
    const MRect zoom = GetZoomRect();
    const Rect third = {0, 0, SInt16(HeightOf(zoom) / 3), SInt16(WidthOf(zoom) / 3)};
    SInt32 width = 0;
    SInt32 height = 0;
    SPanelPreviewAttachment::CalcMaxRect(width, height, third, map);
    SDimension32 image;
    GetImageSize(image);
    const SInt32 left = (image.width - width) / 2;
    const SInt32 top = (image.height - height) / 2;
    mDocRect = MRect(SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width));
}

// Only the size carries the zoom; the position is merely centred on zero and says nothing about
// scrolling.
MRect SQuilloryPane::GetZoomRect() const {
    SDimension32 image;
    GetImageSize(image);
    return CentredOnZero(Rect{0, 0, SInt16(image.height), SInt16(image.width)});
}

// Uses only the size of zoom, not its position. Neither side of the image becomes smaller than the
// revealed area, so a smaller request still leaves the document up to a third of that area.
void SQuilloryPane::SetZoomRect(const Rect& zoom) {
    const MRect oldDoc = mDocRect;
    Rect revealed;
    CalcRevealedRect(revealed);
    const SInt32 revealedW = WidthOf(revealed);
    const SInt32 revealedH = HeightOf(revealed);
    const SInt32 newW = std::max(revealedW, WidthOf(zoom));
    const SInt32 newH = std::max(revealedH, HeightOf(zoom));
    // The old centre and old document rectangle have to be read before the resize, since both
    // depend on the mDocRect that CalcDocRect replaces.
    const APoint oldCenter = GetViewCenter();

    ResizeImageTo(newW, newH, false);
    CalcDocRect();
    HORef<SPanel> panel = CurrentPanel();
    if (panel != nullptr) {
        // The panel gets the new rectangle first, because the site bounds recalculated below
        // belong to the new zoom. Skipping this would leave sites at their old places against
        // mDocRect.
        panel->SetRotangleMap(mDocRect, mModel->GetDocMargin(), 0, 0);
        SMergeInfo merge = *mModel->MergeInfo();
        panel->RecalcAllSiteBounds(merge.GetFieldNames());
        InvalidateAllSites();
    }

    const SInt32 oldDocW = WidthOf(oldDoc);
    const SInt32 oldDocH = HeightOf(oldDoc);
    const SInt32 newDocW = WidthOf(mDocRect);
    const SInt32 newDocH = HeightOf(mDocRect);
    // Keeps the same spot of the document in the middle of the view: with the document growing
    // from 600 to 1200 wide, a centre at x 150 moves to 300. If the old document had no width or
    // height, the middle of the new one is taken.
    const APoint newCenter = {SInt16(oldDocW != 0 ? newDocW * oldCenter.x / oldDocW : newDocW / 2),
                              SInt16(oldDocH != 0 ? newDocH * oldCenter.y / oldDocH : newDocH / 2)};
    SetViewCenter(newCenter);

    double factor = 1.0;
    Rect map;
    Rotangle rotangle;
    if (GetPanelMap(map, rotangle)) {
        const SInt32 points = PointsOf(HeightOf(map), mModel->GetLayoutScale());
        // The factor is pixels per point of document height: 396 pixels for a 792-point page give
        // 0.5. It stays 1 when there is no panel or the height in points is 0.
        if (points != 0) factor = double(newDocH) / double(points);
    }
    if (mDoc != nullptr && mDoc->HasCDGuide())
        mDoc->ZoomOverlay(factor,
                          {SInt16(newCenter.x - oldCenter.x), SInt16(newCenter.y - oldCenter.y)});
    // Listeners receive a pointer to a local variable, so it must not be kept after the broadcast
    // returns.
    mRepeater.BroadcastMessage(msg_PanelZoomed, &factor);
}

// Three times the longer side in points, to match the third that CalcDocRect uses. A 612 by 792
// point page gives 2376, and a square image of that side leaves 792 by 792 for the page. Returns 0
// without a panel.
SInt32 SQuilloryPane::CalcZoom100Size() {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return 0;
    const SInt32 scale = mModel->GetLayoutScale();
    const SInt32 width = PointsOf(WidthOf(map), scale);
    const SInt32 height = PointsOf(HeightOf(map), scale);
    return std::min(kMostImageSize, 3 * (width > height ? width : height));
}

// Scales relative to the current document size, not to 100 percent. At 3/2 a document 600 wide
// asks for 3 * 600 * 3 / 2 = 2700, a third of which is 900. Multiplying before dividing keeps the
// fraction.
void SQuilloryPane::ZoomToScale(SInt16 numerator, SInt16 denominator) {
    if (denominator == 0) return;
    const SInt32 newW =
        std::min(kMostImageSize, SInt32(numerator) * WidthOf(mDocRect) * 3 / denominator);
    const SInt32 newH =
        std::min(kMostImageSize, SInt32(numerator) * HeightOf(mDocRect) * 3 / denominator);
    MRect zoom = GetZoomRect();
    const SInt32 insetH = (WidthOf(zoom) - newW) / 2;
    const SInt32 insetV = (HeightOf(zoom) - newH) / 2;
    // Centring on zero keeps the edges within 16 bits even at the cap: a width of 32767 runs from
    // -16383 to 16384.
    const Rect inset = {SInt16(zoom.top + insetV), SInt16(zoom.left + insetH),
                        SInt16(zoom.top + insetV + newH), SInt16(zoom.left + insetH + newW)};
    SetZoomRect(inset);
}

// Leaves width and height untouched without a panel, so callers set them to 0 beforehand.
void SQuilloryPane::CalcZoomFitSize(SInt32& width, SInt32& height) {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return;
    Rect revealed;
    CalcRevealedRect(revealed);
    SInt32 availableW = WidthOf(revealed);
    SInt32 availableH = HeightOf(revealed);
    const SModelType::CardType card = mModel->GetCardType();
    // The fold is allowed for only with four faces and card types up to 5, where even types are
    // upright. An outside face of an upright card in a revealed area of 820 by 620 keeps 810 by
    // 590 after both allowances.
    if (mModel->FaceCount() == 4 && card <= 5) {
        const UInt32 face = mModel->GetCardFace();
        const bool outside = face == SQuilloryModel::kFront || face == SQuilloryModel::kBack;
        const bool inside =
            face == SQuilloryModel::kInsideLeft || face == SQuilloryModel::kInsideRight;
        // Upright folds take the fold's room off the outside faces' height, sideways folds
        // off their width, and the other way round inside.
        const bool upright = card % 2 == 0;
        if ((outside && upright) || (inside && !upright)) availableH -= kFoldAllowance;
        if ((inside && upright) || (outside && !upright)) availableW -= kFoldAllowance;
    }
    availableW -= kFitAllowance;
    availableH -= kFitAllowance;
    const Rect room = {0, 0, SInt16(availableH), SInt16(availableW)};
    SPanelPreviewAttachment::CalcMaxRect(width, height, room, map);
    // The fit was found for the document itself; the image has to be three times as large for
    // CalcDocRect to arrive back at it.
    width *= 3;
    height *= 3;
}

bool SQuilloryPane::IsZoomedToFit() {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return false;
    SInt32 fitW = 0;
    SInt32 fitH = 0;
    CalcZoomFitSize(fitW, fitH);
    const MRect zoom = GetZoomRect();
    const SInt32 zoomW = WidthOf(zoom);
    const SInt32 zoomH = HeightOf(zoom);
    // One side must match exactly while the other may be larger, because SetZoomRect widens the
    // image to the revealed area. A narrow page fitting at 300 by 1770 in a view 900 wide gets an
    // image 900 by 1770 and still counts as fitted.
    const bool fits = (zoomW == fitW && zoomH >= fitH) || (zoomH == fitH && zoomW >= fitW);
    const APoint center = GetViewCenter();
    return fits && center.x == WidthOf(mDocRect) / 2 && center.y == HeightOf(mDocRect) / 2;
}

void SQuilloryPane::ZoomToFit() {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return;
    SInt32 fitW = 0;
    SInt32 fitH = 0;
    CalcZoomFitSize(fitW, fitH);
    SetZoomRect(Rect{0, 0, SInt16(fitH), SInt16(fitW)});
    // SetZoomRect has just restored the old centre in scaled form, so the view is moved to the
    // middle of the new document afterwards. IsZoomedToFit tests for the same halves.
    SetViewCenter({SInt16(WidthOf(mDocRect) / 2), SInt16(HeightOf(mDocRect) / 2)});
}

// The result is relative to the document's top left corner, not the image's. With the scroll at
// 500, a revealed width of 800 and the document's left at 600, x is 300. It may be negative or lie
// beyond the document.
APoint SQuilloryPane::GetViewCenter() const {
    Rect revealed;
    CalcRevealedRect(revealed);
    SPoint32 scroll;
    GetScrollPosition(scroll);
    return {SInt16(scroll.h + WidthOf(revealed) / 2 - mDocRect.left),
            SInt16(scroll.v + HeightOf(revealed) / 2 - mDocRect.top)};
}

void SQuilloryPane::SetViewCenter(const APoint& center) {
    Rect revealed;
    CalcRevealedRect(revealed);
    // Halves the revealed size just as GetViewCenter does, so the rounding cancels and a centre
    // that was set reads back unchanged, provided the image scrolls to the requested position.
    ScrollImageTo(mDocRect.left + center.x - WidthOf(revealed) / 2,
                  mDocRect.top + center.y - HeightOf(revealed) / 2, false);
}

APoint SQuilloryPane::GetInsertSize() {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return {0, 0};
    Rect revealed;
    CalcRevealedRect(revealed);
    const APoint size = {SInt16(std::min(WidthOf(revealed), WidthOf(mDocRect))),
                         SInt16(std::min(HeightOf(revealed), HeightOf(mDocRect)))};
    // A size is mapped, not a position, so the source rectangle is centred on zero to keep
    // mDocRect's offset in the image out of the result.
    const APoint mapped = Mapped(size, CentredOnZero(mDocRect), map);
    // New objects take half of the visible extent: at ten layout units per pixel, 400 visible
    // pixels become 4000 units and then 2000.
    return {SInt16(mapped.x / 2), SInt16(mapped.y / 2)};
}

APoint SQuilloryPane::GetInsertPivot() {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return {0, 0};
    Rect revealed;
    CalcRevealedRect(revealed);
    Point topLeft = {revealed.top, revealed.left};
    Point botRight = {revealed.bottom, revealed.right};
    // The revealed rectangle is in port coordinates while rotangle.rect is in the pane's local
    // ones, so both corners are converted before the midpoint is taken and mapped.
    PortToLocalPoint(topLeft);
    PortToLocalPoint(botRight);
    const Point center = MRect(topLeft, botRight).MidPoint();
    return Mapped({center.h, center.v}, rotangle.rect, map);
}

void SQuilloryPane::GetInsertFromRect(APoint& pivot, APoint& size, const MRect& rect) {
    Rect map;
    Rotangle rotangle;
    if (!GetPanelMap(map, rotangle)) return;
    const Point center = rect.MidPoint();
    pivot = Mapped({center.h, center.v}, rotangle.rect, map);
    // An empty rectangle, such as a click without a drag, still gives the pivot, but its size
    // comes from GetInsertSize.
    if (!rect) {
        size = GetInsertSize();
        return;
    }
    size = Mapped({rect.Width(), rect.Height()}, CentredOnZero(mDocRect), map);
}

bool SQuilloryPane::RectInsideDoc(const Rect& rect) const {
    return bool(MRect(rect * mDocRect));
}

bool SQuilloryPane::SiteInsideDoc(const SSite& site) const {
    // Compares the site's bounds with mDocRect, so they must have been recalculated for the
    // current zoom, as SetZoomRect does.
    return RectInsideDoc(site.Bounds());
}
