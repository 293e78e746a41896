#pragma once
// The record of an event target (a view, a window or the application) and the running of an
// event through its handlers. Nothing outside src/Platform/HIView includes this.

#include "Platform/HIView/HIView.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace EventTargetRecord {

struct HandlerEntry {
    EventHandlerUPP proc;
    std::vector<EventTypeSpec> types;
    void* userData;
    // What InstallEventHandler answered for it; null for a class's handler.
    EventHandlerRef ref = nullptr;
};

struct ClassRecord {
    std::string id;
    HandlerEntry handler;
};

// Widget: a control of an interface file's window, bound to the file's widget.
enum class Kind { Root, Content, Scroll, Custom, Window, Application, Control, Widget };

} // namespace EventTargetRecord

struct NibControl;

struct OpaqueHIViewRef {
    EventTargetRecord::Kind kind = EventTargetRecord::Kind::Custom;
    EventTargetRecord::ClassRecord* viewClass = nullptr;
    // What the class's construct handler put into the instance parameter.
    void* instance = nullptr;
    HIViewID id{0, 0};
    bool visible = false;
    HIRect frame{};
    HIPoint origin{0, 0};
    HIViewRef parent = nullptr;
    std::vector<HIViewRef> children;
    // Newest first.
    std::vector<EventTargetRecord::HandlerEntry> handlers;
    WindowRef window = nullptr;
    // The text the plain view's initialisation took, retained.
    CFStringRef text = nullptr;
    // On the display: the content view's container, the scrolled window, the text widget.
    GtkWidget* widget = nullptr;
    // The idle source that tells of a new size of the content view, 0 when none is pending.
    guint boundsSource = 0;
    // How many events are running through a window's target, and whether its window went
    // meanwhile (the target then goes when the last of them is done).
    int running = 0;
    bool released = false;
    // The Control Manager's state of the view: its value within its bounds, whether it is
    // enabled, its command id and the part that has the keyboard focus (0: none).
    SInt32 value = 0;
    SInt32 minimum = 0;
    SInt32 maximum = 0;
    bool enabled = true;
    UInt32 command = 0;
    SInt16 focusPart = 0;
    // A control of an interface file's window: its kind and widgets (NibControlRecord.h).
    NibControl* nib = nullptr;
};

struct OpaqueEventHandlerCallRef {
    HIViewRef view;
    // The entry of the chain to run next: the target's handlers, then its class's.
    size_t next;
    // Whether the handler ran the rest of the chain itself (what it answers is then final).
    bool passedOn = false;
};

namespace EventTargetRecord {

// Runs the target's handlers from the entry start on (then its class's, then what the target
// does by itself); an event that no handler of a window takes goes on to the application.
OSStatus Dispatch(HIViewRef target, EventRef event, size_t start);
// What a view does with an event no handler took (HIView.cpp).
OSStatus ViewBehaviour(HIViewRef view, EventRef event);
// Sends the view an event of the class and kind with the view as direct object (typeControlRef)
// and, when not 0, the part (kEventParamControlPart); the handlers' answer.
OSStatus SendControlEvent(HIViewRef view, UInt32 eventClass, UInt32 kind, SInt16 part = 0);
// The target's handlers can no longer be removed by their references (the target goes).
void ForgetHandlers(HIViewRef target);
// The views of a window that goes (HIView.cpp).
void FreeWindowViews(WindowRef window);
// Whether the target still exists: the application's, a window's or a control's target, or a
// view in a window's tree (IsLiveView, HIView.cpp).
bool IsLiveTarget(HIViewRef target);
bool IsLiveView(HIViewRef view);
// Follows the windows from now on: their targets and views go with them, and what the screen
// does to them reaches their targets' handlers. Once; later calls do nothing.
void WatchWindows();

} // namespace EventTargetRecord
