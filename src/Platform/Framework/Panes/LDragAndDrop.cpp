/*
 * Routes a window's drag tracking and drop calls to the drop areas registered for that window.
 * Each area joins one shared list when made and leaves it when destroyed; the first area of a
 * window installs the two handlers and the last one removes them. During a drag, Track asks
 * AreaFor which area is under the mouse and tells the old and new ones when that answer changes,
 * remembering it in sCurrent. Receive asks AreaFor again, ends the current area's highlight and
 * then passes the drop's items on.
 */
#include "Platform/Framework/Panes/LDragAndDrop.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A static inside the function is made at its first use, so an area built during static
// initialization still finds the list ready.
std::vector<LDragAndDrop*>& Areas() {
    static std::vector<LDragAndDrop*> areas;
    return areas;
}

// The area the drag under way is over, or null.
LDragAndDrop* sCurrent = nullptr;

// Compares pointers only and never looks inside the area, so it can be asked about one that may
// already be deleted.
bool Live(LDragAndDrop* area) {
    const auto& all = Areas();
    return std::find(all.begin(), all.end(), area) != all.end();
}

// The next serial number not held by a live area, skipping 0 when the count wraps.
UInt32 NewSerial() {
    static UInt32 next = 0;
    for (;;) {
        const UInt32 candidate = ++next;
        // The area being made is not in the list yet, so only the serials of the others are
        // compared.
        if (candidate != 0 && std::none_of(Areas().begin(), Areas().end(), [&](LDragAndDrop* a) {
                return a->GetDropSerial() == candidate;
            }))
            return candidate;
    }
}

} // namespace

LDragAndDrop::LDragAndDrop(WindowRef window, LPane* pane)
    : mDragWindow(window), mPane(pane), mSerial(NewSerial()) {
    // Asked before this area joins the list: afterwards it would find itself, and the handlers
    // would not be installed.
    const bool first = std::none_of(Areas().begin(), Areas().end(),
                                    [&](LDragAndDrop* a) { return a->mDragWindow == window; });
    Areas().push_back(this);
    if (first && window != nullptr) {
        InstallTrackingHandler(&Track, window, window);
        InstallReceiveHandler(&Receive, window, window);
    }
}

LDragAndDrop::~LDragAndDrop() {
    // An area can be destroyed while a drag is over it; the next tracking call must not send it a
    // leave.
    if (sCurrent == this) sCurrent = nullptr;
    auto& all = Areas();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Asked after the erase, since this area would otherwise count as one still needing the
    // handlers.
    const bool last = std::none_of(all.begin(), all.end(),
                                   [&](LDragAndDrop* a) { return a->mDragWindow == mDragWindow; });
    if (last && mDragWindow != nullptr) {
        RemoveTrackingHandler(&Track, mDragWindow);
        RemoveReceiveHandler(&Receive, mDragWindow);
    }
}

Boolean LDragAndDrop::DragIsAcceptable(DragReference drag) {
    UInt16 count = 0;
    // A drag without items is refused here, because the loop below would find nothing to object to
    // and accept it.
    if (CountDragItems(drag, &count) != noErr || count == 0) return false;
    // The drag manager numbers items from 1. One item that cannot be read or is not wanted refuses
    // the whole drag.
    for (UInt16 i = 1; i <= count; ++i) {
        ItemReference item = 0;
        if (GetDragItemReferenceNumber(drag, i, &item) != noErr || !ItemIsAcceptable(drag, item))
            return false;
    }
    return true;
}

Boolean LDragAndDrop::MatchesDropSerial(const void* data, Size size) const {
    // The size must match exactly before the copy; memcpy is used because the drag's bytes need
    // not be aligned for a 32-bit read.
    if (data == nullptr || size != Size(sizeof mSerial)) return false;
    UInt32 serial = 0;
    std::memcpy(&serial, data, sizeof serial);
    return serial == mSerial;
}

Boolean LDragAndDrop::ItemIsAcceptable(DragReference, ItemReference) {
    return false;
}

Boolean LDragAndDrop::PointInDropArea(Point globalPoint) {
    // An area without a pane, or whose pane or a superview is hidden, takes no drops. With window
    // content starting at h 100, v 50, the global point h 130, v 90 is tested as h 30, v 40.
    if (mPane == nullptr || !mPane->IsVisible()) return false;
    Point port = globalPoint;
    mPane->GlobalToPortPoint(port);
    Rect revealed;
    mPane->CalcRevealedRect(revealed);
    return PtInRect(port, &revealed);
}

void LDragAndDrop::EnterDropArea(DragReference drag, Boolean) {
    HiliteDropArea(drag);
    mHilited = true;
}

void LDragAndDrop::LeaveDropArea(DragReference drag) {
    // mHilited pairs the calls: a leave without an earlier enter asks for no redraw.
    if (mHilited) UnhiliteDropArea(drag);
    mHilited = false;
}

void LDragAndDrop::InsideDropArea(DragReference) {}

void LDragAndDrop::HiliteDropArea(DragReference) {
    if (mPane == nullptr || !mPane->FocusDraw()) return;
    Rect frame;
    mPane->CalcLocalFrameRect(frame);
    PenSize(2, 2);
    FrameRect(&frame);
    // Puts the pen back to one pixel, or later drawing in this port would keep the thick lines.
    PenNormal();
}

void LDragAndDrop::UnhiliteDropArea(DragReference) {
    if (mPane != nullptr) mPane->Refresh();
}

void LDragAndDrop::DoDragReceive(DragReference drag) {
    UInt16 count = 0;
    if (CountDragItems(drag, &count) != noErr) return;
    DragAttributes attributes = 0;
    GetDragAttributes(drag, &attributes);
    for (UInt16 i = 1; i <= count; ++i) {
        ItemReference item = 0;
        // An item whose reference cannot be had is skipped, and the remaining ones are still
        // delivered.
        if (GetDragItemReferenceNumber(drag, i, &item) != noErr) continue;
        Rect bounds{0, 0, 0, 0};
        GetDragItemBounds(drag, item, &bounds);
        ReceiveDragItem(drag, attributes, item, bounds);
    }
}

void LDragAndDrop::ReceiveDragItem(DragReference, DragAttributes, ItemReference, Rect&) {}

LDragAndDrop* LDragAndDrop::AreaFor(WindowRef window, DragRef drag) {
    Point mouse{0, 0};
    GetDragMouse(drag, &mouse, nullptr);
    // Walks a copy, because the virtual tests below may make or destroy areas and so change the
    // list. Live is checked first for each entry, before the pointer is followed.
    const std::vector<LDragAndDrop*> areas = Areas();
    // Goes from the newest area to the oldest, so where two overlap the one made later wins.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (Live(*it) && (*it)->mDragWindow == window && (*it)->PointInDropArea(mouse) &&
            (*it)->DragIsAcceptable(drag))
            return *it;
    return nullptr;
}

OSErr LDragAndDrop::Track(DragTrackingMessage message, WindowRef window, void*, DragRef drag) {
    OSErr taken = noErr;
    try {
        if (message == kDragTrackingInWindow || message == kDragTrackingEnterWindow) {
            LDragAndDrop* area = AreaFor(window, drag);
            if (area == nullptr) taken = dragNotAcceptedErr;
            if (area != sCurrent) {
                if (sCurrent != nullptr && Live(sCurrent)) sCurrent->LeaveDropArea(drag);
                // Recorded before the enter call, and also when it is null, so moving off every
                // area is noticed once and the next area gets a fresh enter.
                sCurrent = area;
                DragAttributes attributes = 0;
                GetDragAttributes(drag, &attributes);
                if (area != nullptr)
                    area->EnterDropArea(drag, (attributes & kDragHasLeftSenderWindow) != 0);
            } else if (area != nullptr)
                area->InsideDropArea(drag);
        } else if (message == kDragTrackingLeaveWindow) {
            if (sCurrent != nullptr && Live(sCurrent)) sCurrent->LeaveDropArea(drag);
            sCurrent = nullptr;
        }
    } catch (...) {
        // No exception may pass into the drag manager that called this. The current area is
        // forgotten, so the next tracking call starts with an enter.
        sCurrent = nullptr;
        taken = dragNotAcceptedErr;
    }
    return taken;
}

OSErr LDragAndDrop::Receive(WindowRef window, void*, DragRef drag) {
    LDragAndDrop* area = nullptr;
    try {
        area = AreaFor(window, drag);
        // The highlight is ended before the items are handed over, and also when the drop is about
        // to be refused.
        if (sCurrent != nullptr && Live(sCurrent)) sCurrent->LeaveDropArea(drag);
        sCurrent = nullptr;
        if (area == nullptr) return dragNotAcceptedErr;
        area->DoDragReceive(drag);
    } catch (...) {
        return dragNotAcceptedErr;
    }
    return noErr;
}
