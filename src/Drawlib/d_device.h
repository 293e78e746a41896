#pragma once
// The current output device: the 18 operations of a device in slot order, the record of the
// open device (theMainDevice) with the state that the devices, the colouring and the drawing
// bounds read and write, the parameter blocks that open a device, and the module state that
// all devices share.
//
// Every drawing operation returns a result code: 0 done, 1 the abort hook asked to stop, 2 not
// supported, bad argument, or out of memory or stack. Coordinates are signed 16-bit device
// pixels with y growing downwards. A polylist reaches a device as three arrays: xs and ys, one
// pair per point with all contours one after the other, and counts, the number of points of
// each contour ended by a 0 entry; each contour is closed (its last point joins its first).

#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

// Result codes of the drawing operations and dispatch functions.
constexpr SInt16 kDrawDone = 0;
constexpr SInt16 kDrawAborted = 1;
constexpr SInt16 kDrawFailed = 2; // not supported, bad argument, or out of memory or stack

// Two drawing colours, 0 meaning none: the fill first, then the frame (outline).
struct ColorPair {
    UInt32 fill;
    UInt32 frame;
};
static_assert(sizeof(ColorPair) == 8);

// The device operations, slots 0 to 17.
using DeviceResetProc = void (*)(void* block);
using DeviceInitProc = void (*)(void* block);
using DeviceFinishProc = void (*)();
using DeviceColoringProc = void (*)(UInt32 color);
using DeviceFillPolylistProc = SInt16 (*)(const SInt16* xs, const SInt16* ys, const UInt16* counts);
using DeviceBrushPolylistProc = SInt16 (*)(UInt16 width, UInt16 height, const SInt16* xs,
                                           const SInt16* ys, const UInt16* counts);
using DeviceLineProc = SInt16 (*)(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1);
using DevicePathQueryProc = SInt16 (*)();
using DevicePathStartProc = SInt16 (*)(const ColorPair* colors, UInt32 brush, UInt16 pathCode);
using DevicePathPointProc = SInt16 (*)(SInt16 x, SInt16 y);
// Two control points and the end point.
using DevicePathCurvetoProc = SInt16 (*)(const SInt16* xs, const SInt16* ys);
using DevicePathCloseProc = SInt16 (*)();
using DevicePathStopProc = SInt16 (*)(const ColorPair* colors, UInt32 brush);
using DeviceFlexImageProc = SInt16 (*)(GWorldPtr world, const Rect* source, const Rect* destination,
                                       SInt16 mode, RgnHandle mask);
using DeviceErrorProc = SInt16 (*)();

// A device: its operations in slot order; an empty slot is null.
struct DeviceOperations {
    DeviceResetProc reset;                 // 0: parameter block or null
    DeviceInitProc init;                   // 1
    DeviceFinishProc finish;               // 2
    DeviceColoringProc coloring;           // 3
    DeviceFillPolylistProc fillPolylist;   // 4
    DeviceBrushPolylistProc brushPolylist; // 5
    DeviceLineProc drawLine;               // 6
    DeviceLineProc brushLine;              // 7
    DevicePathQueryProc pathQuery;         // 8: 2 when the device draws paths
    DevicePathStartProc pathStart;         // 9
    DevicePathPointProc pathMoveto;        // 10
    DevicePathPointProc pathLineto;        // 11
    DevicePathCurvetoProc pathCurveto;     // 12
    DevicePathCloseProc pathClose;         // 13
    DevicePathStopProc pathStop;           // 14
    DeviceFlexImageProc flexImage;         // 15
    DeviceFlexImageProc pathFlexImage;     // 16
    DeviceErrorProc error;                 // 17: nonzero when the device has failed
};

constexpr SInt16 kDeviceScreenLimit = 4;

// One screen the screen device draws on: its rectangle in port coordinates and its depth index.
struct DeviceScreen {
    Rect rect;
    SInt16 depthIndex;
};

// The open device: its operations, copied from the device table when it is opened, and its
// state.
struct DrawDevice : DeviceOperations {
    SInt8 deviceIndex;  // -1 when none is open
    Rect drawingBounds; // limits drawing; set by SetDrawingRect
    UInt16 brushWidth;  // the current brush, 1 by 1 on the null device
    UInt16 brushHeight;
    UInt32 drawingColor; // a palette index (0 = no colour) or, in direct colour, 0x00RRGGBB
    RGBColor* palette;   // 256 entries; the default palette after every open
    // Pin printer.
    UInt8 printerMono;
    UInt8 quadMode; // the current colour prints in four passes
    UInt32 quadColors[4];
    // Screen and offscreen.
    UInt8 allBlack; // every colour draws as black
    SInt16 offscreenDepthIndex;
    UInt8 noClip;       // offscreen: leave the port's clip alone
    SInt16 screenCount; // at most kDeviceScreenLimit
    DeviceScreen screens[kDeviceScreenLimit];
    UInt8 mixedDepths; // the screens differ in depth
    SInt16 depthIndex; // that of the first screen
};

extern DrawDevice theMainDevice;
extern DrawDevice theSavedDevice;

// Parameter blocks, owned by the caller of InitDrawDevice.

// Screen (0) and offscreen (1) devices. Only the low-order byte of noClip and allBlack is read.
struct ScreenDeviceFlags {
    SInt32 monochrome; // nonzero: black and white
    SInt32 noClip;
    SInt32 allBlack;
    SInt16 depth; // pixel depth in bits, read by the offscreen device
};

// Takes one NUL-terminated piece of PostScript text.
using PostScriptTextProc = void (*)(const char* text);

// The PostScript devices (3 to 6).
struct PostScriptFlags {
    SInt32 monochrome;           // nonzero: grey instead of RGB colour
    SInt16 resolution;           // dots per inch of the device pixels
    Rect frame;                  // the page in device pixels
    PostScriptTextProc sendProc; // read by the EPS device only
};

// The Quartz-PostScript printer device (7): the screen part, then the PostScript part.
struct PostQuickPrinterFlags {
    ScreenDeviceFlags screen;
    PostScriptFlags postScript;
};

// The pin-printer device (2). Only the low-order byte of monochrome is read.
struct PinPrinterDeviceFlags {
    SInt32 monochrome;
};

// What the PostScript devices need to stop their output and start it again around a clip
// change or a pixel image: the open device's init and finish and a copy of its parameter block
// (the PostScriptFlags for devices 3 to 6, the combined block for device 7).
struct PSInterruptData {
    DeviceInitProc init;
    DeviceFinishProc finish;
    union {
        PostScriptFlags postScript;
        PostQuickPrinterFlags printer;
    } block;
};

extern PSInterruptData thePSInterruptData;

// Module state shared by all devices.
extern CGContextRef theContext;         // the Quartz context drawn into; null for QuickDraw drawing
extern CGrafPtr thePort;                // the port the context was begun on
extern UInt8 ownContext;                // the session began the context and must end it
extern CGContextRef thePrContext;       // the printing Quartz context, null when not printing
extern CGColorSpaceRef theColorspace;   // made with the context
extern RgnHandle saveClip;              // saves and restores the port's clip
extern RgnHandle sPSRestoreRgn;         // the clip restored after PostScript interruptions
extern const ColorPair* drawPathColors; // given to DrawPathStart, handed to DrawPathStop
extern UInt32 drawPathBrush;

// The null device's record: no operations, index -1, no bounds, a 1 by 1 brush, no colour.
void ResetMainDevice();
