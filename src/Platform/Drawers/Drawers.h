#pragma once
// Drawer windows. A drawer is a window made from an interface file (Nibs.h) whose content,
// once the drawer has a parent, slides open and closed as a side pane inside the parent's frame
// at its right edge, whatever edge is preferred. The parent grows by the pane's width as the
// drawer opens and shrinks by it once it has closed, its content keeping its size, within the
// work area (WindowsSetSidePaneWidth); a maximised parent gives the width to the pane. The pane
// stands beside the content, under the parent's menu bar and toolbar: the leading offset, from
// the parent's top, leaves what it reaches below them as the pane's top margin (taken again
// each time the drawer opens), the trailing offset is its bottom margin.
//
// The drawer's controls stay the drawer window's: their commands go to the drawer window's
// target. The pane's clicks are its own, never the parent's; a key typed while the focus is in
// the pane is first sent to the drawer window's target as kEventTextInputUnicodeForKeyEvent,
// and a handler's answer other than eventNotHandledErr takes it (the pane's widgets do not see
// it). The menus' keys (with Ctrl or Alt, and the function keys) are the parent's as ever.
//
// Without a display drawers cannot be made (CreateWindowFromNib fails), and these calls answer
// paramErr for a window that is not a drawer.

#include "Platform/HIView/HIView.h"
#include "Platform/Windows/Windows.h"

using WindowDrawerState = UInt32;
enum : WindowDrawerState {
    kWindowDrawerOpening = 1,
    kWindowDrawerOpen = 2,
    kWindowDrawerClosing = 3,
    kWindowDrawerClosed = 4,
};

enum : OptionBits {
    kWindowEdgeDefault = 0,
    kWindowEdgeTop = 1u << 0,
    kWindowEdgeLeft = 1u << 1,
    kWindowEdgeBottom = 1u << 2,
    kWindowEdgeRight = 1u << 3,
};

enum : UInt32 {
    kEventClassTextInput = 'text',
    kEventTextInputUnicodeForKeyEvent = 2,
};

// Makes the window a drawer of the parent: its content becomes the parent's side pane, closed.
// paramErr for a null window, a parent without a GTK window, a drawer that has a parent already
// or a window of the parent itself.
OSStatus SetDrawerParent(WindowRef drawer, WindowRef parent);
WindowRef GetDrawerParent(WindowRef drawer);
// The edge is kept; the pane opens at the right.
OSStatus SetDrawerPreferredEdge(WindowRef drawer, OptionBits edge);
OptionBits GetDrawerPreferredEdge(WindowRef drawer);
// The pane's top and bottom margins (pixels, 0 to 4000).
OSStatus SetDrawerOffsets(WindowRef drawer, CGFloat leadingOffset, CGFloat trailingOffset);
// Open and close slide the pane; an opening or closing drawer is turned back. Toggle opens a
// closed or closing drawer and closes an open or opening one. Answers noErr, paramErr for a
// drawer without parent.
OSStatus OpenDrawer(WindowRef drawer, OptionBits edge, Boolean async);
OSStatus CloseDrawer(WindowRef drawer, Boolean async);
OSStatus ToggleDrawer(WindowRef drawer);
// Closed for a window that is not a drawer.
WindowDrawerState GetDrawerState(WindowRef drawer);
// Takes the pane out of its parent (whose width kept for it goes) and disposes of the drawer
// window with its views. The parent must still be there.
void DisposeDrawerWindow(WindowRef drawer);
