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

struct QDScreenFacts {
    Rect bounds;
    SInt16 depth;
};

// Replaces the screen list (at least one screen; the first is the main screen). Handles
// from before are no longer valid.
void QDSetScreens(const QDScreenFacts* screens, SInt16 count);
// Back to the default list.
void QDResetScreens();
