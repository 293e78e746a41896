/*
 * Keeps a record for each window in one front-to-back list, with overlays in a second list, and
 * mirrors changes onto a GTK window when the record has one. Drawing goes to a cairo image surface
 * behind the window's port, and the update region tells what still has to be drawn. Calls that
 * change order or visibility end in Reactivate, which queues activation changes when the front
 * non-floating window is a different one. The event layer pulls those changes and the pending
 * updates through the source that InstallSource hands it. The mouse-tracking loops wait for
 * events, and a window may be gone after any wait, so they look it up again before using it.
 */
#include "Platform/Windows/Windows.h"

#include "Platform/Events/EventSources.h"
#include "Platform/Events/Events.h"
#include "Platform/QuickDraw/QDPortCairo.h"
#include "Platform/QuickDraw/QDPortRecord.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Windows/WindowGroups.h"
#include "Platform/Windows/WindowRecord.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

namespace {

// The strip above the content that stands for the title bar of a titled window in memory
// (on a display the window manager draws its own), and the size of the grow box.
constexpr SInt16 kTitleBarHeight = 20;
constexpr SInt16 kGrowBoxSize = 15;
// The widest and tallest content a user's resizing gives.
constexpr SInt16 kMostExtent = 4096;

// One change of activation waiting to be delivered. The pointer does not keep the window alive, so
// Forget drops a window's entries before its record is deleted.
struct PendingActivate {
    WindowRef window;
    bool activate;
};

struct State {
    // Front to back.
    std::vector<WindowRef> windows;
    // Overlay windows take no part in the order.
    std::vector<WindowRef> overlays;
    // The window that was in front at the last Reactivate, not necessarily the one in front now;
    // the difference between the two is what produces events. It must be live or null, because
    // Reactivate writes to its record.
    WindowRef active = nullptr;
    // First in, first out: a deactivate goes in before the activate that belongs to it, and must
    // come out that way.
    std::deque<PendingActivate> activates;
    // The window a modal loop runs on.
    WindowRef modal = nullptr;
};

// The state is made on the first call, so it exists even for a caller that runs during static
// initialization.
State& S() {
    static State state;
    return state;
}

DisplayChangedHook sDisplayChangedHook = nullptr;
WindowDisposeHook sDisposeHook = nullptr;

// Decides whether a window in memory has a strip above its content. A dBoxProc window has none, so
// a point just above its content falls to whatever is behind it.
bool HasTitleBar(SInt16 procID) {
    return procID == documentProc || procID == noGrowDocProc || procID == movableDBoxProc ||
           procID == zoomDocProc || procID == zoomNoGrow;
}

bool HasGrowBox(SInt16 procID) {
    return procID == documentProc || procID == zoomDocProc;
}

SInt16 Width(const Rect& r) {
    return SInt16(r.right - r.left);
}

SInt16 Height(const Rect& r) {
    return SInt16(r.bottom - r.top);
}

// Rect is filled in the order top, left, bottom, right, so the height comes before the width:
// content {50, 100, 250, 400} gives {0, 0, 200, 300}.
Rect LocalBounds(WindowRef window) {
    return {0, 0, Height(window->content), Width(window->content)};
}

// A white RGB24 surface of the size, or a transparent ARGB32 one for an overlay.
CairoSurface BlankSurface(SInt16 width, SInt16 height, bool transparent = false) {
    CairoSurface surface(cairo_image_surface_create(
        transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height));
    // Cairo hands back a surface in an error state rather than null, so the status has to be
    // asked. The empty result is what callers test for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    // Cairo clears a new image surface to zero, which in ARGB32 is already transparent. In RGB24
    // zero is black, hence the white paint below.
    if (transparent) return surface;
    CairoContext cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    return surface;
}

// Points the port at a new surface of the size, keeping the pixels where the two overlap.
bool ResizePort(WindowRef window, SInt16 width, SInt16 height) {
    // The new surface is made before anything of the port changes, so a failure leaves the port
    // whole at its old size.
    CairoSurface surface = BlankSurface(width, height, window->overlay);
    if (!surface) return false;
    CGrafPtr port = window->port;
    if (cairo_surface_t* old = port->pixMap.surface.get()) {
        // Drawing still pending on the old surface must land before it is read as a source. The
        // copy also has to come before the port's surface is replaced below.
        cairo_surface_flush(old);
        CairoContext cr(cairo_create(surface.get()));
        cairo_set_source_surface(cr.get(), old, 0, 0);
        cairo_paint(cr.get());
    }
    // Cairo requires a flush before the pixels are reached directly, as they are through the base
    // address taken below.
    cairo_surface_flush(surface.get());
    const Rect bounds = {0, 0, height, width};
    PixMap& pm = port->pixMap;
    pm.bounds = bounds;
    pm.rowBytes = cairo_image_surface_get_stride(surface.get());
    // The address points into the pixels of the surface. Moving the handle on the next line does
    // not move them, so the base holds as long as the pixel map keeps that surface.
    pm.base = cairo_image_surface_get_data(surface.get());
    pm.surface = std::move(surface);
    port->portRect = bounds;
    // During an update the port's visible region is narrowed and the full one waits in
    // savedVisRgn. The new bounds then go to the saved region and the narrowed one is merely cut
    // to fit, so parts gained in the middle of an update become drawable at EndUpdate.
    RectRgn(window->savedVisRgn != nullptr ? window->savedVisRgn : port->visRgn, &bounds);
    if (window->savedVisRgn != nullptr) SectRgn(port->visRgn, window->savedVisRgn, port->visRgn);
    return true;
}

// The floating windows stay above the front visible window of the regular ones (not the
// modal loop's), so only above the program's own windows.
void KeepFloatingAbove() {
    const State& s = S();
    WindowRef parent = nullptr;
    for (WindowRef window : s.windows) {
        // The modal loop's window is passed over, so the floating windows hang on the next regular
        // visible window behind it. With no such window they are given null.
        if (window->visible && !window->floating && window != s.modal) {
            parent = window;
            break;
        }
    }
    for (WindowRef window : s.windows)
        if (window->floating && window->gtk != nullptr) WindowGtkSide::Transient(window, parent);
}

// Queues the deactivate and activate events when the front visible window changed.
void Reactivate() {
    // Runs before the early return because the windows that count here can change while the active
    // one stays: the modal window is passed over as a parent but can still be the active window.
    KeepFloatingAbove();
    State& s = S();
    WindowRef front = FrontNonFloatingWindow();
    // With A active and B shown in front of it, this queues A off, then B on. If B is hidden
    // before those are taken, B off and A on follow them, so the program sees each step in order.
    if (front == s.active) return;
    if (s.active != nullptr) {
        s.active->hilited = false;
        s.activates.push_back({s.active, false});
    }
    if (front != nullptr) {
        front->hilited = true;
        s.activates.push_back({front, true});
    }
    s.active = front;
}

// Shows what was drawn into the window's port: its own GTK window's, or that of the window it
// is a layer of.
void ShowDrawn(WindowRef window) {
    // An overlay has its pixels shown through the window it is attached to, and that window's
    // visibility decides. An unattached overlay has nothing to show itself on.
    WindowRef shown = window->overlay ? window->layerOf : window;
    if (shown != nullptr && shown->visible && shown->gtk != nullptr)
        WindowGtkSide::QueueDraw(shown);
}

// A layer takes the content bounds of its window.
void FollowWindow(WindowRef layer) {
    // Needs layerOf to be set. The layer always covers the whole content, so its size and its
    // place both come from the window.
    const Rect& c = layer->layerOf->content;
    ResizePort(layer, Width(c), Height(c));
    layer->content = c;
    // A Point is written vertical first, so top comes before left.
    layer->port->globalOrigin = {c.top, c.left};
}

void FollowedByLayers(WindowRef window) {
    for (WindowRef layer : window->layers)
        FollowWindow(layer);
}

void Detach(WindowRef layer) {
    WindowRef window = layer->layerOf;
    if (window == nullptr) return;
    // The window is redrawn by its own pointer afterwards, because once layerOf is null the layer
    // no longer leads to it.
    std::erase(window->layers, layer);
    layer->layerOf = nullptr;
    ShowDrawn(window);
}

// Takes the window out of everything that points at it while its record still exists. From the
// first erase on, IsLive answers false for it, so public calls made with it do nothing.
void Forget(WindowRef window) {
    State& s = S();
    std::erase(s.windows, window);
    std::erase(s.overlays, window);
    WindowRecord::LeaveGroup(window);
    Detach(window);
    // The overlays outlive their window and stay in their own list, just unattached. Detach is not
    // used here because it erases from the very list being walked.
    for (WindowRef layer : window->layers)
        layer->layerOf = nullptr;
    window->layers.clear();
    std::erase_if(s.activates, [window](const PendingActivate& p) { return p.window == window; });
    // Without this the next Reactivate would write to a deleted record and queue a deactivate for
    // it.
    if (s.active == window) s.active = nullptr;
}

// With take false the entry is only looked at and stays first in the queue. The modifiers already
// in the event are kept, apart from activeFlag, which is set or cleared to match the entry.
bool TakeActivate(EventRecord* event, bool take) {
    State& s = S();
    if (s.activates.empty()) return false;
    const PendingActivate next = s.activates.front();
    if (take) s.activates.pop_front();
    event->what = activateEvt;
    event->message = reinterpret_cast<EventMessage>(next.window);
    event->modifiers = next.activate ? EventModifiers(event->modifiers | activeFlag)
                                     : EventModifiers(event->modifiers & ~activeFlag);
    return true;
}

// Nothing is consumed here: the same window is named again until its update region has been
// emptied. Windows are searched front to back, so one that never empties its region keeps those
// behind it from being named. Overlays are not in this list and get no updates.
bool NextUpdate(EventMessage* message) {
    for (WindowRef window : S().windows) {
        if (window->visible && !EmptyRgn(window->updateRgn)) {
            *message = reinterpret_cast<EventMessage>(window);
            return true;
        }
    }
    return false;
}

void FlushWindows() {
    for (WindowRef window : S().windows) {
        if (window->visible && window->gtk != nullptr) WindowGtkSide::QueueDraw(window);
    }
}

// Has static storage, so the address given to the event layer stays valid for the whole run.
constexpr EventWindowSource kSource = {TakeActivate, NextUpdate, FlushWindows};

void InstallSource() {
    EventsSetWindowSource(&kSource);
}

void InvalidateAll(WindowRef window) {
    const Rect all = LocalBounds(window);
    InvalWindowRect(window, &all);
}

// The front of the window's layer: the front of the list for a floating window, behind the
// floating windows for any other.
std::vector<WindowRef>::iterator FrontOfLayer(WindowRef window) {
    auto& list = S().windows;
    if (window->floating) return list.begin();
    return std::find_if(list.begin(), list.end(), [](WindowRef w) { return !w->floating; });
}

// The window must not be in the list yet. A behind that is not found, null included, means the
// back. With floating F1 and F2 ahead of A, a regular window placed behind F1 would land at index
// 1; its layer starts at index 2, so it goes there, between F2 and A.
void Place(WindowRef window, WindowRef behind) {
    auto& list = S().windows;
    auto front = FrontOfLayer(window);
    if (behind == kWindowInFront) {
        list.insert(front, window);
        return;
    }
    auto it = std::find(list.begin(), list.end(), behind);
    auto at = it == list.end() ? list.end() : it + 1;
    // Never in front of its layer's front.
    list.insert(at < front ? front : at, window);
}

bool SamePoint(Point a, Point b) {
    return a.h == b.h && a.v == b.v;
}

// The close request of the window waiting at the point, if any.
std::vector<Point>::iterator CloseRequestAt(WindowRef window, Point where) {
    auto& requests = window->closeRequests;
    return std::find_if(requests.begin(), requests.end(),
                        [where](Point p) { return SamePoint(p, where); });
}

// The erase has to come first: it invalidates iterators, so the front of the layer is looked up in
// the shortened list. A hidden window is moved as well.
void BringToFront(WindowRef window) {
    auto& list = S().windows;
    std::erase(list, window);
    list.insert(FrontOfLayer(window), window);
}

} // namespace

WindowRef NewCWindow(void*, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                     SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon) {
    if (boundsRect == nullptr || EmptyRect(boundsRect)) return nullptr;
    InstallSource();
    auto* window = new (std::nothrow) OpaqueWindowPtr;
    if (window == nullptr) return nullptr;
    window->content = *boundsRect;
    window->procID = procID;
    window->goAway = goAwayFlag;
    window->refCon = refCon;
    // The first byte is the length and the text starts at the second: 3, 'A', 'b', 'c' gives
    // "Abc".
    if (title != nullptr) window->title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    CairoSurface surface = BlankSurface(Width(*boundsRect), Height(*boundsRect));
    const Rect local = LocalBounds(window);
    window->port = surface ? QDCreatePortForSurface(surface.get(), &local) : nullptr;
    window->updateRgn = NewRgn();
    // The window is in no list yet, so a failure can release the parts that were made and delete
    // the record without going through Forget. Without a display no GTK window is asked for and
    // the record stands alone.
    if (window->port == nullptr || window->updateRgn == nullptr ||
        (WindowGtkSide::OnDisplay() && !WindowGtkSide::Create(window))) {
        if (window->port != nullptr) QDDisposePort(window->port);
        if (window->updateRgn != nullptr) DisposeRgn(window->updateRgn);
        delete window;
        return nullptr;
    }
    window->port->globalOrigin = {boundsRect->top, boundsRect->left};
    Place(window, behind);
    // Has to follow Place: ShowWindow ignores a window that is not in the lists.
    if (visible) ShowWindow(window);
    return window;
}

void DisposeWindow(WindowRef window) {
    if (!WindowRecord::IsLive(window)) return;
    if (sDisposeHook != nullptr) sDisposeHook(window);
    // The hook may itself have disposed of the window, in which case the record is already deleted
    // and must not be touched.
    if (!WindowRecord::IsLive(window)) return;
    Forget(window);
    if (S().modal == window) S().modal = nullptr;
    if (window->gtk != nullptr) WindowGtkSide::Destroy(window);
    QDDisposePort(window->port);
    DisposeRgn(window->updateRgn);
    if (window->savedVisRgn != nullptr) DisposeRgn(window->savedVisRgn);
    delete window;
    // Forget has cleared the active window if it was this one, so the next window gets its
    // activate event without a deactivate for the one that is gone.
    Reactivate();
}

void ShowWindow(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->visible) return;
    window->visible = true;
    // An overlay takes no part in update events or activation, so a redraw of its window is
    // enough.
    if (window->overlay) return ShowDrawn(window);
    InvalidateAll(window);
    if (window->gtk != nullptr) WindowGtkSide::Show(window);
    Reactivate();
}

void HideWindow(WindowRef window) {
    if (!WindowRecord::IsLive(window) || !window->visible) return;
    // The window keeps its place in the order, so showing it again brings it back there. Its
    // update region is kept too, but NextUpdate passes over hidden windows.
    window->visible = false;
    if (window->overlay) return ShowDrawn(window);
    if (window->gtk != nullptr) WindowGtkSide::Hide(window);
    Reactivate();
}

Boolean IsWindowVisible(WindowRef window) {
    return WindowRecord::IsLive(window) && window->visible;
}

// A hidden window is moved to the front of its layer without becoming active, since Reactivate
// looks at visible windows; it takes over once it is shown.
void SelectWindow(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->overlay) return;
    BringToFront(window);
    if (window->gtk != nullptr && window->visible) WindowGtkSide::Raise(window);
    Reactivate();
}

void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front) {
    // An attached layer is refused because its place comes from its window.
    if (!WindowRecord::IsLive(window) || window->layerOf != nullptr) return;
    WindowRecord::ContentMoved(window, {vGlobal, hGlobal});
    if (window->gtk != nullptr) WindowGtkSide::Move(window);
    if (front) SelectWindow(window);
}

void DragWindow(WindowRef window, Point startPt, const Rect* boundsRect) {
    if (!WindowRecord::IsLive(window)) return;
    SelectWindow(window);
    // Each step is reckoned from the place at the start, not from the last step, so pinning the
    // mouse leaves no drift. With content at h 100, a start at h 120 and the mouse at h 150, the
    // content goes to h 130.
    const Point origin = {window->content.top, window->content.left};
    auto follow = [&] {
        Point mouse;
        GetGlobalMouse(&mouse);
        if (boundsRect != nullptr && !EmptyRect(boundsRect)) {
            const SInt32 pinned = PinRect(boundsRect, mouse);
            // PinRect answers the vertical in the high word and the horizontal in the low. The
            // cast to SInt16 brings back the sign: a low word of 0xFFF6 is -10.
            mouse = {SInt16(pinned >> 16), SInt16(pinned & 0xFFFF)};
        }
        const SInt16 h = SInt16(origin.h + mouse.h - startPt.h);
        const SInt16 v = SInt16(origin.v + mouse.v - startPt.v);
        if (h != window->content.left || v != window->content.top) MoveWindow(window, h, v, false);
    };
    while (WaitMouseUp()) {
        follow();
        EventsWaitForActivity(1);
        if (!WindowRecord::IsLive(window)) return;
    }
    // Picks up movement between the last step in the loop and the release of the button.
    follow();
}

Boolean TrackGoAway(WindowRef window, Point thePt) {
    if (!WindowRecord::IsLive(window)) return false;
    auto request = CloseRequestAt(window, thePt);
    if (request != window->closeRequests.end()) {
        // Answering uses the request up, so FindWindow stops naming the close box for that point.
        // When several requests wait at the same point, one goes per call.
        window->closeRequests.erase(request);
        return true;
    }
    if (window->gtk != nullptr || !StillDown()) return true;
    while (WaitMouseUp()) {
        EventsWaitForActivity(1);
        if (!WindowRecord::IsLive(window)) return false;
    }
    Point mouse;
    GetGlobalMouse(&mouse);
    WindowRef hit = nullptr;
    // Asking FindWindow instead of testing the box alone means that another window covering the
    // box at that point makes the answer false.
    return FindWindow(mouse, &hit) == inGoAway && hit == window;
}

Boolean WindowsRequestClose(WindowRef window) {
    if (!WindowRecord::IsLive(window) || !window->goAway || !window->visible) return false;
    // A point no click in the window itself can give: the frame's, left of and above the
    // content.
    const Point where = {SInt16(window->content.top - 1), SInt16(window->content.left - 1)};
    EventRecord click{};
    click.what = mouseDown;
    click.where = where;
    click.modifiers = EventModifiers(GetCurrentKeyModifiers() | btnState);
    // Recorded before the click is queued, so the click can never be found without its request,
    // and taken back if the queue refuses it. The point is stored rather than worked out again, so
    // moving the window in between does not lose the request.
    window->closeRequests.push_back(where);
    if (EventsQueueWindowEvent(click)) return true;
    window->closeRequests.pop_back();
    return false;
}

void SetWindowCloseHandler(WindowRef window, void (*handler)(WindowRef window)) {
    if (WindowRecord::IsLive(window)) window->closeHandler = handler;
}

Boolean WindowsRunCloseHandler(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->closeHandler == nullptr) return false;
    // The handler may dispose of the window, so the window is not read after this call.
    window->closeHandler(window);
    return true;
}

SInt32 GrowWindow(WindowRef window, Point startPt, const Rect* sizeRect) {
    if (!WindowRecord::IsLive(window)) return 0;
    const Rect least = {1, 1, kMostExtent, kMostExtent};
    const Rect& limits = sizeRect != nullptr ? *sizeRect : least;
    const SInt16 startWidth = Width(window->content), startHeight = Height(window->content);
    // A most of 0 or less means 4096, and a least below 1 counts as 1. The least is applied last
    // and wins over a smaller most: with lo 300 and hi 200 every value becomes 300.
    auto limit = [](SInt32 value, SInt16 lo, SInt16 hi) {
        const SInt32 most = hi > 0 ? std::min<SInt32>(hi, kMostExtent) : kMostExtent;
        return SInt16(std::max<SInt32>(std::min<SInt32>(value, most), std::max<SInt16>(lo, 1)));
    };
    SInt16 width = startWidth, height = startHeight;
    auto follow = [&] {
        Point mouse;
        GetGlobalMouse(&mouse);
        // Reckoned in 32 bits, so a long drag cannot wrap around before it is limited.
        width = limit(SInt32(startWidth) + mouse.h - startPt.h, limits.left, limits.right);
        height = limit(SInt32(startHeight) + mouse.v - startPt.v, limits.top, limits.bottom);
    };
    while (WaitMouseUp()) {
        follow();
        EventsWaitForActivity(1);
        if (!WindowRecord::IsLive(window)) return 0;
    }
    follow();
    if (width == startWidth && height == startHeight) return 0;
    // Height 300 and width 200 give 0x012C00C8. Both are at least 1, so a real size never packs to
    // the 0 that means no change.
    return SInt32(UInt32(UInt16(height)) << 16 | UInt16(width));
}

void SetWindowResizeLimits(WindowRef window, const Rect* sizeRect) {
    if (WindowRecord::IsLive(window) && window->gtk != nullptr)
        WindowGtkSide::LimitSize(window, sizeRect);
}

void SetWindowResizeIncrements(WindowRef window, SInt16 horizontal, SInt16 vertical) {
    if (WindowRecord::IsLive(window) && window->gtk != nullptr)
        WindowGtkSide::StepSize(window, horizontal, vertical);
}

void SetWindowFloating(WindowRef window, Boolean floating) {
    if (!WindowRecord::IsLive(window) || window->overlay || window->floating == bool(floating))
        return;
    // Set before the list is touched, because FrontOfLayer picks the layer by this flag. A window
    // that stops floating lands in front of all regular ones and, if visible, becomes active; an
    // active window that starts to float is deactivated.
    window->floating = floating;
    auto& list = S().windows;
    std::erase(list, window);
    list.insert(FrontOfLayer(window), window);
    if (window->gtk != nullptr) WindowGtkSide::Float(window);
    Reactivate();
}

Boolean IsWindowFloating(WindowRef window) {
    return WindowRecord::IsLive(window) && window->floating;
}

void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate) {
    if (!WindowRecord::IsLive(window) || window->layerOf != nullptr || w <= 0 || h <= 0) return;
    // Taken before the content changes, since the bounds are worked out from it and the added area
    // below needs the old size.
    const Rect old = LocalBounds(window);
    if (w == Width(old) && h == Height(old)) return;
    if (!ResizePort(window, w, h)) return;
    window->content.right = SInt16(window->content.left + w);
    window->content.bottom = SInt16(window->content.top + h);
    FollowedByLayers(window);
    const Rect now = LocalBounds(window);
    // Drops what waited to be redrawn in parts the window no longer has; otherwise it could get
    // update events for an area outside its content.
    SectRgn(window->updateRgn, window->port->visRgn, window->updateRgn);
    if (fUpdate) {
        RgnHandle added = NewRgn();
        RgnHandle before = NewRgn();
        if (added != nullptr && before != nullptr) {
            RectRgn(added, &now);
            RectRgn(before, &old);
            // Leaves what is in the new bounds but not the old: going from 100 by 80 to 120 by 80
            // adds the strip from h 100 to 120. Shrinking adds nothing.
            DiffRgn(added, before, added);
            InvalWindowRgn(window, added);
        }
        if (added != nullptr) DisposeRgn(added);
        if (before != nullptr) DisposeRgn(before);
    }
    if (window->gtk != nullptr) WindowGtkSide::Resize(window);
}

void SetWTitle(WindowRef window, ConstStr255Param title) {
    if (!WindowRecord::IsLive(window)) return;
    if (title != nullptr) {
        window->title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    } else {
        window->title.clear();
    }
    if (window->gtk != nullptr) WindowGtkSide::Retitle(window);
}

void GetWTitle(WindowRef window, Str255 title) {
    // Set first, so a window that is gone gives an empty string instead of leaving the buffer as
    // it was.
    title[0] = 0;
    if (!WindowRecord::IsLive(window)) return;
    // The length has to fit in one byte, so at most 255 bytes are copied, whatever the characters
    // are.
    const size_t length = std::min<size_t>(window->title.size(), 255);
    title[0] = UInt8(length);
    std::memcpy(title + 1, window->title.data(), length);
}

void SetWRefCon(WindowRef window, SRefCon data) {
    if (WindowRecord::IsLive(window)) window->refCon = data;
}

SRefCon GetWRefCon(WindowRef window) {
    return WindowRecord::IsLive(window) ? window->refCon : 0;
}

SInt16 GetWindowProcID(WindowRef window) {
    // The 0 for a window that is gone is also documentProc, so the answer alone does not tell the
    // two apart.
    return WindowRecord::IsLive(window) ? window->procID : 0;
}

Boolean GetWindowGoAwayFlag(WindowRef window) {
    return WindowRecord::IsLive(window) && window->goAway;
}

void InvalWindowRect(WindowRef window, const Rect* bounds) {
    if (!WindowRecord::IsLive(window) || bounds == nullptr) return;
    RgnHandle region = NewRgn();
    if (region == nullptr) return;
    RectRgn(region, bounds);
    InvalWindowRgn(window, region);
    DisposeRgn(region);
}

void InvalWindowRgn(WindowRef window, RgnHandle region) {
    if (!WindowRecord::IsLive(window) || region == nullptr) return;
    RgnHandle within = NewRgn();
    if (within == nullptr) return;
    const Rect all = LocalBounds(window);
    RectRgn(within, &all);
    // The cut goes into a region of our own, so the caller's is left as it was. In content 100
    // wide, invalidating h 90 to 130 adds 90 to 100; an area wholly outside adds nothing and
    // causes no update event.
    SectRgn(region, within, within);
    UnionRgn(window->updateRgn, within, window->updateRgn);
    DisposeRgn(within);
}

void ValidWindowRect(WindowRef window, const Rect* bounds) {
    if (!WindowRecord::IsLive(window) || bounds == nullptr) return;
    RgnHandle region = NewRgn();
    if (region == nullptr) return;
    RectRgn(region, bounds);
    ValidWindowRgn(window, region);
    DisposeRgn(region);
}

void ValidWindowRgn(WindowRef window, RgnHandle region) {
    if (!WindowRecord::IsLive(window) || region == nullptr) return;
    // No cutting to the content is needed here, since removing an area that is not in the region
    // changes nothing.
    DiffRgn(window->updateRgn, region, window->updateRgn);
}

void GetWindowUpdateRegion(WindowRef window, RgnHandle region) {
    if (region == nullptr) return;
    if (WindowRecord::IsLive(window)) {
        CopyRgn(window->updateRgn, region);
    } else {
        SetEmptyRgn(region);
    }
}

void BeginUpdate(WindowRef window) {
    // A saved region marks an update in progress. A second BeginUpdate must not save again, or the
    // narrowed region would replace the full one and EndUpdate could not bring it back.
    if (!WindowRecord::IsLive(window) || window->savedVisRgn != nullptr) return;
    RgnHandle saved = NewRgn();
    if (saved == nullptr) return;
    CGrafPtr port = window->port;
    CopyRgn(port->visRgn, saved);
    window->savedVisRgn = saved;
    SectRgn(port->visRgn, window->updateRgn, port->visRgn);
    // Emptied after it has been used to narrow the port, and at the start rather than the end, so
    // anything invalidated while drawing collects afresh and brings another update. When no region
    // could be made above, it stays as it was and the update is asked for again.
    SetEmptyRgn(window->updateRgn);
}

void EndUpdate(WindowRef window) {
    if (!WindowRecord::IsLive(window) || window->savedVisRgn == nullptr) return;
    CopyRgn(window->savedVisRgn, window->port->visRgn);
    DisposeRgn(window->savedVisRgn);
    window->savedVisRgn = nullptr;
    ShowDrawn(window);
}

// Counts floating windows, so with one showing this is not the active window;
// FrontNonFloatingWindow answers that.
WindowRef FrontWindow() {
    for (WindowRef window : S().windows) {
        if (window->visible) return window;
    }
    return nullptr;
}

WindowRef FrontNonFloatingWindow() {
    for (WindowRef window : S().windows)
        if (window->visible && !window->floating) return window;
    return nullptr;
}

WindowRef GetWindowList() {
    return S().windows.empty() ? nullptr : S().windows.front();
}

WindowRef GetNextWindow(WindowRef window) {
    const auto& list = S().windows;
    // An overlay, null or a window that is gone is not in this list and gets null, the same answer
    // as the window at the back.
    auto it = std::find(list.begin(), list.end(), window);
    if (it == list.end() || it + 1 == list.end()) return nullptr;
    return *(it + 1);
}

WindowPartCode FindWindow(Point thePoint, WindowRef* window) {
    *window = nullptr;
    // A close request stands for a click in the window's close box, wherever other windows
    // are.
    for (WindowRef w : S().windows) {
        // This pass goes over all windows before any geometry is tested; the request's point lies
        // outside its own window and may well fall inside another.
        if (w->visible && CloseRequestAt(w, thePoint) != w->closeRequests.end()) {
            *window = w;
            return inGoAway;
        }
    }
    for (WindowRef w : S().windows) {
        if (!w->visible) continue;
        const Rect& c = w->content;
        if (PtInRect(thePoint, &c)) {
            *window = w;
            // For content ending at right 200 and bottom 150, the grow box starts at h 185 and v
            // 135. Every other point of the content is inContent.
            if (HasGrowBox(w->procID) && thePoint.h >= c.right - kGrowBoxSize &&
                thePoint.v >= c.bottom - kGrowBoxSize)
                return inGrow;
            return inContent;
        }
        Rect bar;
        if (w->gtk != nullptr && WindowGtkSide::MenuBar(w, &bar) && PtInRect(thePoint, &bar)) {
            *window = w;
            return inMenuBar;
        }
        if (w->gtk != nullptr) {
            const Rect frame = WindowGtkSide::Structure(w);
            // A miss goes on to the windows behind. For a hit outside the content and menu bar the
            // answer is inDrag, because the window manager handles its own close button; inGoAway
            // comes from the first pass for these windows.
            if (!PtInRect(thePoint, &frame)) continue;
            *window = w;
            return inDrag;
        }
        if (!HasTitleBar(w->procID)) continue;
        // For content with its top at 100 the strip covers v 80 to 99.
        const Rect title = {SInt16(c.top - kTitleBarHeight), c.left, c.top, c.right};
        if (!PtInRect(thePoint, &title)) continue;
        *window = w;
        // The close box is the leftmost part of the strip, as wide as the strip is high. Without a
        // close box that part drags like the rest.
        return w->goAway && thePoint.h < c.left + kTitleBarHeight ? inGoAway : inDrag;
    }
    return inNoWindow;
}

CGrafPtr GetWindowPort(WindowRef window) {
    return WindowRecord::IsLive(window) ? window->port : nullptr;
}

WindowRef GetWindowFromPort(CGrafPtr port) {
    if (port == nullptr) return nullptr;
    // Overlays are searched too, so drawing into an overlay's port can be traced to its window.
    for (const auto* list : {&S().windows, &S().overlays})
        for (WindowRef window : *list)
            if (window->port == port) return window;
    return nullptr;
}

void SetPortWindowPort(WindowRef window) {
    if (WindowRecord::IsLive(window)) SetPort(window->port);
}

Rect* GetWindowPortBounds(WindowRef window, Rect* bounds) {
    *bounds = WindowRecord::IsLive(window) ? LocalBounds(window) : Rect{0, 0, 0, 0};
    return bounds;
}

Rect* GetWindowContentBounds(WindowRef window, Rect* bounds) {
    *bounds = WindowRecord::IsLive(window) ? window->content : Rect{0, 0, 0, 0};
    return bounds;
}

Boolean IsWindowHilited(WindowRef window) {
    return WindowRecord::IsLive(window) && window->hilited;
}

WindowRef GetWindowFromEventMessage(EventMessage message) {
    auto* window = reinterpret_cast<WindowRef>(message);
    return WindowRecord::IsLive(window) ? window : nullptr;
}

void WindowsSetDisplayChangedHook(DisplayChangedHook hook) {
    sDisplayChangedHook = hook;
}

void WindowsChangeScreens(const QDScreenFacts* screens, SInt16 count) {
    if (screens == nullptr || count < 1) return;
    QDSetScreens(screens, count);
    WindowRecord::ScreensChanged();
}

void WindowsSetDisposeHook(WindowDisposeHook hook) {
    sDisposeHook = hook;
}

void WindowsReset() {
    // Each disposal takes the window out of the list, so the front is asked for again each time
    // rather than walking a list that shrinks.
    while (!S().overlays.empty())
        DisposeWindow(S().overlays.front());
    while (!S().windows.empty())
        DisposeWindow(S().windows.front());
    // Disposing of the windows one by one can queue activations along the way. The hooks stay
    // installed.
    S().activates.clear();
    S().active = nullptr;
    S().modal = nullptr;
    InstallSource();
}

WindowRef WindowsSetModalWindow(WindowRef window) {
    const WindowRef before = S().modal;
    // A window disposed of in the meantime becomes null here, so a loop can hand back the earlier
    // answer without checking it.
    S().modal = WindowRecord::IsLive(window) ? window : nullptr;
    return before;
}

WindowRef WindowsGetModalWindow() {
    return S().modal;
}

WindowRef NewOverlayWindow(const Rect* bounds) {
    if (bounds == nullptr || EmptyRect(bounds)) return nullptr;
    auto* window = new (std::nothrow) OpaqueWindowPtr;
    if (window == nullptr) return nullptr;
    window->overlay = true;
    window->content = *bounds;
    window->procID = plainDBox;
    CairoSurface surface = BlankSurface(Width(*bounds), Height(*bounds), true);
    const Rect local = LocalBounds(window);
    window->port = surface ? QDCreatePortForSurface(surface.get(), &local) : nullptr;
    window->updateRgn = NewRgn();
    if (window->port == nullptr || window->updateRgn == nullptr) {
        if (window->port != nullptr) QDDisposePort(window->port);
        if (window->updateRgn != nullptr) DisposeRgn(window->updateRgn);
        delete window;
        return nullptr;
    }
    window->port->globalOrigin = {bounds->top, bounds->left};
    // The overlay belongs to no window until AttachLayer gives it one, which also replaces these
    // bounds with that window's content.
    S().overlays.push_back(window);
    return window;
}

Boolean IsOverlayWindow(WindowRef window) {
    return WindowRecord::IsLive(window) && window->overlay;
}

WindowRef GetOverlayParent(WindowRef window) {
    return WindowRecord::IsLive(window) ? window->layerOf : nullptr;
}

namespace WindowRecord {

void ScreensChanged() {
    if (sDisplayChangedHook != nullptr) sDisplayChangedHook();
}

// Compares addresses and never reads the record, so it can be asked about a pointer whose window
// has been deleted.
bool IsLive(WindowRef window) {
    if (window == nullptr) return false;
    for (const auto* list : {&S().windows, &S().overlays})
        if (std::find(list->begin(), list->end(), window) != list->end()) return true;
    return false;
}

void ContentMoved(WindowRef window, Point topLeft) {
    Rect& c = window->content;
    // Shifts by the difference, which keeps the size: from left 100 to h 130 every horizontal edge
    // moves by 30. The layers follow last, because they copy the content as it stands then.
    OffsetRect(&c, SInt16(topLeft.h - c.left), SInt16(topLeft.v - c.top));
    window->port->globalOrigin = topLeft;
    FollowedByLayers(window);
}

Rect Structure(WindowRef window) {
    if (window->gtk != nullptr) return WindowGtkSide::Structure(window);
    Rect s = window->content;
    if (!window->overlay && HasTitleBar(window->procID)) s.top = SInt16(s.top - kTitleBarHeight);
    return s;
}

Rect TitleBar(WindowRef window) {
    if (window->gtk != nullptr) return WindowGtkSide::TitleBar(window);
    Rect s = Structure(window);
    // A kind without a title bar has its top at the content's top, so the result has no height.
    s.bottom = window->content.top;
    return s;
}

// Both windows must be live, as neither is checked here. The overlay leaves its earlier window
// first, so it is never in the layers of two, and layerOf has to be set before FollowWindow reads
// it.
void AttachLayer(WindowRef overlay, WindowRef window) {
    if (overlay->layerOf == window) return;
    Detach(overlay);
    overlay->layerOf = window;
    window->layers.push_back(overlay);
    FollowWindow(overlay);
    ShowDrawn(overlay);
}

void ContentSized(WindowRef window, SInt16 width, SInt16 height) {
    const Rect old = LocalBounds(window);
    // A size the record already has, such as one SizeWindow has just set, invalidates nothing.
    if (width == Width(old) && height == Height(old)) return;
    // Unlike SizeWindow, this does not pass the size on to the GTK side, and it asks for the whole
    // content to be drawn again instead of the added part.
    if (!ResizePort(window, width, height)) return;
    window->content.right = SInt16(window->content.left + width);
    window->content.bottom = SInt16(window->content.top + height);
    FollowedByLayers(window);
    // What the window shows at the new size is drawn afresh.
    InvalidateAll(window);
}

} // namespace WindowRecord
