#include "GUI/Sites/SVexLib.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"

#include "Platform/Core/LException.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/QDCGContext.h"

SVexLib* SVexLib::sVexLib = nullptr;

namespace {

constexpr SInt16 kLibraryDepth = 8;

ScreenDeviceFlags ScreenFlags(unsigned char colour) {
    return ScreenDeviceFlags{colour == 0 ? 1 : 0, 0, 0, kLibraryDepth};
}

// A Quartz context on the current port, set up as the library draws: its origin with the port,
// clipped to the port's clip region, antialiased with round joins and caps. A port that takes
// no context leaves the device drawing through QuickDraw.
void BeginContextOnPort() {
    GrafPtr port = nullptr;
    GetPort(&port);
    thePort = port;
    if (QDBeginCGContext(port, &theContext) != noErr) {
        theContext = nullptr;
        return;
    }
    Rect bounds;
    GetPortBounds(port, &bounds);
    CGContextSaveGState(theContext);
    SyncCGContextOriginWithPort(theContext, port);
    if (RgnHandle clip = NewRgn()) {
        GetPortClipRegion(port, clip);
        ClipCGContextToRegion(theContext, &bounds, clip);
        DisposeRgn(clip);
    }
    CGColorSpaceRelease(theColorspace);
    theColorspace = CGColorSpaceCreateDeviceRGB();
    CGContextSetShouldAntialias(theContext, true);
    CGContextSetShouldSmoothFonts(theContext, true);
    CGContextSetLineJoin(theContext, kCGLineJoinRound);
    CGContextSetLineCap(theContext, kCGLineCapRound);
}

} // namespace

SVexLib::SVexLib() {
    if (const SInt16 err = InitializeDrawLibrary()) {
        // What the start made before it failed goes with it.
        FinishDrawLibrary();
        LException::Throw(err);
    }
    sVexLib = this;
}

SVexLib::~SVexLib() {
    FinishDrawLibrary();
    if (sVexLib == this) sVexLib = nullptr;
}

void SVexLib::InitStandardDrawDevice(unsigned char colour) {
    if (thePrContext != nullptr && thePrContext == theContext) return;
    ownContext = 1;
    ScreenDeviceFlags flags = ScreenFlags(colour);
    InitDrawDevice(kScreenDevice, &flags);
    if (theContext == nullptr) BeginContextOnPort();
}

void SVexLib::InitOffscreenDevice(unsigned char colour) {
    ownContext = 1;
    ScreenDeviceFlags flags = ScreenFlags(colour);
    InitDrawDevice(kOffscreenDevice, &flags);
}

void SVexLib::InitPrintingDevice(unsigned char colour, const Rect&, short) {
    InitStandardDrawDevice(colour);
}

void SVexLib::InitPostScriptDevice(unsigned char colour, const Rect& bounds, short value) {
    ownContext = 1;
    PostQuickPrinterFlags block{};
    block.screen = ScreenFlags(colour);
    block.postScript.monochrome = colour == 0 ? 1 : 0;
    block.postScript.resolution = value;
    block.postScript.frame = bounds;
    InitDrawDevice(kQuartzPostScriptPrinterDevice, &block);
}

void SVexLib::InitContextDrawDevice(CGContextRef context) {
    ScreenDeviceFlags flags = ScreenFlags(1);
    // Opening the device forgets a context the session did not begin, so the caller's context
    // becomes current once the device is open.
    InitDrawDevice(kScreenDevice, &flags);
    theContext = context;
    ownContext = 0;
    // The drawing's bounds are the current port's: the port of an earlier device may be gone
    // (a printed page's is disposed with the page).
    GrafPtr port = nullptr;
    GetPort(&port);
    thePort = port;
}

void SVexLib::SaveTheContext() {
    mSavedContext = theContext;
}

void SVexLib::RestoreTheContext() {
    theContext = mSavedContext;
}

void SVexLib::ClipDrawing(Rect& rect) {
    const Rect bounds = rect;
    SetDrawingRect(bounds);
}

void SVexLib::CloseDrawDevice() {
    FinisDrawDevice();
}
