/*
 * Keeps the trees of views under windows and, on a display, the GTK widgets that show them.
 * Registered classes and window roots sit in two function-local tables that the rest of the code
 * looks things up in. Creating an object runs construct, widget, initialise and control initialise
 * in that order; the view then waits without a parent until it is added to a tree. GTK's size and
 * scroll signals come back as events through Dispatch, with the view pointer as signal data.
 * Disposal therefore cuts those signals before a view is deleted, and frees the views before their
 * window.
 */
#include "Platform/HIView/HIView.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/DrawnViewWidgets.h"
#include "Platform/HIView/DrawnViews.h"
#include "Platform/HIView/EventTargetRecord.h"
#include "Platform/HIView/NibControlRecord.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using EventTargetRecord::ClassRecord;
using EventTargetRecord::Dispatch;
using EventTargetRecord::HandlerEntry;
using ViewKind = EventTargetRecord::Kind;

namespace {

// Views and HIObjectClassRef values hold raw pointers to these records. The unique_ptr keeps each
// record at its address while the vector grows; storing the records by value would leave those
// pointers dangling at the next registration.
std::vector<std::unique_ptr<ClassRecord>>& Classes() {
    static std::vector<std::unique_ptr<ClassRecord>> classes;
    return classes;
}

// Maps a window to the root of its view tree. The map owns the roots, and being reachable from it
// is what IsLiveView means by live. Overlay windows get no entry.
std::map<WindowRef, HIViewRef>& Roots() {
    static std::map<WindowRef, HIViewRef> roots;
    return roots;
}

ClassRecord* FindClass(const std::string& id) {
    for (auto& c : Classes())
        if (c->id == id) return c.get();
    return nullptr;
}

void SetTextViewText(HIViewRef view);

// The sought view is compared as a pointer and not read, so a reference to a view already deleted
// may be asked about. The tree itself must be non-null and intact.
bool HIViewContains(HIViewRef tree, HIViewRef view) {
    if (tree == view) return true;
    for (HIViewRef child : tree->children)
        if (HIViewContains(child, view)) return true;
    return false;
}

OSStatus SendSimple(HIViewRef view, UInt32 eventClass, UInt32 kind) {
    return EventTargetRecord::SendControlEvent(view, eventClass, kind);
}

// ---- the display side

void SetTextViewText(HIViewRef view) {
    // Without a display there is no widget, and a view that draws itself may have one of another
    // type. In both cases the string just stays in view->text.
    if (view->widget == nullptr || !GTK_IS_TEXT_VIEW(view->widget)) return;
    const std::string text = CFStringToUTF8(view->text);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view->widget)), text.c_str(),
                             gint(text.size()));
}

// Hears GTK's size-allocate on a text widget. GTK also allocates when nothing has changed, so an
// equal size ends here and handlers hear of real changes alone.
void TextViewAllocated(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->frame.size.width == CGFloat(allocation->width) &&
        view->frame.size.height == CGFloat(allocation->height))
        return;
    // The frame is stored before the event goes out, so that a handler asking HIViewGetFrame or
    // HIViewGetBounds gets the new size.
    view->frame.size = CGSizeMake(CGFloat(allocation->width), CGFloat(allocation->height));
    SendSimple(view, kEventClassControl, kEventControlBoundsChanged);
}

// The data is the text view inside the scroll view, not the scroll view itself: HIViewAddSubview
// connects it so.
void TextViewScrolled(GtkAdjustment* adjustment, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassScrollable, kEventScrollableScrollTo, GetCurrentEventTime(), 0,
                &event);
    // The bar is vertical, so x is 0. The view's own bounds origin does not change here; that
    // takes a call of HIViewSetBoundsOrigin.
    const HIPoint origin{0, CGFloat(gtk_adjustment_get_value(adjustment))};
    SetEventParameter(event, kEventParamOrigin, typeHIPoint, sizeof origin, &origin);
    Dispatch(view, event, 0);
    ReleaseEvent(event);
}

gboolean ContentBoundsChanged(gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    // Cleared before the event is sent: a handler may cause another allocation, which must be able
    // to queue a new idle call, and FreeView must not remove a source that is already running out.
    view->boundsSource = 0;
    SendSimple(view, kEventClassControl, kEventControlBoundsChanged);
    return G_SOURCE_REMOVE;
}

// Handlers of the content view lay out its views again, which GTK takes only outside its own
// layout pass: they hear of the new size at the next idle moment.
void ContentAllocated(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    if (view->frame.size.width == CGFloat(allocation->width) &&
        view->frame.size.height == CGFloat(allocation->height))
        return;
    view->frame.size = CGSizeMake(CGFloat(allocation->width), CGFloat(allocation->height));
    // A pending call is reused, so several allocations before the next idle moment end in one
    // event. Widths of 300 and then 320 give a single event, with the frame at 320.
    if (view->boundsSource == 0) view->boundsSource = g_idle_add(ContentBoundsChanged, view);
}

// Rounds the edges, not the size, so that views which touch still touch afterwards: one ending at
// 10.5 and one starting there both get 11. The size can differ from the rounded size: x 0.4 with
// width 10.4 gives 0 to 11. The fields run top, left, bottom, right.
Rect PortRect(const HIRect& frame) {
    return Rect{SInt16(std::lround(frame.origin.y)), SInt16(std::lround(frame.origin.x)),
                SInt16(std::lround(frame.origin.y + frame.size.height)),
                SInt16(std::lround(frame.origin.x + frame.size.width))};
}

// Puts a view that sits in the content view at its frame.
void PlaceWidget(HIViewRef view) {
    // Applies to direct children of a content view. A view inside a scroll view is laid out by
    // GTK, and one without a parent is placed when it is added.
    if (view->widget == nullptr || view->parent == nullptr ||
        view->parent->kind != ViewKind::Content || view->parent->window == nullptr)
        return;
    const Rect bounds = PortRect(view->frame);
    WindowsPlaceWidget(view->parent->window, view->widget, &bounds);
}

// Leaves the widget null without a display, which the other functions take as a view that is a
// record alone. Root and content views get nothing here; CreateNewWindow gives the content view
// its widget.
void MakeWidget(HIViewRef view) {
    if (!WindowsOnDisplay()) return;
    if (view->kind == ViewKind::Scroll) {
        GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                       GTK_POLICY_ALWAYS);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
        // A new GTK widget has a floating reference that the first container would take over.
        // Sinking it here gives the view a reference of its own, which FreeView gives back.
        view->widget = GTK_WIDGET(g_object_ref_sink(scrolled));
    } else if (view->kind == ViewKind::Custom && HIViewClassDrawsItself(view)) {
        // Tested before the general custom case, which would otherwise make a text widget for a
        // view that draws itself.
        DrawnViewMakeWidget(view);
    } else if (view->kind == ViewKind::Custom) {
        GtkWidget* text = gtk_text_view_new();
        gtk_text_view_set_editable(GTK_TEXT_VIEW(text), FALSE);
        gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(text), FALSE);
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(text), GTK_WRAP_WORD_CHAR);
        view->widget = GTK_WIDGET(g_object_ref_sink(text));
        g_signal_connect(text, "size-allocate", G_CALLBACK(TextViewAllocated), view);
    }
}

void ShowWidget(HIViewRef view) {
    // The content view's widget belongs to the window, so its visibility is left alone.
    if (view->widget == nullptr || view->kind == ViewKind::Content) return;
    gtk_widget_set_visible(view->widget, view->visible);
}

// Frees the view and everything under it, children first, so a child's destruct handler still
// finds its parents. It does not take the view out of its parent's list; callers pass a root or a
// view just made.
void FreeView(HIViewRef view) {
    for (HIViewRef child : view->children)
        FreeView(child);
    // Sent while the record, its handlers and its widget still exist, since the handler may use
    // them all.
    if (view->kind == ViewKind::Custom)
        SendSimple(view, kEventClassHIObject, kEventHIObjectDestruct);
    NibControls::Free(view);
    // The idle call holds the view pointer and would run on a deleted view.
    if (view->boundsSource != 0) g_source_remove(view->boundsSource);
    if (view->widget != nullptr) {
        // The widget can outlive the view through references held by its container or window, so
        // no signal may keep the view as its data.
        g_signal_handlers_disconnect_by_data(view->widget, view);
        if (GTK_IS_SCROLLABLE(view->widget)) {
            // The scroll signal was connected to the adjustment, which is a separate object, so
            // disconnecting from the widget does not cover it.
            GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view->widget));
            if (v != nullptr) g_signal_handlers_disconnect_by_data(v, view);
        }
        // The content widget is borrowed from the window and no reference was taken for it;
        // dropping one here would take the window's.
        if (view->kind != ViewKind::Content) g_object_unref(view->widget);
    }
    CFRelease(view->text);
    EventTargetRecord::ForgetHandlers(view);
    delete view;
}

} // namespace

namespace EventTargetRecord {

// The last stop for an event, after the installed handlers and the class handler. Construct is not
// answered here, so a class whose handler does not take it cannot be instantiated: HIObjectCreate
// treats eventNotHandledErr as failure.
OSStatus ViewBehaviour(HIViewRef view, EventRef event) {
    const UInt32 eventClass = GetEventClass(event);
    const UInt32 kind = GetEventKind(event);
    if (eventClass == kEventClassHIObject && kind == kEventHIObjectInitialize) {
        CFStringRef text = nullptr;
        if (GetEventParameter(event, 'text', typeCFStringRef, nullptr, sizeof text, nullptr,
                              &text) == noErr &&
            text != nullptr) {
            // Retained before the old string is released, because both may be the same object,
            // which the release could otherwise destroy.
            CFRetain(text);
            CFRelease(view->text);
            view->text = text;
            SetTextViewText(view);
        }
        return noErr;
    }
    // HIObjectCreate needs noErr from this event too; answering it here lets a class leave it out
    // of its list.
    if (eventClass == kEventClassControl && kind == kEventControlInitialize) return noErr;
    return eventNotHandledErr;
}

// Builds an event with the view as direct object, sends it and hands back what the handlers
// answered. Part 0 means no part: the parameter is then left out, not sent as 0.
OSStatus SendControlEvent(HIViewRef view, UInt32 eventClass, UInt32 kind, SInt16 part) {
    EventRef event = nullptr;
    CreateEvent(nullptr, eventClass, kind, GetCurrentEventTime(), 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof view, &view);
    if (part != 0)
        SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    const OSStatus status = Dispatch(view, event, 0);
    ReleaseEvent(event);
    return status;
}

// Searches each window's tree. A view that has been created but not yet added under a window is
// not live by this test.
bool IsLiveView(HIViewRef view) {
    for (const auto& entry : Roots())
        if (HIViewContains(entry.second, view)) return true;
    return false;
}

void FreeWindowViews(WindowRef window) {
    const auto found = Roots().find(window);
    if (found == Roots().end()) return;
    HIViewRef root = found->second;
    // The entry goes first: during the destruct events HIViewGetRoot already answers null and
    // IsLiveView false for this tree, and a nested call for the same window finds nothing to free
    // twice.
    Roots().erase(found);
    FreeView(root);
}

} // namespace EventTargetRecord

OSStatus HIObjectRegisterSubclass(CFStringRef classID, CFStringRef baseClassID, OptionBits,
                                  EventHandlerUPP handler, UInt32 numEvents,
                                  const EventTypeSpec* events, void* userData,
                                  HIObjectClassRef* outClassRef) {
    if (classID == nullptr || handler == nullptr || (numEvents > 0 && events == nullptr))
        return paramErr;
    const std::string id = CFStringToUTF8(classID);
    if (FindClass(id) != nullptr) return hiObjectClassExistsErr;
    // The base must be the plain view class itself; a class registered here is not accepted as a
    // base for another. A duplicate id is reported before this is looked at.
    if (baseClassID == nullptr || CFStringToUTF8(baseClassID) != kHIViewClassID)
        return hiObjectClassNotFoundErr;
    auto record = std::make_unique<ClassRecord>();
    record->id = id;
    // The event list is copied, so the caller's array may go after the call. userData is kept as a
    // bare pointer and has to stay valid as long as the class is used.
    record->handler = {handler, std::vector<EventTypeSpec>(events, events + numEvents), userData};
    // The reference is the record's address, which stays the same when the unique_ptr moves into
    // the table.
    if (outClassRef != nullptr) *outClassRef = reinterpret_cast<HIObjectClassRef>(record.get());
    Classes().push_back(std::move(record));
    return noErr;
}

// Each step needs the one before: construct yields the instance data, the widget must exist for
// initialise to put text into it, and control initialise comes last. An error at any step frees
// the view and leaves the caller's reference null.
OSStatus HIObjectCreate(CFStringRef classID, EventRef initEvent, HIObjectRef* outObject) {
    if (classID == nullptr || outObject == nullptr) return paramErr;
    *outObject = nullptr;
    ClassRecord* viewClass = FindClass(CFStringToUTF8(classID));
    if (viewClass == nullptr) return hiObjectClassNotFoundErr;
    auto* view = new OpaqueHIViewRef;
    view->viewClass = viewClass;

    EventRef construct = nullptr;
    CreateEvent(nullptr, kEventClassHIObject, kEventHIObjectConstruct, GetCurrentEventTime(), 0,
                &construct);
    // This parameter carries two things in turn: the new view on the way in, and on the way out
    // the handler's own instance pointer, put under the same name as typeVoidPtr.
    SetEventParameter(construct, kEventParamHIObjectInstance, typeHIObjectRef, sizeof view, &view);
    OSStatus status = Dispatch(view, construct, 0);
    void* instance = nullptr;
    if (status == noErr)
        GetEventParameter(construct, kEventParamHIObjectInstance, typeVoidPtr, nullptr,
                          sizeof instance, nullptr, &instance);
    ReleaseEvent(construct);
    if (status != noErr) {
        // Construct failed, so there is no instance for the class to destroy. Without its class
        // the view's destruct event does not reach the class handler.
        view->viewClass = nullptr;
        FreeView(view);
        return status;
    }
    view->instance = instance;
    // Comes before initialise because the base behaviour writes the 'text' string straight into
    // the text widget.
    MakeWidget(view);

    EventRef ownInit = nullptr;
    if (initEvent == nullptr)
        CreateEvent(nullptr, kEventClassHIObject, kEventHIObjectInitialize, GetCurrentEventTime(),
                    0, &ownInit);
    // The caller's event is passed on but stays the caller's to release; the one released below is
    // the empty event made here.
    status = Dispatch(view, initEvent != nullptr ? initEvent : ownInit, 0);
    ReleaseEvent(ownInit);
    if (status == noErr) {
        EventRef control = nullptr;
        CreateEvent(nullptr, kEventClassControl, kEventControlInitialize, GetCurrentEventTime(), 0,
                    &control);
        const UInt32 features = 0;
        SetEventParameter(control, kEventParamControlFeatures, typeUInt32, sizeof features,
                          &features);
        status = Dispatch(view, control, 0);
        ReleaseEvent(control);
    }
    if (status != noErr) {
        // Construct succeeded by now, so the class stays set and its handler gets the destruct
        // event, where it can free its instance.
        FreeView(view);
        return status;
    }
    *outObject = view;
    return noErr;
}

OSStatus HIScrollViewCreate(OptionBits, HIViewRef* outView) {
    if (outView == nullptr) return paramErr;
    auto* view = new OpaqueHIViewRef;
    view->kind = ViewKind::Scroll;
    MakeWidget(view);
    *outView = view;
    return noErr;
}

// Hands the child to the parent's tree, which frees it with the window. A child that already has a
// parent is refused, so a view cannot be in two lists and be freed twice.
OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child) {
    if (parent == nullptr || child == nullptr || child->parent != nullptr) return paramErr;
    if (parent->kind == ViewKind::Custom) return errUnknownControl;
    child->parent = parent;
    parent->children.push_back(child);
    // Without a widget the tree link is all there is to do.
    if (child->widget == nullptr) return noErr;
    if (parent->kind == ViewKind::Scroll && parent->widget != nullptr) {
        gtk_container_add(GTK_CONTAINER(parent->widget), child->widget);
        // Fetched after the child is added, because the scrolled window gives its child its own
        // adjustments. One fetched earlier would be replaced and its signal would stay silent.
        GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(child->widget));
        if (v != nullptr) g_signal_connect(v, "value-changed", G_CALLBACK(TextViewScrolled), child);
    } else if (parent->kind == ViewKind::Content) {
        PlaceWidget(child);
    }
    // New GTK widgets start hidden, so the visibility recorded in the view, perhaps set before it
    // had a parent, is applied now.
    ShowWidget(child);
    return noErr;
}

OSStatus HIViewSetVisible(HIViewRef view, Boolean visible) {
    if (view == nullptr) return paramErr;
    view->visible = visible;
    ShowWidget(view);
    return noErr;
}

Boolean HIViewIsVisible(HIViewRef view) {
    return view != nullptr && view->visible;
}

OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame) {
    if (view == nullptr || frame == nullptr) return paramErr;
    // Compared before the frame is overwritten. A pure move is not a size change and sends no
    // event.
    const bool sized = view->frame.size.width != frame->size.width ||
                       view->frame.size.height != frame->size.height;
    view->frame = *frame;
    PlaceWidget(view);
    // A view without a widget gets no allocation from GTK to report its size, so the event is sent
    // from here.
    if (sized && view->widget == nullptr && view->kind == ViewKind::Custom)
        SendSimple(view, kEventClassControl, kEventControlBoundsChanged);
    return noErr;
}

OSStatus HIViewGetFrame(HIViewRef view, HIRect* frame) {
    if (view == nullptr || frame == nullptr) return paramErr;
    *frame = view->frame;
    return noErr;
}

OSStatus HIViewGetBounds(HIViewRef view, HIRect* bounds) {
    if (view == nullptr || bounds == nullptr) return paramErr;
    *bounds = HIRect{view->origin, view->frame.size};
    return noErr;
}

// Records the origin alone: the scroll bar does not move and no event is sent. HIViewScrollTo is
// the call that moves the bar.
OSStatus HIViewSetBoundsOrigin(HIViewRef view, CGFloat x, CGFloat y) {
    if (view == nullptr) return paramErr;
    view->origin = HIPoint{x, y};
    return noErr;
}

OSStatus HIViewSetNeedsDisplay(HIViewRef view, Boolean needsDisplay) {
    if (view == nullptr) return paramErr;
    // Queues a redraw for GTK's next frame; passing false does not take back one already queued.
    if (needsDisplay && view->widget != nullptr) gtk_widget_queue_draw(view->widget);
    return noErr;
}

OSStatus SetControlID(HIViewRef view, const HIViewID* id) {
    if (view == nullptr || id == nullptr) return paramErr;
    view->id = *id;
    return noErr;
}

// Looks at the view itself, then goes through each child's whole subtree in order. Ids are not
// kept unique, so of several equal ones the first in that order is found.
OSStatus HIViewFindByID(HIViewRef start, HIViewID id, HIViewRef* outView) {
    if (start == nullptr || outView == nullptr) return paramErr;
    *outView = nullptr;
    if (start->id.signature == id.signature && start->id.id == id.id) {
        *outView = start;
        return noErr;
    }
    for (HIViewRef child : start->children)
        if (HIViewFindByID(child, id, outView) == noErr) return noErr;
    return errUnknownControl;
}

HIViewRef HIViewGetRoot(WindowRef window) {
    const auto found = Roots().find(window);
    return found != Roots().end() ? found->second : nullptr;
}

HIViewRef HIViewGetSuperview(HIViewRef view) {
    return view != nullptr ? view->parent : nullptr;
}

HIViewRef HIViewGetFirstSubview(HIViewRef view) {
    return view != nullptr && !view->children.empty() ? view->children.front() : nullptr;
}

// A view serves as its own event target: both names are the same pointer type, and nothing is
// created or owned by this call.
EventTargetRef GetControlEventTarget(HIViewRef view) {
    return view;
}

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const Rect* contentBounds, WindowRef* outWindow) {
    if (outWindow == nullptr || contentBounds == nullptr ||
        contentBounds->right <= contentBounds->left || contentBounds->bottom <= contentBounds->top)
        return paramErr;
    *outWindow = nullptr;
    // Returns before any views are made, so HIViewGetRoot answers null for an overlay window.
    if (windowClass == kOverlayWindowClass) {
        *outWindow = NewOverlayWindow(contentBounds);
        return *outWindow != nullptr ? OSStatus(noErr) : OSStatus(errUnknownControl);
    }
    // The window is made hidden and without a title, in front of the others; showing it is left to
    // the caller.
    WindowRef window = NewCWindow(nullptr, contentBounds, nullptr, false, zoomDocProc,
                                  kWindowInFront, (attributes & kWindowCloseBoxAttribute) != 0, 0);
    if (window == nullptr) return errUnknownControl;
    EventTargetRecord::WatchWindows();
    auto* root = new OpaqueHIViewRef;
    root->kind = ViewKind::Root;
    // Root and content both carry the window, and other views find theirs by walking up to one of
    // them.
    root->window = window;
    root->visible = true;
    auto* content = new OpaqueHIViewRef;
    content->kind = ViewKind::Content;
    content->window = window;
    content->visible = true;
    content->id = kHIViewWindowContentID;
    content->parent = root;
    Rect port{};
    GetWindowPortBounds(window, &port);
    // The size comes from the port, and its origin is dropped: port bounds from 0 to 300 across
    // and 0 to 200 down give a frame of 300 by 200 at 0, 0.
    content->frame = CGRectMake(0, 0, port.right - port.left, port.bottom - port.top);
    root->frame = content->frame;
    root->children.push_back(content);
    // Null without a display; the content view then remains a record that keeps the frame set
    // above.
    if (GtkFixed* fixed = GetWindowGtkFixed(window)) {
        content->widget = GTK_WIDGET(fixed);
        g_signal_connect(fixed, "size-allocate", G_CALLBACK(ContentAllocated), content);
    }
    Roots()[window] = root;
    if ((attributes & kWindowStandardHandlerAttribute) != 0)
        SetWindowCloseHandler(window, DisposeWindowWithViews);
    *outWindow = window;
    return noErr;
}

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title) {
    if (window == nullptr) return paramErr;
    std::string text;
    if (title != nullptr) {
        // Mac Roman takes one byte per character, so the length plus one for the terminator is
        // enough. A title that cannot be converted leaves the text empty.
        std::vector<char> buffer(size_t(CFStringGetLength(title)) + 1);
        if (CFStringGetCString(title, buffer.data(), CFIndex(buffer.size()),
                               kCFStringEncodingMacRoman))
            text = buffer.data();
    }
    Str255 pascal{};
    // The first byte of a Pascal string is its length, so 255 characters are the limit: a title of
    // 300 is cut to its first 255.
    pascal[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::copy_n(text.begin(), pascal[0], pascal + 1);
    SetWTitle(window, pascal);
    return noErr;
}

void DisposeWindowWithViews(WindowRef window) {
    // The views go first, since destruct handlers may still use the window and FreeView
    // disconnects signals from the content widget the window owns.
    EventTargetRecord::FreeWindowViews(window);
    DisposeWindow(window);
}

bool HIViewGetTextLayout(HIViewRef view, HIViewTextLayout* layout) {
    if (view == nullptr || layout == nullptr || view->widget == nullptr ||
        !GTK_IS_TEXT_VIEW(view->widget))
        return false;
    GtkTextView* text = GTK_TEXT_VIEW(view->widget);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(text);
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* chars = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    layout->text = chars;
    g_free(chars);
    // The walk counts moves to a following line, not lines, so it starts at 1: text wrapped into
    // three lines gives two moves and the answer 3, and empty text gives 1.
    int lines = 1;
    GtkTextIter at = start;
    while (gtk_text_view_forward_display_line(text, &at))
        ++lines;
    layout->lines = lines;
    GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(text));
    // The upper value is the height of everything that can be scrolled, the page size the part
    // visible at once.
    layout->contentHeight = v != nullptr ? int(gtk_adjustment_get_upper(v)) : 0;
    layout->pageHeight = v != nullptr ? int(gtk_adjustment_get_page_size(v)) : 0;
    layout->width = gtk_widget_get_allocated_width(view->widget);
    return true;
}

void HIViewScrollTo(HIViewRef scrollView, CGFloat y) {
    HIViewRef child = HIViewGetFirstSubview(scrollView);
    if (child == nullptr || child->widget == nullptr || !GTK_IS_SCROLLABLE(child->widget)) return;
    GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(child->widget));
    // GTK limits the value to the range that can be scrolled. A change emits value-changed, so
    // TextViewScrolled tells the view's handlers just as when the user drags the bar.
    if (v != nullptr) gtk_adjustment_set_value(v, y);
}
