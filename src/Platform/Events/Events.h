#pragma once
// The Event Manager: one queue of event records for the program's own windows. Mouse and key
// events come from GDK (or are posted by tests without a display); activate and update events
// are made when asked for, from the window layer's order and invalidated regions; suspend and
// resume come from the application gaining and losing the focus; a null event answers when
// nothing came within the sleep time.
//
// Every call that waits runs the same pump (EventsPump), which iterates the GLib main context,
// so other windows keep drawing and GLib timers keep running while the program waits.

#include "Platform/Core/MacEvents.h"
#include "Platform/QuickDraw/QDRegions.h"

using EventMask = UInt16;

enum : EventMask {
    mDownMask = 1 << mouseDown,
    mUpMask = 1 << mouseUp,
    keyDownMask = 1 << keyDown,
    keyUpMask = 1 << keyUp,
    autoKeyMask = 1 << autoKey,
    updateMask = 1 << updateEvt,
    diskMask = 1 << diskEvt,
    activMask = 1 << activateEvt,
    highLevelEventMask = 0x0400,
    osMask = 0x8000,
    everyEvent = 0xFFFF,
};

// Modifier bits. Ctrl is the Command key, Alt is Option, Super is Control. btnState is set
// while the mouse button is down; activeFlag marks an activate (set) or deactivate (clear).
enum : EventModifiers {
    activeFlag = 0x0001,
    btnState = 0x0080,
    cmdKey = 0x0100,
    shiftKey = 0x0200,
    alphaLock = 0x0400,
    optionKey = 0x0800,
    controlKey = 0x1000,
};

// A key event's message: the character code (Mac Roman) in the low byte, the virtual key code
// in the next.
enum : UInt32 {
    charCodeMask = 0x000000FF,
    keyCodeMask = 0x0000FF00,
};

// An operating-system event's message: its kind in the high byte of the low 32 bits; for
// suspend and resume, bit 0 set on resume.
enum : UInt32 {
    osEvtMessageMask = 0xFF000000,
    mouseMovedMessage = 0xFA,
    suspendResumeMessage = 0x01,
    resumeFlag = 1,
};

// The next event of the mask (removed from the queue; an activate event is taken, an update
// event stays until its window's update region is emptied). Waits up to sleep ticks; when
// mouseRgn is not null and not empty and the mouse is outside it (global coordinates), answers
// an operating-system event with mouseMovedMessage. Without an event: false and a null event
// carrying the time, the mouse and the modifiers.
Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep, RgnHandle mouseRgn);
// WaitNextEvent without waiting.
Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent);
// As GetNextEvent, but leaves the event where it is.
Boolean EventAvail(EventMask eventMask, EventRecord* theEvent);
// Removes the queued events of whichMask up to the first one of stopMask.
void FlushEvents(EventMask whichMask, EventMask stopMask);

// Whether the button is down and no mouse-up (or new mouse-down) waits in the queue.
Boolean StillDown();
// As StillDown; when it answers false because of a queued mouse-up, that event is removed.
Boolean WaitMouseUp();
// The button's state now.
Boolean Button();
// Waits while the button is down until the mouse has moved more than the drag distance from
// initialGlobalMouse: true then, false when the button went up first.
Boolean WaitMouseMoved(Point initialGlobalMouse);
// The mouse in the current port's local coordinates (global without a port).
void GetMouse(Point* mouseLoc);
// The mouse in global coordinates.
void GetGlobalMouse(Point* globalMouse);
// The modifier bits now.
EventModifiers GetCurrentKeyModifiers();

// Ticks (1/60 s) since the layer started.
UInt32 TickCount();
// The longest time between two clicks of a double click, and the caret's blink time, in ticks.
UInt32 GetDblTime();
UInt32 GetCaretTime();
// Rings the display's bell (nothing without a display).
void SysBeep(SInt16 duration);
// How many times SysBeep was called in the process, for tests of the beeps the program gives.
UInt32 SysBeepCount();
// Waits numTicks ticks while pumping; *finalTicks (when not null) is the tick count after.
void Delay(UInt32 numTicks, UInt32* finalTicks);

// Puts an event of the kind with the message at the end of the queue, at the mouse and
// modifiers of now. Returns noErr, or queueFull (-1) when the queue holds its most.
OSErr PostEvent(EventKind eventNum, EventMessage eventMsg);

// Waits up to maxTicks for the GLib main context to dispatch something (an event arriving, a
// timer), without flushing windows; tracking loops call it between readings of the mouse.
void EventsWaitForActivity(UInt32 maxTicks);

// Windows whose widgets take their own clicks and keys (windows built from interface files)
// take them only while the gate answers true: while it answers false (a modal dialog of the
// program's is up, or its desktop is suspended) presses of the mouse and of keys there are
// dropped; releases still reach the widgets, so none stays held. Null: they always take them.
void EventsSetWidgetWindowGate(bool (*gate)());
// What the gate answers now.
bool EventsWidgetWindowsTakeInput();

// Runs one round of the pump: dispatches what the GLib main context has ready without
// waiting. Every blocking loop calls it (or WaitNextEvent) each time round.
void EventsPump();
