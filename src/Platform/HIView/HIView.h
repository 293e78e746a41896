#pragma once
// HIToolbox views as far as the program uses them: object classes registered with an event
// handler, views in a tree under a window's content view, scroll views, view ids and frames.
//
// On the display, a window's content view is the window's widget container; a scroll view is a
// scrolled window with a vertical bar only; a view of a class registered on the plain view
// class is a read-only text widget (unless it draws itself: DrawnViews.h) that wraps its text
// at its width: the text it shows is the 'text' parameter (a string) of the event the view was
// made with. Such a view tells its
// handlers of its bounds changing ('cntl' 154) and of its being scrolled ('scrl' 10, with the
// new origin), and is destructed ('hiob' 3) when its window goes. Without a display, views are
// records in memory that keep their frames and send the same construction events.
//
// Frames and bounds are in points with the y axis pointing down, as views use them.

#include "Platform/CoreFoundation/CFString.h"
#include "Platform/HIView/CarbonEvents.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Quartz/HIViewDrawing.h"
#include "Platform/Windows/WindowGroups.h"
#include "Platform/Windows/Windows.h"

#include <string>

using HIObjectRef = HIViewRef;
using ControlRef = HIViewRef;
struct OpaqueHIObjectClassRef;
using HIObjectClassRef = OpaqueHIObjectClassRef*;
using OptionBits = UInt32;
using WindowAttributes = UInt32;

struct HIViewID {
    OSType signature;
    SInt32 id;
};

// Event classes, kinds, parameters and types of the views.
enum : UInt32 {
    kEventClassHIObject = 'hiob',
    kEventHIObjectConstruct = 1,
    kEventHIObjectInitialize = 2,
    kEventHIObjectDestruct = 3,
    kEventClassScrollable = 'scrl',
    kEventScrollableGetInfo = 1,
    kEventScrollableScrollTo = 10,
    kEventControlDraw = 4,
    kEventControlBoundsChanged = 154,
    kEventControlInitialize = 1000,
};
enum : OSType {
    kEventParamHIObjectInstance = 'hioi',
    kEventParamDirectObject = '----',
    kEventParamCGContextRef = 'cntx',
    kEventParamControlFeatures = 'cftr',
    kEventParamImageSize = 'imsz',
    kEventParamLineSize = 'lnsz',
    kEventParamViewSize = 'vwsz',
    kEventParamOrigin = 'orgn',
    typeHIObjectRef = 'hiob',
    typeControlRef = 'ctrl',
    typeVoidPtr = 'void',
    typeCFStringRef = 'cfst',
    typeHISize = 'hisz',
    typeHIPoint = 'hipt',
    typeCGContextRef = 'cntx',
};

enum : OptionBits {
    kHIScrollViewOptionsVertScroll = 1,
};
enum : UInt32 {
    kControlSupportsEmbedding = 2,
};
enum : WindowAttributes {
    kWindowCloseBoxAttribute = 1u << 0,
    // The window closes itself: a click in its close box disposes of it with its views.
    kWindowStandardHandlerAttribute = 1u << 25,
};
enum : OSStatus {
    hiObjectClassExistsErr = -22080,
    hiObjectClassNotFoundErr = -22081,
    errUnknownControl = -30584,
};

// The id of every window's content view.
inline constexpr HIViewID kHIViewWindowContentID = {'wind', 1};
// The class id of the plain view, the base of the program's own view classes.
inline constexpr char kHIViewClassID[] = "com.apple.hiview";

// Registers a class of views on a base class (only the plain view class is known). The handler
// gets the events of the list for every view of the class, with the view's instance data (what
// its construct handler put into the instance parameter) as its last argument.
OSStatus HIObjectRegisterSubclass(CFStringRef classID, CFStringRef baseClassID, OptionBits options,
                                  EventHandlerUPP handler, UInt32 numEvents,
                                  const EventTypeSpec* events, void* userData,
                                  HIObjectClassRef* outClassRef);
// A view of the class: the construct event, then the initialise event given (or an empty one)
// passed to the class's handler; errors of either end it and nothing stays.
OSStatus HIObjectCreate(CFStringRef classID, EventRef initEvent, HIObjectRef* outObject);
OSStatus HIScrollViewCreate(OptionBits options, HIViewRef* outView);

OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child);
OSStatus HIViewSetVisible(HIViewRef view, Boolean visible);
Boolean HIViewIsVisible(HIViewRef view);
// The frame is the view's place in its parent's bounds.
OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame);
OSStatus HIViewGetFrame(HIViewRef view, HIRect* frame);
// The bounds: the origin is the scroll position (0, 0 for a view that does not scroll), the
// size is the frame's.
OSStatus HIViewGetBounds(HIViewRef view, HIRect* bounds);
OSStatus HIViewSetBoundsOrigin(HIViewRef view, CGFloat x, CGFloat y);
OSStatus HIViewSetNeedsDisplay(HIViewRef view, Boolean needsDisplay);
OSStatus SetControlID(HIViewRef view, const HIViewID* id);
// Searches the view and the views under it; errUnknownControl when none has the id.
OSStatus HIViewFindByID(HIViewRef start, HIViewID id, HIViewRef* outView);
// The root view of the window's views (the content view is found under it by its id).
HIViewRef HIViewGetRoot(WindowRef window);
HIViewRef HIViewGetSuperview(HIViewRef view);
HIViewRef HIViewGetFirstSubview(HIViewRef view);

EventTargetRef GetControlEventTarget(HIViewRef view);

// A window of the class with the attributes and the content rectangle (global); the window
// has a root view with a content view. A window of the overlay class has no views: it is an
// overlay window (NewOverlayWindow). paramErr for an empty rectangle, errUnknownControl when
// the window cannot be made.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const Rect* contentBounds, WindowRef* outWindow);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);
// Disposes of the window with its views (each gets its destruct event).
void DisposeWindowWithViews(WindowRef window);

// What a text view shows on the display, for tests: its text (UTF-8), the display lines it is
// wrapped into, the height of the scroll view's content and of its page (points) and the
// widget's width; false without a display or for another view.
struct HIViewTextLayout {
    std::string text;
    int lines = 0;
    int contentHeight = 0;
    int pageHeight = 0;
    int width = 0;
};
bool HIViewGetTextLayout(HIViewRef view, HIViewTextLayout* layout);
// Scrolls a scroll view to the vertical position (points), as the user would with its bar.
void HIViewScrollTo(HIViewRef scrollView, CGFloat y);
