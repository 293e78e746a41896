#pragma once
// Event targets as far as code beside the Control Manager uses them (its ControlRef is not the
// views' one, so it cannot include the views' header): the application's and each window's
// target, installing and removing handlers, and sending events. A target is a view record;
// the views' header has the rest of them.

#include "Platform/HIView/CarbonEvents.h"
#include "Platform/Windows/Windows.h"

struct OpaqueHIViewRef;
using HIViewRef = OpaqueHIViewRef*;
using EventTargetRef = HIViewRef;
using EventHandlerRef = struct OpaqueEventHandlerRef*;
struct OpaqueControlRef;

// The application's target, where the events that no window handles end.
EventTargetRef GetApplicationEventTarget();
// The window's target, made when first asked for and gone with the window (null for a window
// that is not live). An event its handlers do not handle goes on to the application's target.
// On the display the target hears, with the window as direct object (typeWindowRef), of its
// bounds changing (kEventWindowBoundsChanged, once the window record has them), of a size
// change the program did not ask for starting (kEventWindowResizeStarted, the record still at
// the old size) and ending (kEventWindowResizeCompleted, once the size stayed the same for the
// double-click time or the mouse button is up), of being maximized or unmaximized
// (kEventWindowZoom, before the bounds change), and of the mouse wheel over the content
// (kEventMouseWheelMoved: whole steps, smooth deltas summed until they make one; the axis, the
// delta, positive up or left, as typeSInt32, and the global location as typeQDPoint). Nothing
// sends contextual-menu or service events.
EventTargetRef GetWindowEventTarget(WindowRef window);
// The target of a Control Manager control, made when first asked for and gone with the control
// (EventTargetsControlGone); an event its handlers do not handle is not handled. Null for none.
EventTargetRef GetControlEventTarget(OpaqueControlRef* control);
// The control is going: its target and its place as a default button go with it.
void EventTargetsControlGone(OpaqueControlRef* control);
// A target of its own for an object of the layer that is no view, window or control (a
// toolbar): an event its handlers do not handle is not handled. It goes with
// EventTargetsObjectGone.
EventTargetRef NewObjectEventTarget();
void EventTargetsObjectGone(EventTargetRef target);
// A window's default button (a Control Manager control; null: none), kept until the window or
// the control goes. paramErr for a window that is not live.
OSStatus SetWindowDefaultButton(WindowRef window, OpaqueControlRef* control);
OSStatus GetWindowDefaultButton(WindowRef window, OpaqueControlRef** outControl);
// Installs the handler on the target for the events of the list, in front of those already
// there. The reference answered removes it.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
// paramErr for a reference that names no installed handler (also once its target has gone).
OSStatus RemoveEventHandler(EventHandlerRef handler);
// Passes the event to the target's handlers (the newest first, then a view's class handler,
// then the view's base behaviour; a window's target then passes it on to the application's);
// eventNotHandledErr when none handles it.
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);
