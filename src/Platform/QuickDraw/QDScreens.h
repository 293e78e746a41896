#pragma once
// The screen list. Without a display the list is headless: by default one screen of 1024 by
// 768 pixels, 32 bits deep, which tests may replace.

#include "Platform/QuickDraw/QDPorts.h"

struct GDevice {
    Rect gdRect;         // in global coordinates
    PixMapHandle gdPMap; // its depth: GetPixDepth
};
using GDPtr = GDevice*;
using GDHandle = GDPtr*;

// The first screen, the one after gd (null after the last), the main screen.
GDHandle GetDeviceList();
GDHandle GetNextDevice(GDHandle gd);
GDHandle GetMainDevice();

// The desktop: the union of every screen's rectangle (global coordinates). The region is the
// system's (never disposed of by callers) and follows the screen list as it changes.
RgnHandle GetGrayRgn();
// The deepest screen whose rectangle meets the rectangle (global), the first of the list among
// equally deep ones; null when none meets it.
GDHandle GetMaxDevice(const Rect* globalRect);

// The Display Manager's ids of the screens: a screen's id is its place in the list counted
// from 1, so the ids stay the same while the list is the same.
using DisplayIDType = UInt32;

enum : OSErr {
    kDMDisplayNotFoundErr = -6222,
};

// The id of the screen; for a device that is no screen of the list, the main screen's id when
// failToMain, else kDMDisplayNotFoundErr (displayID is then left as it is).
OSErr DMGetDisplayIDByGDevice(GDHandle device, DisplayIDType& displayID, Boolean failToMain);

struct QDScreenFacts {
    Rect bounds;
    SInt16 depth;
};

// Replaces the screen list (at least one screen; the first is the main screen). Handles
// from before are no longer valid.
void QDSetScreens(const QDScreenFacts* screens, SInt16 count);
// Back to the default list.
void QDResetScreens();
