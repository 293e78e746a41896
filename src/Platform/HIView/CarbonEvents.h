#pragma once
// The Carbon Event Manager as far as views use it: events of a class and kind carrying typed
// parameters, handlers installed on a view for a list of event types, and the call of the next
// handler (the view class's base behaviour) from inside a handler.

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/CoreFoundation/CFBase.h"
#include "Platform/Menus/MenuRecord.h"

struct OpaqueEventRef;
using EventRef = OpaqueEventRef*;
struct OpaqueEventHandlerCallRef;
using EventHandlerCallRef = OpaqueEventHandlerCallRef*;
using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef, EventRef, void*);
using EventHandlerUPP = EventHandlerProcPtr;
inline EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc) {
    return proc;
}
inline void DisposeEventHandlerUPP(EventHandlerUPP) {}
using EventParamName = OSType;
using EventParamType = OSType;
using EventTime = double;

struct EventTypeSpec {
    UInt32 eventClass;
    UInt32 eventKind;
};

enum : OSStatus {
    eventNotHandledErr = -9874,
    eventParameterNotFoundErr = -9870,
    eventInternalErr = -9868,
};

enum : UInt32 {
    kEventAttributeNone = 0,
    kEventAttributeUserEvent = 1,
};

// Event classes and kinds of windows, controls, the mouse and services.
enum : UInt32 {
    kEventClassWindow = 'wind',
    // A window of the framework comes to the front; a handler that takes it activates the
    // window itself.
    kEventWindowActivated = 5,
    kEventWindowBoundsChanged = 27,
    kEventWindowResizeStarted = 28,
    kEventWindowResizeCompleted = 29,
    // A window's close box was clicked.
    kEventWindowClose = 72,
    kEventWindowZoom = 75,
    kEventWindowContextualMenuSelect = 78,
    kEventClassMouse = 'mous',
    kEventMouseDown = 1,
    kEventMouseUp = 2,
    kEventMouseMoved = 5,
    kEventMouseDragged = 6,
    kEventMouseWheelMoved = 10,
    kEventClassControl = 'cntl',
    kEventControlHit = 1,
    // Sent to a control of an interface-file window once its widget took a click (its value
    // already changed), before the hit.
    kEventControlClick = 13,
    // Sent to a little-arrows control each time an arrow repeats while held (the part pressed).
    kEventControlTrack = 51,
    kEventClassCommand = 'cmds',
    kEventCommandProcess = 1,
    kEventClassService = 'serv',
    kEventServicePaste = 2,
    kEventServiceGetTypes = 3,
};

// Parameters and their types (with the Apple Event Manager's: typeQDPoint, typeSInt16,
// typeSInt32, typeUInt32). A window event's direct object is its window.
enum : OSType {
    kEventParamMouseLocation = 'mloc',
    kEventParamMouseWheelAxis = 'mwax',
    kEventParamMouseWheelDelta = 'mwdl',
    kEventParamScrapRef = 'scrp',
    kEventParamServicePasteTypes = 'svpt',
    typeWindowRef = 'wind',
    typeMouseWheelAxis = 'mwax',
    typeScrapRef = 'scrp',
    typeCFMutableArrayRef = 'cfma',
    // A command event's direct object (an HICommand).
    typeHICommand = 'hcmd',
    kEventParamControlPart = 'cprt',
    typeControlPartCode = 'cprt',
    // Where a posted event goes (typeEventTargetRef); without it, to the application's target.
    kEventParamPostTarget = 'ptrg',
    typeEventTargetRef = 'etrg',
};

// The parts of little arrows.
enum : SInt16 {
    kControlUpButtonPart = 20,
    kControlDownButtonPart = 21,
};

// A command's source.
enum : UInt32 {
    kHICommandFromMenu = 1,
    kHICommandFromControl = 2,
    kHICommandFromWindow = 4,
};

// A command event's direct object. A command of a popup's menu names the menu and the item;
// one of a button carries the button's command id.
struct HICommand {
    UInt32 attributes;
    UInt32 commandID;
    struct {
        MenuRef menuRef;
        MenuItemIndex menuItemIndex;
    } menu;
};

// The wheel's axis (typeMouseWheelAxis, 16 bits).
using EventMouseWheelAxis = UInt16;
enum : EventMouseWheelAxis {
    kEventMouseWheelAxisX = 0,
    kEventMouseWheelAxisY = 1,
};

// Seconds since the process started.
EventTime GetCurrentEventTime();

// A new event with no parameters; paramErr without an out argument.
OSStatus CreateEvent(CFAllocatorRef allocator, UInt32 eventClass, UInt32 eventKind, EventTime when,
                     UInt32 attributes, EventRef* outEvent);
// Events are counted: the last release frees one.
EventRef RetainEvent(EventRef event);
void ReleaseEvent(EventRef event);
UInt32 GetEventClass(EventRef event);
UInt32 GetEventKind(EventRef event);

// Stores a copy of size bytes under the name, replacing what was there.
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size,
                           const void* data);
// Copies the parameter into data when it is of the desired type and fits in bufferSize;
// eventParameterNotFoundErr when the event has no such parameter or it is of another type,
// paramErr when it does not fit. actualType and actualSize may be null.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType* actualType, UInt32 bufferSize, UInt32* actualSize,
                           void* data);

// Inside a handler: runs the handlers after it for the event (at the end, the base behaviour
// of the view's class); eventNotHandledErr when nothing after it handles the event.
OSStatus CallNextEventHandler(EventHandlerCallRef callRef, EventRef event);
