#pragma once
// Window classes and groups, as far as overlays need them. An overlay window has no window of
// its own on the screen: put into a group that holds another window, it becomes a layer of the
// first such window of the group. Its port, transparent and of the content's size, is then
// composited over that window's content, every input passes through to the window, and it
// moves, stacks and hides with it; its bounds are the content's. Groups keep their windows and
// attributes; stacking, moving and activating together is what a layer does anyway.

#include "Platform/Windows/Windows.h"

using WindowClass = UInt32;
enum : WindowClass {
    kDocumentWindowClass = 6,
    kOverlayWindowClass = 14,
};

struct OpaqueWindowGroupRef;
using WindowGroupRef = OpaqueWindowGroupRef*;
using WindowGroupAttributes = UInt32;
enum : WindowGroupAttributes {
    kWindowGroupAttrSelectAsLayer = 1u << 0,
    kWindowGroupAttrMoveTogether = 1u << 1,
    kWindowGroupAttrLayerTogether = 1u << 2,
    kWindowGroupAttrSharedActivation = 1u << 3,
    kWindowGroupAttrHideOnCollapse = 1u << 4,
};

using WindowActivationScope = UInt32;
enum : WindowActivationScope {
    kWindowActivationScopeNone = 0,
    kWindowActivationScopeIndependent = 1,
    kWindowActivationScopeAll = 2,
};

// A hidden overlay window of the content bounds (global), transparent; null for empty bounds
// or when out of memory. It gets no update or activate events and FindWindow never answers
// it; DisposeWindow disposes of it.
WindowRef NewOverlayWindow(const Rect* bounds);
// Whether the window is an overlay, and the window it is a layer of (null when none).
Boolean IsOverlayWindow(WindowRef window);
WindowRef GetOverlayParent(WindowRef window);

// A new group with the attributes; groups last as long as the program.
OSStatus CreateWindowGroup(WindowGroupAttributes attributes, WindowGroupRef* outGroup);
OSStatus SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent);
WindowGroupRef GetWindowGroupParent(WindowGroupRef group);
// The group of the class's windows (a window not put into another group is in its class's).
WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass);
// Puts the window into the group (out of the one it was in). paramErr for a window that is
// not live or a null group.
OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group);
WindowGroupRef GetWindowGroup(WindowRef window);
OSStatus ChangeWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes setThese,
                                     WindowGroupAttributes clearThese);
OSStatus GetWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes* outAttributes);
// Which windows activate with the window: an overlay takes no part in activation anyway, so
// this succeeds and does nothing more (paramErr for a window that is not live).
OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope scope);
