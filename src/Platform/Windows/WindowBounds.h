#pragma once
// The bounds of a window's regions and the room the screens give windows. A window's structure
// is the whole window: the content with the menu bar above it and the window manager's frame
// (on the screen, as the window manager reports it; a window not yet shown takes the frame the
// last shown one had). In memory a titled window's structure has a title bar of 20 pixels
// above the content. An overlay's structure is its content.

#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/Windows.h"

using WindowRegionCode = UInt16;
enum : WindowRegionCode {
    // The frame's title bar with the menu bar below it: the structure above the content less
    // what else stands above the content (a toolbar). In memory the 20 pixels above the
    // content.
    kWindowTitleBarRgn = 0,
    kWindowStructureRgn = 32,
    kWindowContentRgn = 33,
};

// The region's bounds (global). paramErr for a window that is not live, another region or a
// null rectangle.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* globalBounds);
// Moves and sizes the window so that the region has the bounds (the structure keeping the
// frame it has); a window on the screen is kept to the work area as SizeWindow keeps it. An
// overlay that is a layer keeps its window's content. paramErr as GetWindowBounds, and for
// bounds that leave no content.
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const Rect* globalBounds);

// The height of the menu bar at the top of the main screen: none, each window has its own.
SInt16 GetMBarHeight();
// Where windows may be placed on the screen (null: the main screen): the monitor's work area
// (without the desktop's panels and docks) on the display, the whole screen without one.
// paramErr for a device that is no screen of the list or a null rectangle.
OSStatus GetAvailableWindowPositioningBounds(GDHandle device, Rect* availableRect);
