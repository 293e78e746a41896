#pragma once
// The Window Manager: our window record over a GTK window, or in memory without a display.
// A window's content is a QuickDraw port of the content size; its pixels are what the window
// shows. Rectangles of a window are in its port's local coordinates (the content's top left is
// (0, 0)); points given to FindWindow and DragWindow and the bounds given at creation are
// global (screen) coordinates.
//
// Windows are kept front to back. The front visible window is the active one: bringing
// another to the front queues a deactivate event for the old one and an activate event for the
// new. A window whose update region is not empty gets update events until BeginUpdate and
// EndUpdate have emptied it.
//
// On the display the layer presents the Notification Manager's requests: while one is pending
// every window is marked urgent (the desktop shows it so); a request's sound (the alert sound
// for (Handle)-1) plays once when it is installed, and its response runs after.

#include "Platform/Core/MacEvents.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDScreens.h"

#include <cstdint>

struct OpaqueWindowPtr;
using WindowRef = OpaqueWindowPtr*;
using WindowPtr = WindowRef;
// A window's reference value: as wide as a pointer, so an object's address fits whole.
using SRefCon = intptr_t;
using WindowPartCode = SInt16;

// Where a point falls (FindWindow).
enum : WindowPartCode {
    inNoWindow = 0,
    inDesk = 0,
    inMenuBar = 1,
    inSysWindow = 2,
    inContent = 3,
    inDrag = 4,
    inGrow = 5,
    inGoAway = 6,
    inZoomIn = 7,
    inZoomOut = 8,
};

// Window kinds (procID) of NewCWindow.
enum : SInt16 {
    documentProc = 0,
    dBoxProc = 1,
    plainDBox = 2,
    altDBoxProc = 3,
    noGrowDocProc = 4,
    movableDBoxProc = 5,
    zoomDocProc = 8,
    zoomNoGrow = 12,
};

// The behind argument of NewCWindow that puts the new window in front of all others; null puts
// it behind all others.
inline WindowRef const kWindowInFront = reinterpret_cast<WindowRef>(intptr_t(-1));

// A new window whose content has the bounds (global coordinates), with the title (a length-byte
// string, null for none), shown or hidden, of the kind, placed behind the window given, with a
// close box or not and the reference value. The storage argument is not used (the layer keeps
// its own record). Null when the bounds are empty or the window cannot be made.
WindowRef NewCWindow(void* storage, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                     SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon);
// Disposes of the window and its port (the current port then is none when it was the window's).
// The next visible window becomes active.
void DisposeWindow(WindowRef window);

void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
Boolean IsWindowVisible(WindowRef window);
// Brings the window to the front and makes it active.
void SelectWindow(WindowRef window);
// Moves the content's top left to (h, v) global; brings it to the front when front is true.
void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front);
// While the button stays down, moves the window with the mouse, kept so that the mouse stays
// inside boundsRect (global; null: anywhere). Brings the window to the front first.
void DragWindow(WindowRef window, Point startPt, const Rect* boundsRect);
// Gives the content the width and height (the port's pixels are kept where they overlap; new
// ones are white). With fUpdate the new parts join the update region. On the screen a window
// that starts inside the work area of its monitor is kept to it: a size reaching past it is cut.
void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate);
// While the button stays down, follows the mouse from startPt (global) with the size the
// content would take, kept within sizeRect (left and top: the least width and height; right
// and bottom: the most; null: any size from 1 to 4096). Answers the size reached (height in
// the high word, width in the low), or 0 when it is the size the content has; the caller
// sizes the window.
SInt32 GrowWindow(WindowRef window, Point startPt, const Rect* sizeRect);
// Answers whether a click that went down in the close box at thePt (global) ends there: while
// the button stays down, follows the mouse, true when it comes up inside the box. A window on
// the screen has its close box in the window manager's frame, whose click reaches the program
// once the button is up: true at once, as for any click whose button is already up.
Boolean TrackGoAway(WindowRef window, Point thePt);
// The window manager asks to close the window (its close button): a visible window with a
// close box gets a mouse-down in the queue, just outside its content, for which FindWindow
// answers inGoAway and the window until TrackGoAway has answered it. Any other window ignores
// the request. True when the click was queued.
Boolean WindowsRequestClose(WindowRef window);
// A window that closes itself (one made with the standard window handler): the handler runs
// when a click in its close box is answered; null makes it the owner's to close again.
void SetWindowCloseHandler(WindowRef window, void (*handler)(WindowRef window));
// Runs the window's close handler; false when it has none.
Boolean WindowsRunCloseHandler(WindowRef window);
// The sizes the user may give the window through its frame on the screen (as GrowWindow's
// sizeRect; null: any).
void SetWindowResizeLimits(WindowRef window, const Rect* sizeRect);
// The steps by which the user sizes the window through its frame on the screen: above its
// minimum size, only whole steps of width and height (0 or less: any size in that direction).
void SetWindowResizeIncrements(WindowRef window, SInt16 horizontal, SInt16 vertical);
// A floating window stays in front of every window that does not float: selecting or making
// one of those puts it behind the floating ones, and on the screen a floating window is a
// utility window transient for the front visible window that does not float (outside a modal
// loop's), set again as that one changes: it stays above the program's windows, not above
// other programs' windows. Floating windows take no part in the activation of
// the Window Manager (the front non-floating window is the active one).
void SetWindowFloating(WindowRef window, Boolean floating);
Boolean IsWindowFloating(WindowRef window);
// The front visible window that does not float, or null.
WindowRef FrontNonFloatingWindow();

void SetWTitle(WindowRef window, ConstStr255Param title);
void GetWTitle(WindowRef window, Str255 title);
void SetWRefCon(WindowRef window, SRefCon data);
SRefCon GetWRefCon(WindowRef window);
SInt16 GetWindowProcID(WindowRef window);
Boolean GetWindowGoAwayFlag(WindowRef window);

// Adds to or removes from the update region (local coordinates).
void InvalWindowRect(WindowRef window, const Rect* bounds);
void InvalWindowRgn(WindowRef window, RgnHandle region);
void ValidWindowRect(WindowRef window, const Rect* bounds);
void ValidWindowRgn(WindowRef window, RgnHandle region);
// A copy of the update region into region (local coordinates).
void GetWindowUpdateRegion(WindowRef window, RgnHandle region);
// Between BeginUpdate and EndUpdate the window's port is visible only in the update region
// (drawing elsewhere is left out); BeginUpdate empties the update region, EndUpdate restores
// the visible region and shows what was drawn.
void BeginUpdate(WindowRef window);
void EndUpdate(WindowRef window);

// The front visible window, or null.
WindowRef FrontWindow();
// The window behind this one (visible or not), or null; GetWindowList is the front one.
WindowRef GetWindowList();
WindowRef GetNextWindow(WindowRef window);
// Which window and which part of it the point (global) falls in: the frontmost visible window
// containing it; *window is null outside every window.
WindowPartCode FindWindow(Point thePoint, WindowRef* window);

CGrafPtr GetWindowPort(WindowRef window);
// The window whose port this is, or null.
WindowRef GetWindowFromPort(CGrafPtr port);
// Makes the window's port current.
void SetPortWindowPort(WindowRef window);
// The content rectangle in local coordinates ((0, 0) at the top left).
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds);
// The content rectangle in global coordinates.
Rect* GetWindowContentBounds(WindowRef window, Rect* bounds);
// Whether the window is active (drawn with its highlight).
Boolean IsWindowHilited(WindowRef window);
// The window an update or activate event's message names, or null when that window is gone.
WindowRef GetWindowFromEventMessage(EventMessage message);

// Told each time the screen list has been read again because the display changed (a monitor
// came or went, or changed its place, size or scale), once the list is new.
using DisplayChangedHook = void (*)();
// Installs the hook; null removes it.
void WindowsSetDisplayChangedHook(DisplayChangedHook hook);
// Replaces the screen list as a change of the display does, telling the hook; for tests
// without a display. A list QDSetScreens refuses changes nothing and tells nobody.
void WindowsChangeScreens(const QDScreenFacts* screens, SInt16 count);

// Told of each window about to be disposed of, while it is still whole, for the layers above
// that keep something of their own for windows. Installs the hook; null removes it.
using WindowDisposeHook = void (*)(WindowRef window);
void WindowsSetDisposeHook(WindowDisposeHook hook);

// What the screen did to a window of ours, for the layers above that tell handlers of it.
enum class WindowChangeKind {
    // The content's place or size changed; the record has the new bounds.
    boundsChanged,
    // A size change the program did not ask for began; the record still has the old size.
    resizeStarted,
    // The size stayed the same for the double-click time, or the mouse button is up; after
    // the bounds change of the last size.
    resizeCompleted,
    // The window was maximized or unmaximized, before its bounds change.
    zoomed,
    // The mouse wheel turned over the content by whole steps.
    wheel,
};
struct WindowChange {
    WindowChangeKind kind;
    // The wheel's axis (0: horizontal, 1: vertical), its steps (positive up or left) and the
    // mouse (global).
    SInt16 axis = 0;
    SInt32 delta = 0;
    Point where{0, 0};
};
// Installs the hook; null removes it. Without a display nothing is told.
using WindowChangeHook = void (*)(WindowRef window, const WindowChange& change);
void WindowsSetChangeHook(WindowChangeHook hook);

// Every window disposed of, the event layer's window source installed afresh; for tests.
void WindowsReset();
// The window a modal loop runs on (the Dialog Manager's), or null: while there is one, the
// wheel over any other window on the screen is dropped, as that window's clicks are. Setting
// one answers the one before, for the loop to put back as it ends; a window that goes stops
// being it.
WindowRef WindowsSetModalWindow(WindowRef window);
WindowRef WindowsGetModalWindow();

// Opens the default display (GTK starts here) when none is open; true when windows made from
// now on are shown on it, false without a display.
bool WindowsOpenDisplay();
