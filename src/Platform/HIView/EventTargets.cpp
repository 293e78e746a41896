// Event targets and the running of events through their handlers: views, windows and the
// application, and what the screen does to windows told to their targets.

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/EventTargetRecord.h"
#include "Platform/HIView/HIView.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

using EventTargetRecord::HandlerEntry;
using EventTargetRecord::Kind;

namespace {

// Handler references are numbers, never addresses: a reference kept past its target's life
// names nothing rather than freed memory.
std::map<EventHandlerRef, HIViewRef>& Installed() {
    static std::map<EventHandlerRef, HIViewRef> installed;
    return installed;
}

// One target per window, made by GetWindowEventTarget when first asked for and taken out by
// DisposingWindow.
std::map<WindowRef, HIViewRef>& WindowTargets() {
    static std::map<WindowRef, HIViewRef> targets;
    return targets;
}

std::map<const OpaqueControlRef*, HIViewRef>& ControlTargets() {
    static std::map<const OpaqueControlRef*, HIViewRef> targets;
    return targets;
}

// The targets of the layer's other objects (toolbars).
std::vector<HIViewRef>& ObjectTargets() {
    static std::vector<HIViewRef> targets;
    return targets;
}

// Holds plain pointers without owning the buttons; an entry goes with its window or with its
// control, whichever goes first.
std::map<WindowRef, OpaqueControlRef*>& DefaultButtons() {
    static std::map<WindowRef, OpaqueControlRef*> buttons;
    return buttons;
}

// The target goes once no event runs through it any more.
void Release(HIViewRef target) {
    // Must come before the clear, since it reads the references from the handlers.
    EventTargetRecord::ForgetHandlers(target);
    target->handlers.clear();
    target->window = nullptr;
    if (target->running > 0) {
        // A handler further up the stack still uses the target; the Dispatch that brings running
        // back to 0 deletes it.
        target->released = true;
    } else {
        delete target;
    }
}

bool Takes(const HandlerEntry& entry, EventRef event) {
    return std::any_of(entry.types.begin(), entry.types.end(), [&](const EventTypeSpec& t) {
        return t.eventClass == GetEventClass(event) && t.eventKind == GetEventKind(event);
    });
}

// The class's handler counts as the last entry: with two installed handlers and a class the length
// is 3, and index 2 is the class's.
size_t ChainLength(HIViewRef target) {
    return target->handlers.size() + (target->viewClass != nullptr ? 1 : 0);
}

// What happens when the chain ends without a taker. Windows pass the event to the application, the
// application and plain controls give up, and views try their own behaviour first.
OSStatus Unhandled(HIViewRef target, EventRef event) {
    switch (target->kind) {
    case Kind::Window:
        // A released target has lost its window, so its event is not carried on to the
        // application.
        if (target->released) return eventNotHandledErr;
        return EventTargetRecord::Dispatch(GetApplicationEventTarget(), event, 0);
    case Kind::Application:
    case Kind::Control:
        return eventNotHandledErr;
    // Answering noErr tells the sender that the event was taken. The widget's other events go on
    // to ViewBehaviour like those of any view.
    case Kind::Widget:
        // The widget tracked the click or the held arrow itself.
        if (GetEventClass(event) == kEventClassControl &&
            (GetEventKind(event) == kEventControlClick ||
             GetEventKind(event) == kEventControlTrack))
            return noErr;
        break;
    default:
        break;
    }
    const OSStatus status = EventTargetRecord::ViewBehaviour(target, event);
    // Only commands climb further; any other event ends with the view's own answer.
    if (status != eventNotHandledErr || GetEventClass(event) != kEventClassCommand) return status;
    // A command goes on from a view to the views it sits in, then to its window.
    if (target->parent != nullptr) return EventTargetRecord::Dispatch(target->parent, event, 0);
    // Only the root view steps over to the window. The target is null when the window has no port,
    // and the command then stays unhandled.
    if (target->kind == Kind::Root && target->window != nullptr)
        if (EventTargetRef window = GetWindowEventTarget(target->window))
            return EventTargetRecord::Dispatch(window, event, 0);
    return status;
}

void DisposingWindow(WindowRef window) {
    // The views go first, while the window's target still exists.
    EventTargetRecord::FreeWindowViews(window);
    DefaultButtons().erase(window);
    const auto found = WindowTargets().find(window);
    if (found == WindowTargets().end()) return;
    HIViewRef target = found->second;
    // Taken out of the map before Release, so that no lookup can find a target that is going.
    WindowTargets().erase(found);
    Release(target);
}

// The wheel's kind belongs to kEventClassMouse and the others to kEventClassWindow; WindowChanged
// picks the matching class, as the kind numbers alone are not unique.
UInt32 KindOf(WindowChangeKind change) {
    switch (change) {
    case WindowChangeKind::boundsChanged:
        return kEventWindowBoundsChanged;
    case WindowChangeKind::resizeStarted:
        return kEventWindowResizeStarted;
    case WindowChangeKind::resizeCompleted:
        return kEventWindowResizeCompleted;
    case WindowChangeKind::zoomed:
        return kEventWindowZoom;
    case WindowChangeKind::wheel:
        return kEventMouseWheelMoved;
    }
    return 0;
}

void WindowChanged(WindowRef window, const WindowChange& change) {
    const auto found = WindowTargets().find(window);
    // A window nobody asked a target for has no handlers, so no event is made for it.
    if (found == WindowTargets().end()) return;
    const bool wheel = change.kind == WindowChangeKind::wheel;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, wheel ? kEventClassMouse : kEventClassWindow, KindOf(change.kind),
                    GetCurrentEventTime(), kEventAttributeNone, &event) != noErr)
        return;
    if (wheel) {
        // Copied into variables of the exact parameter types, because the event stores sizeof
        // bytes: 2 for the axis and 4 for the delta.
        const EventMouseWheelAxis axis = EventMouseWheelAxis(change.axis);
        const SInt32 delta = change.delta;
        SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
        SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof delta, &delta);
        SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof change.where,
                          &change.where);
    } else {
        SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    }
    SendEventToEventTarget(event, found->second);
    ReleaseEvent(event);
}

} // namespace

namespace EventTargetRecord {

OSStatus Dispatch(HIViewRef target, EventRef event, size_t start) {
    // Counts nested runs as well, such as a handler calling CallNextEventHandler, so that Release
    // cannot delete the target under any of them.
    ++target->running;
    OSStatus status = eventNotHandledErr;
    bool handled = false;
    for (size_t i = start; i < ChainLength(target); ++i) {
        const bool ofClass = i == target->handlers.size();
        // The handler may install or remove handlers, which can move the vector's entries, so
        // entry is not read after the call.
        const HandlerEntry& entry = ofClass ? target->viewClass->handler : target->handlers[i];
        if (!Takes(entry, event)) continue;
        // Tells CallNextEventHandler where to go on: from entry 0 of a chain of three it resumes
        // at entry 1.
        OpaqueEventHandlerCallRef call{target, i + 1};
        // The class's handler is shared by all its views, so it gets the view's instance when
        // there is one, and its registered data otherwise.
        void* data = ofClass && target->instance != nullptr ? target->instance : entry.userData;
        status = entry.proc(&call, event, data);
        // eventNotHandledErr normally moves on to the next entry. After passedOn the rest has
        // already run and would run twice; after a release the handlers are gone.
        if (status != eventNotHandledErr || call.passedOn || target->released) {
            handled = true;
            break;
        }
    }
    // Also reached when start is already the chain's length, which is how the last handler's
    // CallNextEventHandler gets to the base behaviour.
    if (!handled) status = Unhandled(target, event);
    // Only the outermost run sees 0 here, and the target may be gone afterwards, so callers must
    // not rely on it.
    if (--target->running == 0 && target->released) delete target;
    return status;
}

// Leaves the target's own list alone; the references merely stop naming anything for
// RemoveEventHandler.
void ForgetHandlers(HIViewRef target) {
    for (const HandlerEntry& entry : target->handlers)
        Installed().erase(entry.ref);
}

bool IsLiveTarget(HIViewRef target) {
    if (target == nullptr) return false;
    // The comparisons here never read through the pointer, so it may belong to a target already
    // deleted, as with a posted event that waited.
    if (target == GetApplicationEventTarget()) return true;
    for (const auto& entry : WindowTargets())
        if (entry.second == target) return true;
    for (const auto& entry : ControlTargets())
        if (entry.second == target) return true;
    if (std::find(ObjectTargets().begin(), ObjectTargets().end(), target) != ObjectTargets().end())
        return true;
    return IsLiveView(target);
}

void WatchWindows() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    // Set before any window gets a target or a default button, so that no entry outlives its
    // window.
    WindowsSetDisposeHook(DisposingWindow);
    WindowsSetChangeHook(WindowChanged);
}

} // namespace EventTargetRecord

// callRef is a local of the running Dispatch, so it is valid only until the handler returns and
// must not be kept.
OSStatus CallNextEventHandler(EventHandlerCallRef callRef, EventRef event) {
    if (callRef == nullptr || event == nullptr) return paramErr;
    callRef->passedOn = true;
    return EventTargetRecord::Dispatch(callRef->view, event, callRef->next);
}

EventTargetRef GetApplicationEventTarget() {
    // Static rather than allocated: it never passes through Release, so released stays false and
    // Dispatch never deletes it.
    static OpaqueHIViewRef application = [] {
        OpaqueHIViewRef target;
        target.kind = Kind::Application;
        return target;
    }();
    return &application;
}

EventTargetRef GetWindowEventTarget(WindowRef window) {
    // Checked before the map is touched, since the lookup below would add an entry for the unknown
    // window.
    if (GetWindowPort(window) == nullptr) return nullptr;
    EventTargetRecord::WatchWindows();
    HIViewRef& target = WindowTargets()[window];
    if (target == nullptr) {
        target = new OpaqueHIViewRef;
        target->kind = Kind::Window;
        target->window = window;
    }
    return target;
}

EventTargetRef GetControlEventTarget(OpaqueControlRef* control) {
    if (control == nullptr) return nullptr;
    // Indexing adds a null slot for a new control, and the reference lets the target be stored
    // straight into it.
    HIViewRef& target = ControlTargets()[control];
    if (target == nullptr) {
        target = new OpaqueHIViewRef;
        target->kind = Kind::Control;
    }
    return target;
}

void EventTargetsControlGone(OpaqueControlRef* control) {
    // Done before the early return, because a control can be a default button without ever having
    // had a target.
    std::erase_if(DefaultButtons(),
                  [control](const auto& entry) { return entry.second == control; });
    const auto found = ControlTargets().find(control);
    if (found == ControlTargets().end()) return;
    HIViewRef target = found->second;
    ControlTargets().erase(found);
    Release(target);
}

// Belongs to the caller's object, which must hand it to EventTargetsObjectGone when it goes. The
// list is what makes IsLiveTarget accept it.
EventTargetRef NewObjectEventTarget() {
    auto* target = new OpaqueHIViewRef;
    target->kind = Kind::Control;
    ObjectTargets().push_back(target);
    return target;
}

void EventTargetsObjectGone(EventTargetRef target) {
    const auto found = std::find(ObjectTargets().begin(), ObjectTargets().end(), target);
    // An unknown target, or one already handed back, is left alone; this keeps Release from
    // running twice on it.
    if (found == ObjectTargets().end()) return;
    ObjectTargets().erase(found);
    Release(target);
}

OSStatus SetWindowDefaultButton(WindowRef window, OpaqueControlRef* control) {
    if (GetWindowPort(window) == nullptr) return paramErr;
    EventTargetRecord::WatchWindows();
    // A null control takes the window's default button away.
    if (control == nullptr) {
        DefaultButtons().erase(window);
    } else {
        DefaultButtons()[window] = control;
    }
    return noErr;
}

OSStatus GetWindowDefaultButton(WindowRef window, OpaqueControlRef** outControl) {
    if (outControl == nullptr || GetWindowPort(window) == nullptr) return paramErr;
    // find rather than indexing, so that asking adds no entry; a window without a default button
    // answers noErr and null.
    const auto found = DefaultButtons().find(window);
    *outControl = found != DefaultButtons().end() ? found->second : nullptr;
    return noErr;
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef) {
    if (target == nullptr || handler == nullptr || (numTypes > 0 && list == nullptr))
        return paramErr;
    // Counting from 1 and never reusing a number means a null reference names no handler, and an
    // old one cannot remove a newer handler.
    static uintptr_t lastNumber = 0;
    auto* ref = reinterpret_cast<EventHandlerRef>(++lastNumber);
    // Put in front so that the newest handler runs first. With numTypes 0 the type list is empty
    // and the handler matches no event.
    target->handlers.insert(
        target->handlers.begin(),
        HandlerEntry{handler, std::vector<EventTypeSpec>(list, list + numTypes), userData, ref});
    Installed()[ref] = target;
    if (outRef != nullptr) *outRef = ref;
    return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handler) {
    const auto found = Installed().find(handler);
    if (handler == nullptr || found == Installed().end()) return paramErr;
    // The target can be read here because Release forgets its references before it goes, so an
    // entry still found names one that exists.
    std::vector<HandlerEntry>& handlers = found->second->handlers;
    std::erase_if(handlers, [handler](const HandlerEntry& e) { return e.ref == handler; });
    Installed().erase(found);
    return noErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target) {
    if (event == nullptr || target == nullptr) return paramErr;
    return EventTargetRecord::Dispatch(target, event, 0);
}
