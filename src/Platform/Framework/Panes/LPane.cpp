/*
 * Gives a pane its place in a tree of views, its state, its drawing and its mouse handling. The
 * frame's location is kept in port coordinates with 32 bits; local coordinates are those of the
 * superview's image, found by subtracting LocalOriginInPort. Visible, enabled and active each
 * combine the pane's own flag with its superviews'. Port, window, focus and invalidation requests
 * climb to the top of the tree, where a class that owns a port answers them. Click counting and
 * the pane under the mouse are shared by all panes.
 */
#include "Platform/Framework/Panes/LPane.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/LStream.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cstdlib>

// Neither this pointer nor sLastPaneMoused owns its pane; the destructor clears them when that
// pane goes.
LPane* LPane::sLastPaneClicked = nullptr;
LPane* LPane::sLastPaneMoused = nullptr;
// The superview for panes whose record asks for the enclosing view. It must be set before such a
// pane is made, or the pane gets no superview.
LView* LPane::sDefaultView = nullptr;
SInt16 LPane::sClickCount = 0;
UInt32 LPane::sLastClickTime = 0;
Point LPane::sLastClickWhere = {0, 0};
SInt16 LPane::sBitDepth = 32;

namespace {

// QuickDraw rectangles hold 16-bit coordinates, so a place outside that range is pinned to its
// end: 40000 becomes 32767. A plain cast would wrap it to a negative number.
SInt16 Clamp16(SInt32 value) {
    return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

bool Fits16(SInt32 value) {
    return value >= -32768 && value <= 32767;
}

// Clicks farther apart than this (pixels) are no double click.
constexpr SInt16 kDoubleClickSlop = 4;

// Ticks a simulated click shows its hot spot pressed.
constexpr UInt32 kSimulatedClickTicks = 8;

} // namespace

LPane::LPane() = default;

LPane::LPane(const SPaneInfo& info) {
    InitPane(info);
}

LPane::LPane(LStream* stream) {
    SPaneInfo info{};
    ReadPaneInfo(*stream, info);
    InitPane(info);
}

void LPane::InitPane(const SPaneInfo& info) {
    mPaneID = info.paneID;
    // A negative size in the record becomes 0, giving an empty frame.
    mFrameSize = {std::max<SInt16>(info.width, 0), std::max<SInt16>(info.height, 0)};
    mVisible = info.visible;
    mEnabled = info.enabled;
    mFrameBinding = info.bindings;
    mUserCon = info.userCon;
    // Limited before the superview's image location is added below.
    const SInt32 left = std::clamp(info.left, -kMostPaneCoordinate, kMostPaneCoordinate);
    const SInt32 top = std::clamp(info.top, -kMostPaneCoordinate, kMostPaneCoordinate);
    mFrameLocation = {left, top};
    // A layout names no other superview: any other value would be taken for an address.
    if (info.superView != kEnclosingSuperView && info.superView != 0)
        LException::Throw(err_BadLayout,
                          "a pane's superview is neither the enclosing view nor none");
    LView* super = info.superView == kEnclosingSuperView ? sDefaultView : nullptr;
    if (super != nullptr) {
        // The layout's place is in the superview's image.
        mFrameLocation.h = left + super->mImageLocation.h;
        // A pane at 10 in an image scrolled to -50 in the port gets the port location -40.
        mFrameLocation.v = top + super->mImageLocation.v;
        mSuperView = super;
        super->AddSubPane(this);
    }
}

LPane::~LPane() {
    if (sLastPaneClicked == this) sLastPaneClicked = nullptr;
    if (sLastPaneMoused == this) sLastPaneMoused = nullptr;
    // The superview must drop its pointer before the pane is gone.
    if (mSuperView != nullptr) mSuperView->RemoveSubPane(this);
}

void LPane::MouseEnter(Point, const EventRecord&) {}

void LPane::MouseWithin(Point, const EventRecord&) {}

void LPane::MouseLeave() {}

void LPane::SetMousePane(LPane* pane, const EventRecord* event) {
    // Without an event there is no place to report, so the call means that no pane is under the
    // mouse.
    if (event == nullptr) pane = nullptr;
    if (pane == sLastPaneMoused) {
        if (pane != nullptr) pane->MouseWithin(event->where, *event);
        return;
    }
    // The record moves before the calls, so a pane that leaves or enters is never told twice
    // even if it sets the mouse pane itself.
    LPane* last = sLastPaneMoused;
    sLastPaneMoused = pane;
    if (last != nullptr) last->MouseLeave();
    // Checked again because MouseLeave may have set another mouse pane or destroyed this one, and
    // the destructor clears the record.
    if (pane != nullptr && sLastPaneMoused == pane) pane->MouseEnter(event->where, *event);
}

void LPane::FinishCreate() {
    FinishCreateSelf();
}

StringPtr LPane::GetDescriptor(Str255 outDescriptor) const {
    // A length byte of 0 is the empty Pascal string.
    outDescriptor[0] = 0;
    return outDescriptor;
}

void LPane::SetDescriptor(ConstStr255Param) {}

void LPane::SetValue(SInt32) {}

void LPane::PutInside(LView* view, Boolean orient) {
    if (view == mSuperView) return;
    SPoint32 inImage{0, 0};
    // Taken while the old superview is still set, since the place is measured in its image.
    GetFrameLocation(inImage);
    if (mSuperView != nullptr) {
        // Must come before the pane is detached: the request reaches the window through the old
        // superview.
        Refresh();
        mSuperView->RemoveSubPane(this);
    }
    mSuperView = view;
    // A detached pane keeps its last port location, and the caller then has to delete it or put it
    // somewhere.
    if (view == nullptr) return;
    view->AddSubPane(this);
    if (orient) {
        // Keeps the same place in the new image as in the old: a pane at 10 goes to port position
        // 110 when the new image lies at 100. Without orient it keeps its port position instead.
        const SPoint32 target{inImage.h + view->mImageLocation.h,
                              inImage.v + view->mImageLocation.v};
        AdaptToSuperScroll(target.h - mFrameLocation.h, target.v - mFrameLocation.v);
    }
}

LPane* LPane::FindPaneByID(PaneIDT id) {
    return id == mPaneID ? this : nullptr;
}

GrafPtr LPane::GetMacPort() const {
    return mSuperView != nullptr ? mSuperView->GetMacPort() : nullptr;
}

WindowRef LPane::GetMacWindow() const {
    return mSuperView != nullptr ? mSuperView->GetMacWindow() : nullptr;
}

void LPane::GetFrameLocation(SPoint32& outLocation) const {
    // Named with its class, so the call is not dispatched to an override: the answer is in the
    // superview's image even for a subclass whose own local origin differs.
    const SPoint32 origin = LPane::LocalOriginInPort();
    outLocation = {mFrameLocation.h - origin.h, mFrameLocation.v - origin.v};
}

SPoint32 LPane::LocalOriginInPort() const {
    return mSuperView != nullptr ? mSuperView->mImageLocation : SPoint32{0, 0};
}

// The answer says whether the rectangle is exact. A left of 32700 with a width of 100 ends at
// 32800, so the right edge is pinned to 32767 and the answer is false.
Boolean LPane::CalcPortFrameRect(Rect& outRect) const {
    const SInt32 right = mFrameLocation.h + mFrameSize.width;
    const SInt32 bottom = mFrameLocation.v + mFrameSize.height;
    outRect = {Clamp16(mFrameLocation.v), Clamp16(mFrameLocation.h), Clamp16(bottom),
               Clamp16(right)};
    return Fits16(mFrameLocation.h) && Fits16(mFrameLocation.v) && Fits16(right) && Fits16(bottom);
}

// The same clamping and answer as for the port frame, but after the origin is subtracted: a pane
// far down a scrolled image may fit in one and not in the other.
Boolean LPane::CalcLocalFrameRect(Rect& outRect) const {
    const SPoint32 origin = LocalOriginInPort();
    const SInt32 left = mFrameLocation.h - origin.h;
    const SInt32 top = mFrameLocation.v - origin.v;
    outRect = {Clamp16(top), Clamp16(left), Clamp16(top + mFrameSize.height),
               Clamp16(left + mFrameSize.width)};
    return Fits16(left) && Fits16(top) && Fits16(left + mFrameSize.width) &&
           Fits16(top + mFrameSize.height);
}

void LPane::CalcRevealedRect(Rect& outRect) const {
    CalcPortFrameRect(outRect);
    if (mSuperView != nullptr) {
        Rect super;
        // Recurses up to the top of the tree, so the result is what every superview's frame leaves
        // of this one. No overlap gives the zero rectangle, which callers test with EmptyRect.
        mSuperView->CalcRevealedRect(super);
        if (!SectRect(&outRect, &super, &outRect)) outRect = {0, 0, 0, 0};
    }
}

void LPane::ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) {
    if (widthDelta == 0 && heightDelta == 0) return;
    // Refreshed before and after the change, so that both the area given up and the area gained
    // are redrawn.
    if (refresh) Refresh();
    // Added in 32 bits and held at 0 or more: a width of 10 changed by -30 becomes 0.
    mFrameSize.width = Clamp16(std::max<SInt32>(mFrameSize.width + widthDelta, 0));
    mFrameSize.height = Clamp16(std::max<SInt32>(mFrameSize.height + heightDelta, 0));
    if (refresh) Refresh();
}

void LPane::ResizeFrameTo(SInt16 width, SInt16 height, Boolean refresh) {
    ResizeFrameBy(SInt16(width - mFrameSize.width), SInt16(height - mFrameSize.height), refresh);
}

void LPane::MoveBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) {
    if (hDelta == 0 && vDelta == 0) return;
    // The old place has to be invalidated while the frame still lies there.
    if (refresh) Refresh();
    mFrameLocation.h += hDelta;
    mFrameLocation.v += vDelta;
    if (refresh) Refresh();
}

void LPane::PlaceInSuperImageAt(SInt32 h, SInt32 v, Boolean refresh) {
    SPoint32 now{0, 0};
    GetFrameLocation(now);
    // Works by difference, as MoveBy does not depend on the coordinate system: from 30 to 50 in
    // the image is a move of 20 in the port.
    MoveBy(h - now.h, v - now.v, refresh);
}

void LPane::AdaptToSuperFrameSize(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh) {
    SInt32 grow[2] = {0, 0}, move[2] = {0, 0};
    // Bound on both sides the pane grows, bound on the right only it moves, and otherwise it
    // stays. When the superview widens by 20, a pane bound left and right gets 20 wider, and one
    // bound only right shifts by 20. The next line does the same for top and bottom.
    if (mFrameBinding.right) (mFrameBinding.left ? grow[0] : move[0]) = widthDelta;
    if (mFrameBinding.bottom) (mFrameBinding.top ? grow[1] : move[1]) = heightDelta;
    if (grow[0] != 0 || grow[1] != 0) ResizeFrameBy(Clamp16(grow[0]), Clamp16(grow[1]), refresh);
    if (move[0] != 0 || move[1] != 0) MoveBy(move[0], move[1], refresh);
}

// Changes only the stored place and invalidates nothing.
void LPane::AdaptToSuperScroll(SInt32 hDelta, SInt32 vDelta) {
    mFrameLocation.h += hDelta;
    mFrameLocation.v += vDelta;
}

Boolean LPane::IsVisible() const {
    // The flag survives while a superview is hidden, so the pane reappears with it.
    return mVisible && (mSuperView == nullptr || mSuperView->IsVisible());
}

Boolean LPane::IsEnabled() const {
    return mEnabled && (mSuperView == nullptr || mSuperView->IsEnabled());
}

Boolean LPane::IsActive() const {
    return mActive && (mSuperView == nullptr || mSuperView->IsActive());
}

void LPane::StateChanged(StateKind kind, Boolean nowOn) {
    switch (kind) {
    case StateKind::visible:
        nowOn ? ShowSelf() : HideSelf();
        break;
    case StateKind::enabled:
        nowOn ? EnableSelf() : DisableSelf();
        break;
    case StateKind::active:
        nowOn ? ActivateSelf() : DeactivateSelf();
        break;
    }
}

void LPane::Show() {
    if (mVisible) return;
    mVisible = true;
    // Under a hidden superview only the flag changes; the hook and the refresh are for panes that
    // really come into view.
    if (IsVisible()) {
        StateChanged(StateKind::visible, true);
        Refresh();
    }
}

void LPane::Hide() {
    if (!mVisible) return;
    const Boolean wasVisible = IsVisible();
    // Has to precede clearing the flag, because Refresh ignores a pane that is not visible.
    if (wasVisible) Refresh();
    mVisible = false;
    if (wasVisible) StateChanged(StateKind::visible, false);
}

void LPane::Enable() {
    if (mEnabled) return;
    mEnabled = true;
    // A pane under a disabled superview keeps the flag but is not told, since its effective state
    // has not changed.
    if (IsEnabled()) StateChanged(StateKind::enabled, true);
}

void LPane::Disable() {
    if (!mEnabled) return;
    // Read before the flag is cleared, so DisableSelf runs only for a pane that really was
    // enabled.
    const Boolean was = IsEnabled();
    mEnabled = false;
    if (was) StateChanged(StateKind::enabled, false);
}

void LPane::Activate() {
    if (mActive) return;
    mActive = true;
    if (IsActive()) StateChanged(StateKind::active, true);
}

void LPane::Deactivate() {
    if (!mActive) return;
    // As in Disable, the combined state is needed from before the change.
    const Boolean was = IsActive();
    mActive = false;
    if (was) StateChanged(StateKind::active, false);
}

Boolean LPane::FocusPortAtZero() const {
    GrafPtr port = GetMacPort();
    if (port == nullptr) return false;
    SetPort(port);
    // With the origin at zero, drawing coordinates are the port coordinates in which frames are
    // kept.
    SetOrigin(0, 0);
    return true;
}

Boolean LPane::FocusDraw(LPane*) {
    // The superview prepares the port on behalf of the pane. Only a pane at the top does it
    // itself, clipped to its own frame.
    if (mSuperView != nullptr) return mSuperView->FocusDraw(this);
    if (!FocusPortAtZero()) return false;
    Rect frame;
    CalcPortFrameRect(frame);
    ClipRect(&frame);
    return true;
}

void LPane::Draw(RgnHandle inSuperDrawRgnH) {
    Rect frame;
    // A frame that does not fit in 16 bits is not drawn at all, as its pinned rectangle would be
    // wrong.
    if (!IsVisible() || !CalcPortFrameRect(frame) || EmptyRect(&frame)) return;
    // The region is in port coordinates like the frame; a pane it does not touch is left out
    // before the port is changed.
    if (inSuperDrawRgnH != nullptr && !RectInRgn(&frame, inSuperDrawRgnH)) return;
    if (!FocusDraw()) return;
    const SPoint32 origin = LocalOriginInPort();
    // The region being drawn: the one given, or the whole frame.
    QDOwnedRgn wholeFrame;
    RgnHandle drawing = inSuperDrawRgnH;
    if (inSuperDrawRgnH != nullptr) {
        QDOwnedRgn clip(NewRgn());
        QDOwnedRgn local(NewRgn());
        if (clip != nullptr && local != nullptr) {
            GetClip(clip.get());
            CopyRgn(inSuperDrawRgnH, local.get());
            // After FocusDraw the clip is in local coordinates, so a copy of the region is shifted
            // to match: with the origin at -50, port position 10 becomes local 60. The caller's
            // region stays as it was for the other panes.
            OffsetRgn(local.get(), Clamp16(-origin.h), Clamp16(-origin.v));
            SectRgn(clip.get(), local.get(), clip.get());
            SetClip(clip.get());
        }
    } else {
        wholeFrame.reset(NewRgn());
        // Given in port coordinates, so that drawing means the same in both branches.
        if (wholeFrame != nullptr) RectRgn(wholeFrame.get(), &frame);
        drawing = wholeFrame.get();
    }
    // Lives until Draw returns, so it covers both the attachments and DrawSelf.
    StDrawingRgn drawingNow(*this, drawing);
    Rect localFrame;
    CalcLocalFrameRect(localFrame);
    // An attachment that answers false replaces the pane's own drawing.
    if (ExecuteAttachments(msg_DrawOrPrint, &localFrame)) DrawSelf();
}

void LPane::Refresh() {
    if (!IsVisible()) return;
    Rect revealed;
    CalcRevealedRect(revealed);
    // Only the part left by the superviews is invalidated, and nothing when the pane is wholly
    // scrolled or clipped away.
    if (!EmptyRect(&revealed)) InvalPortRect(&revealed);
}

void LPane::DontRefresh() {
    Rect revealed;
    CalcRevealedRect(revealed);
    // Takes the pane's area back out of what waits to be redrawn, for a pane that has just been
    // drawn directly.
    if (!EmptyRect(&revealed)) ValidPortRect(&revealed);
}

void LPane::RefreshRect(const Rect& portRect) {
    if (!IsVisible()) return;
    Rect revealed, part;
    CalcRevealedRect(revealed);
    // The rectangle is in port coordinates and is cut to the revealed part, so that no
    // neighbouring pane is redrawn for it.
    if (SectRect(&revealed, &portRect, &part)) InvalPortRect(&part);
}

void LPane::RefreshRgn(RgnHandle portRgn) {
    if (!IsVisible() || portRgn == nullptr) return;
    Rect revealed;
    CalcRevealedRect(revealed);
    if (EmptyRect(&revealed)) return;
    QDOwnedRgn part(NewRgn());
    if (part == nullptr) {
        // Too much drawn is better than too little.
        InvalPortRect(&revealed);
        return;
    }
    RectRgn(part.get(), &revealed);
    // Works on the new region, so the caller's is left unchanged.
    SectRgn(part.get(), portRgn, part.get());
    if (!EmptyRgn(part.get())) InvalPortRgn(part.get());
}

void LPane::UpdatePort() {
    if (mSuperView != nullptr) mSuperView->UpdatePort();
}

void LPane::InvalPortRect(const Rect* portRect) {
    // Each superview passes the request on until a class with a port of its own overrides it; in a
    // tree without one it is dropped.
    if (mSuperView != nullptr) mSuperView->InvalPortRect(portRect);
}

void LPane::InvalPortRgn(RgnHandle portRgn) {
    if (mSuperView != nullptr) mSuperView->InvalPortRgn(portRgn);
}

void LPane::ValidPortRect(const Rect* portRect) {
    if (mSuperView != nullptr) mSuperView->ValidPortRect(portRect);
}

Boolean LPane::PointIsInFrame(SInt32 hPort, SInt32 vPort) const {
    // Compared in 32 bits, without pinning. The right and bottom edges lie outside: a pane at 10
    // with a width of 20 takes 10 to 29.
    return hPort >= mFrameLocation.h && hPort < mFrameLocation.h + mFrameSize.width &&
           vPort >= mFrameLocation.v && vPort < mFrameLocation.v + mFrameSize.height;
}

Boolean LPane::IsHitBy(SInt32 hPort, SInt32 vPort) const {
    return PointIsInFrame(hPort, vPort) && IsVisible() && IsEnabled();
}

void LPane::CountClick(LPane* pane, const EventRecord& event) {
    // A click continues the series only on the same pane, within the system's double-click time
    // and near the previous click. The places are compared in the event's global coordinates, so
    // scrolling between clicks does not matter.
    const bool again = pane == sLastPaneClicked && event.when - sLastClickTime <= GetDblTime() &&
                       std::abs(event.where.h - sLastClickWhere.h) <= kDoubleClickSlop &&
                       std::abs(event.where.v - sLastClickWhere.v) <= kDoubleClickSlop;
    // Goes on counting past two, so a third quick click gives 3; a click that fails the test
    // starts again at 1.
    sClickCount = again ? SInt16(sClickCount + 1) : SInt16(1);
    sLastPaneClicked = pane;
    sLastClickTime = event.when;
    sLastClickWhere = event.where;
}

void LPane::Click(SMouseDownEvent& ioMouseDown) {
    // Returns before counting, so a click held back this way does not become the first half of a
    // double click.
    if (ioMouseDown.delaySelect) return;
    ioMouseDown.whereLocal = ioMouseDown.wherePort;
    PortToLocalPoint(ioMouseDown.whereLocal);
    // Counted before the attachments and ClickSelf run, so both see the count with this click
    // included.
    CountClick(this, ioMouseDown.macEvent);
    if (ExecuteAttachments(msg_Click, &ioMouseDown)) ClickSelf(ioMouseDown);
}

void LPane::ClickSelf(const SMouseDownEvent&) {}

void LPane::AdjustMouse(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn) {
    if (outMouseRgn != nullptr) {
        Rect revealed;
        CalcRevealedRect(revealed);
        Point topLeft{revealed.top, revealed.left}, botRight{revealed.bottom, revealed.right};
        // The mouse region is in global coordinates, while the revealed rectangle is in the
        // port's.
        PortToGlobalPoint(topLeft);
        PortToGlobalPoint(botRight);
        SetRectRgn(outMouseRgn, topLeft.h, topLeft.v, botRight.h, botRight.v);
    }
    // Attachments get a pointer they could write through, so they are given a copy;
    // AdjustMouseSelf still receives the event as it came.
    EventRecord event = inEvent;
    if (ExecuteAttachments(msg_AdjustCursor, &event))
        AdjustMouseSelf(inPortPt, inEvent, outMouseRgn);
}

void LPane::AdjustMouseSelf(Point, const EventRecord&, RgnHandle) {
    InitCursor();
}

SInt16 LPane::FindHotSpot(Point) const {
    return 0;
}

Boolean LPane::PointInHotSpot(Point inPoint, SInt16) const {
    Rect frame;
    CalcLocalFrameRect(frame);
    return PtInRect(inPoint, &frame);
}

Boolean LPane::TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16) {
    Boolean inside = PointInHotSpot(inPoint, inHotSpot);
    // The first report says the mouse was outside before, so an action that reacts to changes
    // shows the pressed state at once.
    HotSpotAction(inHotSpot, inside, false);
    while (WaitMouseUp()) {
        EventsWaitForActivity(1);
        Point now;
        // GetMouse answers in the current port's coordinates, and HotSpotAction may have changed
        // the port or its origin, so the focus is set on every pass.
        FocusDraw();
        GetMouse(&now);
        const Boolean was = inside;
        inside = PointInHotSpot(now, inHotSpot);
        HotSpotAction(inHotSpot, inside, was);
    }
    Point last;
    FocusDraw();
    GetMouse(&last);
    const Boolean was = inside;
    // The place at the release decides the answer, not the last one seen in the loop.
    inside = PointInHotSpot(last, inHotSpot);
    // Takes the pressed look away. When the mouse was outside both at the last pass and at the
    // release, the spot is already shown unpressed and needs no call.
    if (inside || was) HotSpotAction(inHotSpot, false, was || inside);
    return inside;
}

void LPane::HotSpotAction(SInt16, Boolean, Boolean) {}

void LPane::HotSpotResult(SInt16) {}

void LPane::SimulateHotSpotClick(SInt16 inHotSpot) {
    if (!IsEnabled()) return;
    HotSpotAction(inHotSpot, true, false);
    UInt32 ignored = 0;
    Delay(kSimulatedClickTicks, &ignored);
    HotSpotAction(inHotSpot, false, true);
    // Comes after the spot is shown released, so the result may change or destroy the pane:
    // nothing of it is used afterwards.
    HotSpotResult(inHotSpot);
}

void LPane::PortToLocalPoint(Point& ioPoint) const {
    const SPoint32 origin = LocalOriginInPort();
    // With the origin at h -50, port position 10 is local 60; results beyond 16 bits are pinned.
    ioPoint = {Clamp16(ioPoint.v - origin.v), Clamp16(ioPoint.h - origin.h)};
}

void LPane::LocalToPortPoint(Point& ioPoint) const {
    const SPoint32 origin = LocalOriginInPort();
    ioPoint = {Clamp16(ioPoint.v + origin.v), Clamp16(ioPoint.h + origin.h)};
}

void LPane::GlobalToPortPoint(Point& ioPoint) const {
    WindowRef window = GetMacWindow();
    // Without a window there is no global place to convert from, and the point stays unchanged.
    if (window == nullptr) return;
    Rect content;
    GetWindowContentBounds(window, &content);
    ioPoint = {SInt16(ioPoint.v - content.top), SInt16(ioPoint.h - content.left)};
}

void LPane::PortToGlobalPoint(Point& ioPoint) const {
    WindowRef window = GetMacWindow();
    if (window == nullptr) return;
    Rect content;
    GetWindowContentBounds(window, &content);
    // Undoes GlobalToPortPoint: content starting at h 100 turns port position 30 into global 130.
    ioPoint = {SInt16(ioPoint.v + content.top), SInt16(ioPoint.h + content.left)};
}
