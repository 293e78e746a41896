/*
 * Holds a frame, an image that scrolls behind it and the subpanes that lie on the image. Frame and
 * image locations are both in port coordinates; their difference is the scroll position, and the
 * image's corner is the origin of local coordinates. Scrolling, moving and resizing carry their
 * change down to the subpanes, and image changes are reported up through SubImageChanged. Drawing
 * passes a region in port coordinates down the tree, while FocusDraw shifts the port's origin for
 * one view at a time. Code that changes the geometry or needs a zero origin calls OutOfFocus
 * first.
 */
#include "Platform/Framework/Panes/LView.h"

#include "Platform/Framework/LStream.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cstdlib>

LView* LView::sInFocusView = nullptr;

namespace {

// QuickDraw coordinates are 16-bit while an image can be larger, so a value out of range stops at
// the edge instead of wrapping: 40000 becomes 32767.
SInt16 Clamp16(SInt32 value) {
    return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

// Sub-objects of a view read from a layout go inside it; the view they went in before comes
// back after them.
void* EnterSubObjects(const SLayoutObject& owner) {
    // The pointer returned here comes back to LeaveSubObjects, so nested views unwind level by
    // level. An owner that is not a view leaves the default view alone, and its sub-objects go in
    // the enclosing one.
    LView* saved = LPane::GetDefaultView();
    if (owner.attachable != nullptr)
        if (auto* view = dynamic_cast<LView*>(owner.attachable)) LPane::SetDefaultView(view);
    return saved;
}

void LeaveSubObjects(void* saved) {
    LPane::SetDefaultView(static_cast<LView*>(saved));
}

const bool sHooksInstalled = [] {
    UReanimator::InstallSubObjectsHooks({&EnterSubObjects, &LeaveSubObjects});
    return true;
}();

// Copies the rectangle of the port (origin (0, 0)) by the offset, through a world of its size
// (the source and the destination overlap).
void MovePortPixels(GrafPtr port, const Rect& rect, SInt16 dh, SInt16 dv) {
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &rect, nullptr, nullptr, 0) != noErr || world == nullptr) return;
    Rect moved = rect;
    OffsetRect(&moved, dh, dv);
    Rect destination;
    if (SectRect(&moved, &rect, &destination)) {
        // Only pixels that stay inside the rectangle are copied. For a rectangle from 0 to 100
        // down and dv -16, the destination is 0 to 84 and the source 16 to 100.
        Rect source = destination;
        OffsetRect(&source, SInt16(-dh), SInt16(-dv));
        CGrafPtr savedPort = nullptr;
        GDHandle savedDevice = nullptr;
        GetGWorld(&savedPort, &savedDevice);
        SetGWorld(world, nullptr);
        CopyBits(GetPortBitMapForCopyBits(port), GetPortBitMapForCopyBits(world), &source, &source,
                 srcCopy, nullptr);
        SetGWorld(port, nullptr);
        RgnHandle clip = NewRgn();
        if (clip != nullptr) {
            // The port may still have the clip of the last view focused, which could cut the copy
            // short, so the copy sets its own and puts the old one back.
            GetClip(clip);
            ClipRect(&destination);
        }
        CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(port), &source,
                 &destination, srcCopy, nullptr);
        if (clip != nullptr) {
            SetClip(clip);
            DisposeRgn(clip);
        }
        SetGWorld(savedPort, savedDevice);
    }
    DisposeGWorld(world);
}

} // namespace

LView::LView() {
    (void)sHooksInstalled;
}

LView::LView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo) : LPane(paneInfo) {
    InitView(viewInfo);
}

LView::LView(LStream* stream) : LPane(stream) {
    SViewInfo info{};
    ReadViewInfo(*stream, info);
    InitView(info);
}

void LView::InitView(const SViewInfo& info) {
    (void)sHooksInstalled;
    auto size = [](SInt32 v) { return std::clamp<SInt32>(v, 0, kMostPaneCoordinate); };
    auto place = [](SInt32 v) {
        return std::clamp<SInt32>(v, -kMostPaneCoordinate, kMostPaneCoordinate);
    };
    mImageSize = {size(info.imageSize.width), size(info.imageSize.height)};
    // The inverse of GetScrollPosition: a frame at 100 with a scroll position of 40 puts the image
    // at 60. The LPane constructor must have set mFrameLocation by now.
    mImageLocation = {mFrameLocation.h - place(info.scrollPos.h),
                      mFrameLocation.v - place(info.scrollPos.v)};
    // A unit of 0 or less would make scrolling by units do nothing, or scroll backwards.
    mScrollUnit = {std::clamp<SInt32>(info.scrollUnit.h, 1, kMostPaneCoordinate),
                   std::clamp<SInt32>(info.scrollUnit.v, 1, kMostPaneCoordinate)};
    mReconcileOverhang = info.reconcileOverhang != 0;
}

LView::~LView() {
    OutOfFocus(this);
    if (GetDefaultView() == this) SetDefaultView(nullptr);
    // The subpanes go while mSubPanes still exists, since they take themselves out of it. The
    // object is a plain LView by now, so a subclass's RemoveSubPane no longer runs.
    DeleteAllSubPanes();
}

void LView::DeleteAllSubPanes() {
    // The count is read anew on each pass, and the loop ends only because a deleted pane leaves
    // the list. Indices start at 1, so the count is also the last index.
    while (ArrayIndexT(mSubPanes.GetCount()) > 0) {
        LPane* sub = mSubPanes[ArrayIndexT(mSubPanes.GetCount())];
        delete sub; // leaves mSubPanes itself
    }
}

void LView::AddSubPane(LPane* sub) {
    if (!mSubPanes.ContainsItem(sub)) mSubPanes.AddItem(sub);
}

void LView::RemoveSubPane(LPane* sub) {
    mSubPanes.Remove(sub);
    if (sub->mSuperView == this) sub->mSuperView = nullptr;
}

LPane* LView::FindPaneByID(PaneIDT id) {
    if (id == mPaneID) return this;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        if (LPane* found = mSubPanes[i]->FindPaneByID(id)) return found;
    return nullptr;
}

LPane* LView::FindSubPaneHitBy(SInt32 hPort, SInt32 vPort) const {
    // Runs from last to first, the reverse of Draw, so that where subpanes overlap the one drawn
    // on top is hit.
    for (ArrayIndexT i = ArrayIndexT(mSubPanes.GetCount()); i >= 1; --i)
        if (mSubPanes[i]->IsHitBy(hPort, vPort)) return mSubPanes[i];
    return nullptr;
}

LPane* LView::FindDeepSubPaneContaining(SInt32 hPort, SInt32 vPort) {
    LPane* pane = this;
    for (;;) {
        auto* view = dynamic_cast<LView*>(pane);
        LPane* hit = view != nullptr ? view->FindSubPaneHitBy(hPort, vPort) : nullptr;
        if (hit == nullptr) return pane;
        pane = hit;
    }
}

void LView::GetScrollPosition(SPoint32& outPosition) const {
    outPosition = {mFrameLocation.h - mImageLocation.h, mFrameLocation.v - mImageLocation.v};
}

void LView::SetScrollUnit(const SPoint32& unit) {
    mScrollUnit = {std::clamp<SInt32>(unit.h, 1, kMostPaneCoordinate),
                   std::clamp<SInt32>(unit.v, 1, kMostPaneCoordinate)};
}

void LView::ResizeImageTo(SInt32 width, SInt32 height, Boolean refresh) {
    ResizeImageBy(std::clamp<SInt32>(width, 0, kMostPaneCoordinate) - mImageSize.width,
                  std::clamp<SInt32>(height, 0, kMostPaneCoordinate) - mImageSize.height, refresh);
}

void LView::SubImageChanged(LView*) {}

void LView::TellSuperImageChanged() {
    if (mSuperView != nullptr) mSuperView->SubImageChanged(this);
}

void LView::ResizeImageBy(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh) {
    auto size = [](SInt32 now, SInt32 delta) {
        return SInt32(std::clamp<SInt64>(SInt64(now) + delta, 0, kMostPaneCoordinate));
    };
    mImageSize = {size(mImageSize.width, widthDelta), size(mImageSize.height, heightDelta)};
    // Reconciling may scroll, which already tells the super view; it is then told again below, so
    // a SubImageChanged override has to bear repeated calls.
    ReconcileFrameAndImage(refresh);
    TellSuperImageChanged();
}

void LView::ScrollImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) {
    if (hDelta == 0 && vDelta == 0) return;
    if (refresh && IsVisible()) ScrollBits(hDelta, vDelta);
    // The focused port's origin came from the old image location, so the focus is dropped before
    // that changes. A vDelta of 16 lowers mImageLocation.v by 16, which raises the scroll position
    // by 16 and moves the subpanes up.
    OutOfFocus(nullptr);
    mImageLocation.h -= hDelta;
    mImageLocation.v -= vDelta;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->AdaptToSuperScroll(-hDelta, -vDelta);
    TellSuperImageChanged();
}

void LView::ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh) {
    SPoint32 now;
    GetScrollPosition(now);
    ScrollImageBy(left - now.h, top - now.v, refresh);
}

Boolean LView::ScrollPinnedImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) {
    SPoint32 pos;
    GetScrollPosition(pos);
    auto pin = [](SInt32 at, SInt32 delta, SInt32 image, SInt32 frame) {
        const SInt32 most = std::max<SInt32>(image - frame, 0);
        // The limits widen to take in the present position, so an image already out of range is
        // never jerked back but cannot go further out. With image 500 and frame 300 the most is
        // 200: from 190 a step of 16 becomes 10; from 250 a step of 16 becomes 0, while -16 stays
        // whole.
        return std::clamp<SInt32>(at + delta, std::min<SInt32>(at, 0), std::max(most, at)) - at;
    };
    const SInt32 h = pin(pos.h, hDelta, mImageSize.width, mFrameSize.width);
    const SInt32 v = pin(pos.v, vDelta, mImageSize.height, mFrameSize.height);
    if (h == 0 && v == 0) return false;
    ScrollImageBy(h, v, refresh);
    return true;
}

void LView::ReconcileFrameAndImage(Boolean refresh) {
    if (!mReconcileOverhang) return;
    SPoint32 pos;
    GetScrollPosition(pos);
    SInt32 h = 0, v = 0;
    const SInt32 mostH = std::max<SInt32>(mImageSize.width - mFrameSize.width, 0);
    const SInt32 mostV = std::max<SInt32>(mImageSize.height - mFrameSize.height, 0);
    // Only an overhang past the right or bottom is undone; a negative position stays. If the image
    // shrinks from 500 to 350 in a frame of 300 scrolled to 200, the most is 50 and h is -150.
    if (pos.h > mostH) h = mostH - pos.h;
    if (pos.v > mostV) v = mostV - pos.v;
    ScrollImageBy(h, v, refresh);
}

Boolean LView::ImagePointIsInFrame(SInt32 h, SInt32 v) const {
    Rect revealed;
    CalcRevealedRect(revealed);
    const SInt32 hPort = h + mImageLocation.h, vPort = v + mImageLocation.v;
    return hPort >= revealed.left && hPort < revealed.right && vPort >= revealed.top &&
           vPort < revealed.bottom;
}

void LView::ImageToLocalPoint(const SPoint32& image, Point& outLocal) const {
    // Local and image coordinates are the same numbers, only of different widths. Mind the order:
    // Point takes v first, SPoint32 takes h first.
    outLocal = {Clamp16(image.v), Clamp16(image.h)};
}

void LView::LocalToImagePoint(const Point& local, SPoint32& outImage) const {
    outImage = {local.h, local.v};
}

SPoint32 LView::LocalOriginInPort() const {
    return mImageLocation;
}

Boolean LView::CalcLocalFrameRect(Rect& outRect) const {
    const SInt32 left = mFrameLocation.h - mImageLocation.h;
    const SInt32 top = mFrameLocation.v - mImageLocation.v;
    outRect = {Clamp16(top), Clamp16(left), Clamp16(top + mFrameSize.height),
               Clamp16(left + mFrameSize.width)};
    // False tells the caller that the rectangle was pinned. A view scrolled 40000 across gets left
    // and right both at 32767, an empty rectangle.
    return top >= -32768 && left >= -32768 && top + mFrameSize.height <= 32767 &&
           left + mFrameSize.width <= 32767;
}

void LView::CalcRevealedRect(Rect& outRect) const {
    LPane::CalcRevealedRect(outRect);
}

void LView::PortToLocalPoint(Point& ioPoint) const {
    ioPoint = {Clamp16(ioPoint.v - mImageLocation.v), Clamp16(ioPoint.h - mImageLocation.h)};
}

void LView::LocalToPortPoint(Point& ioPoint) const {
    ioPoint = {Clamp16(ioPoint.v + mImageLocation.v), Clamp16(ioPoint.h + mImageLocation.h)};
}

void LView::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    if (widthDelta == 0 && heightDelta == 0) return;
    OutOfFocus(nullptr);
    const SDimension16 before = mFrameSize;
    LPane::ResizeFrameBy(widthDelta, heightDelta, refresh);
    // The subpanes get the change that took place, measured from the size before, rather than the
    // one asked for.
    const SInt32 dw = mFrameSize.width - before.width, dh = mFrameSize.height - before.height;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->AdaptToSuperFrameSize(dw, dh, refresh);
    ReconcileFrameAndImage(refresh);
    TellSuperImageChanged();
}

void LView::MoveBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) {
    if (hDelta == 0 && vDelta == 0) return;
    OutOfFocus(nullptr);
    if (refresh) Refresh();
    AdaptToSuperScroll(hDelta, vDelta);
    if (refresh) Refresh();
}

void LView::AdaptToSuperScroll(SInt32 hDelta, SInt32 vDelta) {
    LPane::AdaptToSuperScroll(hDelta, vDelta);
    // The image shifts by the same amount as the frame, so the view's own scroll position is
    // unchanged when a super view scrolls or the view is moved.
    mImageLocation.h += hDelta;
    mImageLocation.v += vDelta;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->AdaptToSuperScroll(hDelta, vDelta);
}

void LView::StateChanged(StateKind kind, Boolean nowOn) {
    LPane::StateChanged(kind, nowOn);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i) {
        LPane* sub = mSubPanes[i];
        const Boolean own = kind == StateKind::visible   ? sub->mVisible
                            : kind == StateKind::enabled ? sub->mEnabled
                                                         : sub->mActive;
        // A subpane whose own flag is off is skipped with all it holds, as its effective state
        // does not change: a hidden subpane stays hidden when its super view is shown.
        if (own) sub->StateChanged(kind, nowOn);
    }
}

Boolean LView::FocusDraw(LPane*) {
    GrafPtr port = GetMacPort();
    if (port == nullptr) return false;
    SetPort(port);
    SetOrigin(Clamp16(-mImageLocation.h), Clamp16(-mImageLocation.v));
    Rect revealed;
    CalcRevealedRect(revealed);
    // After SetOrigin the port works in local coordinates, so the clip has to be shifted too: with
    // the image at 60 and the frame at 100, the origin is -60 and the clip starts at 40.
    OffsetRect(&revealed, Clamp16(-mImageLocation.h), Clamp16(-mImageLocation.v));
    ClipRect(&revealed);
    sInFocusView = this;
    return true;
}

void LView::OutOfFocus(LView* view) {
    // Null stands for whichever view is focused; a given view that is not the focused one changes
    // nothing. Only the origin is put back, not the clip.
    if (sInFocusView == nullptr || (view != nullptr && view != sInFocusView)) return;
    LView* focused = sInFocusView;
    sInFocusView = nullptr;
    GrafPtr port = focused->GetMacPort();
    if (port == nullptr) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(port);
    SetOrigin(0, 0);
    SetPort(saved);
}

void LView::Draw(RgnHandle inSuperDrawRgnH) {
    Rect revealed;
    CalcRevealedRect(revealed);
    if (!IsVisible() || EmptyRect(&revealed)) return;
    if (inSuperDrawRgnH != nullptr && !RectInRgn(&revealed, inSuperDrawRgnH)) return;
    QDOwnedRgn drawRgn(NewRgn());
    if (drawRgn == nullptr) return;
    RectRgn(drawRgn.get(), &revealed);
    if (inSuperDrawRgnH != nullptr) SectRgn(drawRgn.get(), inSuperDrawRgnH, drawRgn.get());
    StDrawingRgn drawingNow(*this, drawRgn.get());
    LPane::Draw(drawRgn.get());
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->Draw(drawRgn.get());
}

RgnHandle LView::GetLocalUpdateRgn() {
    RgnHandle rgn = NewRgn();
    QDOwnedRgn revealedRgn(NewRgn());
    if (rgn == nullptr || revealedRgn == nullptr) {
        if (rgn != nullptr) DisposeRgn(rgn);
        return nullptr;
    }
    // BeginUpdate empties the window's update region, so during a drawing pass the region being
    // drawn has to answer instead. The result is in local coordinates and the caller must dispose
    // of it; null means that no region could be made.
    if (mDrawingRgn != nullptr)
        CopyRgn(mDrawingRgn, rgn);
    else if (WindowRef window = GetMacWindow())
        GetWindowUpdateRegion(window, rgn);
    Rect revealed;
    CalcRevealedRect(revealed);
    RectRgn(revealedRgn.get(), &revealed);
    SectRgn(rgn, revealedRgn.get(), rgn);
    OffsetRgn(rgn, Clamp16(-mImageLocation.h), Clamp16(-mImageLocation.v));
    return rgn;
}

void LView::DrawUpdateOf(WindowRef window) {
    GrafPtr port = GetWindowPort(window);
    if (port == nullptr) return;
    OutOfFocus(nullptr);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(port);
    SetOrigin(0, 0);
    BeginUpdate(window);
    // The port gets its visible region back whatever the drawing throws.
    struct Ending {
        WindowRef window;
        GrafPtr port, saved;
        ~Ending() {
            // Drawing leaves the last focused view's origin in the port, so it is cleared before
            // EndUpdate and before the caller's port returns.
            OutOfFocus(nullptr);
            SetPort(port);
            SetOrigin(0, 0);
            EndUpdate(window);
            SetPort(saved);
        }
    } ending{window, port, saved};
    QDOwnedRgn drawRgn(NewRgn());
    if (drawRgn == nullptr) return;
    // Between BeginUpdate and EndUpdate the visible region is cut down to what needs updating, so
    // it is the very region to draw, in port coordinates as the origin is 0.
    GetPortVisibleRegion(port, drawRgn.get());
    if (!EmptyRgn(drawRgn.get())) Draw(drawRgn.get());
}

void LView::Click(SMouseDownEvent& ioMouseDown) {
    if (LPane* hit = FindSubPaneHitBy(ioMouseDown.wherePort.h, ioMouseDown.wherePort.v))
        hit->Click(ioMouseDown);
    else
        LPane::Click(ioMouseDown);
}

void LView::AdjustMouse(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn) {
    for (ArrayIndexT i = ArrayIndexT(mSubPanes.GetCount()); i >= 1; --i) {
        LPane* sub = mSubPanes[i];
        // This tests visibility and the frame itself rather than IsHitBy, so the pane found here
        // can differ from the one Click would choose.
        if (sub->IsVisible() && sub->PointIsInFrame(inPortPt.h, inPortPt.v)) {
            sub->AdjustMouse(inPortPt, inEvent, outMouseRgn);
            return;
        }
    }
    LPane::AdjustMouse(inPortPt, inEvent, outMouseRgn);
}

void LView::ScrollBits(SInt32 hDelta, SInt32 vDelta) {
    Rect revealed;
    CalcRevealedRect(revealed);
    if (EmptyRect(&revealed)) return;
    GrafPtr port = GetMacPort();
    const SInt32 width = revealed.right - revealed.left, height = revealed.bottom - revealed.top;
    // A step as long as the revealed area leaves no old pixels worth moving, so everything is
    // drawn again.
    if (port == nullptr || std::abs(hDelta) >= width || std::abs(vDelta) >= height) {
        Refresh();
        return;
    }
    const SInt16 dh = SInt16(-hDelta), dv = SInt16(-vDelta);
    OutOfFocus(nullptr);
    RgnHandle pending = NewRgn();
    RgnHandle area = NewRgn();
    if (pending == nullptr || area == nullptr) {
        if (pending != nullptr) DisposeRgn(pending);
        if (area != nullptr) DisposeRgn(area);
        Refresh();
        return;
    }
    // What was waiting to be drawn in the view moves with the pixels.
    WindowRef window = GetMacWindow();
    RectRgn(area, &revealed);
    if (window != nullptr) {
        GetWindowUpdateRegion(window, pending);
        SectRgn(pending, area, pending);
        // The waiting area is taken off the window's update region at its old place; moved along
        // with the pixels, it is added back below together with the strips. Without a window it
        // stays empty.
        ValidWindowRgn(window, pending);
        OffsetRgn(pending, dh, dv);
        SectRgn(pending, area, pending);
    }
    MovePortPixels(port, revealed, dh, dv);
    // The strips the move revealed.
    RgnHandle moved = NewRgn();
    if (moved != nullptr) {
        CopyRgn(area, moved);
        OffsetRgn(moved, dh, dv);
        // What the moved area no longer covers is left: for an area from 0 to 100 down and dv -16,
        // the moved one is -16 to 84 and the strip is 84 to 100.
        DiffRgn(area, moved, area);
        UnionRgn(area, pending, area);
        InvalPortRgn(area);
        DisposeRgn(moved);
    } else
        Refresh();
    DisposeRgn(pending);
    DisposeRgn(area);
}
