#pragma once
// The platform requirements start-up checks before anything else is set up: a display large
// and deep enough, and a way to print (without one the program warns and goes on). The
// system version, the file chooser and the appearance services are always there.

#include "Platform/QuickDraw/QDScreens.h"

// True when the device's rectangle is at least as wide and as high as area and its pixel depth
// is at least depth.
bool DeviceMeets(GDHandle device, short depth, Rect& area);
// 0 and, through device, the first screen (the main one first) that is at least 640 by 440
// pixels at 8 bits or more; -1 when none is. state is always set to 0.
short CheckDisplay(short& state, GDHandle& device);
// Whether the user can print: to a file through the desktop's printing, or to a CUPS
// destination. False only when neither is possible.
bool ValidPrinter();
// True when the program may run. A requirement that is not met is written to standard error
// and shown in stop alert 1012 (false) or, for the printer, caution alert 1011 (true).
bool MeetsPlatformSpec();
