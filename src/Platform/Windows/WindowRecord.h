#pragma once
// The window record and what the window layer's two halves (the record logic and the GTK side)
// tell each other. Nothing outside src/Platform/Windows includes this.

#include "Platform/Windows/Windows.h"

#include <string>
#include <vector>

struct WindowGtk;
struct OpaqueWindowGroupRef;

struct OpaqueWindowPtr {
    CGrafPtr port = nullptr;
    // The content in global coordinates.
    Rect content{};
    // Mac Roman.
    std::string title;
    bool visible = false;
    bool hilited = false;
    SInt16 procID = documentProc;
    bool goAway = false;
    bool floating = false;
    SRefCon refCon = 0;
    // Where the clicks in the close box that the window manager's close requests queued went
    // down (global), until TrackGoAway answers them.
    std::vector<Point> closeRequests;
    // Closes the window when its close box is clicked (a window that closes itself); null for
    // windows whose owner closes them.
    void (*closeHandler)(WindowRef) = nullptr;
    // Local coordinates.
    RgnHandle updateRgn = nullptr;
    // The visible region set aside between BeginUpdate and EndUpdate.
    RgnHandle savedVisRgn = nullptr;
    // Null for a window in memory.
    WindowGtk* gtk = nullptr;
    // An overlay window, the window it is a layer of, and a window's layers (bottom first).
    bool overlay = false;
    WindowRef layerOf = nullptr;
    std::vector<WindowRef> layers;
    // The group it was put into; null for its class's.
    OpaqueWindowGroupRef* group = nullptr;
};

namespace WindowRecord {

// Whether the window is one of the live windows.
bool IsLive(WindowRef window);
// The content moved on the screen (the GTK side saw it): the record and its port follow.
void ContentMoved(WindowRef window, Point topLeft);
// The content's size changed on the screen: the port follows and the new parts need drawing.
void ContentSized(WindowRef window, SInt16 width, SInt16 height);
// The screen list was read again after the display changed: the display-changed hook hears.
void ScreensChanged();
// The whole window with its frame (global).
Rect Structure(WindowRef window);
// The title bar (global): the structure above the content, down to the bottom of the menu bar.
Rect TitleBar(WindowRef window);
// Makes the overlay a layer of the window (out of the one it was a layer of).
void AttachLayer(WindowRef overlay, WindowRef window);
// The window is going: out of its group (WindowGroups.cpp).
void LeaveGroup(WindowRef window);

} // namespace WindowRecord

namespace WindowGtkSide {

// Whether windows made now get a GTK window (a display is open).
bool OnDisplay();
// Builds the GTK window of the record (content size and place, title, kind); false when it
// cannot be made.
bool Create(WindowRef window);
void Destroy(WindowRef window);
void Show(WindowRef window);
void Hide(WindowRef window);
void Raise(WindowRef window);
void Move(WindowRef window);
void Resize(WindowRef window);
void Retitle(WindowRef window);
// Makes the window a utility window or a normal one again (no longer above another).
void Float(WindowRef window);
// Keeps the window above the parent (null: above none), as the window manager keeps a dialog
// above its window.
void Transient(WindowRef window, WindowRef parent);
// The sizes the frame may give the content (as SetWindowResizeLimits; null: any).
void LimitSize(WindowRef window, const Rect* sizeRect);
// The steps the frame sizes the content by above its minimum size (0 or less: any size).
void StepSize(WindowRef window, SInt16 horizontal, SInt16 vertical);
void QueueDraw(WindowRef window);
// The whole window (frame and menu bar included), global: the window manager's frame as it
// reports it, or the one the last window shown had while this one is not on the screen.
Rect Structure(WindowRef window);
// The frame above the box over the content with the menu bars in that box (global).
Rect TitleBar(WindowRef window);
// The window's menu bar, global; false when the window has none.
bool MenuBar(WindowRef window, Rect* bounds);
// Sets *area to the work area of the monitor whose bounds are the screen's; false when no
// monitor has them.
bool WorkArea(const Rect& screen, Rect* area);

} // namespace WindowGtkSide
