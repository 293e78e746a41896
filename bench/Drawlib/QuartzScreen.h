#pragma once
// The screen device open in Quartz mode on an offscreen world, as the drawing session opens it,
// for the benchmarks that draw through it. The application's palette comes from its resources.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_state.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/ResourceFork.h"

// A square world with the screen device open on it in Quartz mode, as the drawing
// session opens it.
class QuartzScreen {
public:
    explicit QuartzScreen(SInt16 side) {
        ResetDrawlibState();
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        const Rect bounds = {0, 0, side, side};
        NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0);
        SetGWorld(mWorld, nullptr);
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        InitDrawDevice(kScreenDevice, &flags);
        QDBeginCGContext(mWorld, &theContext);
        thePort = mWorld;
        CGContextSetShouldAntialias(theContext, true);
        CGContextSetLineJoin(theContext, kCGLineJoinRound);
        CGContextSetLineCap(theContext, kCGLineCapRound);
        DrawWithDrawingColor(17);
    }
    ~QuartzScreen() {
        QDEndCGContext(mWorld, &theContext);
        FinisDrawDevice();
        FinishDrawLibrary();
        DisposeGWorld(mWorld);
        ResetDrawlibState();
        MacResources::CloseAll();
    }
    void Finish() { CGContextSynchronize(theContext); }

private:
    GWorldPtr mWorld = nullptr;
};
