#pragma once
// A fixture for the screen, offscreen and pin-printer devices: the library started with the
// three devices registered, a world to draw into that is the port, and the device opened on it,
// in QuickDraw mode or with a Quartz context set up as the drawing session sets one up
// (antialiasing, round joins and caps). The application's resources are open, for the palette;
// everything registered before comes back at the end.

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_offscreen.h"
#include "Drawlib/d_pinprinter.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Resources/ResourceFork.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

// A closed polylist as the devices take it.
struct TestPolylist {
    std::vector<SInt16> xs, ys;
    std::vector<UInt16> counts = {0};

    TestPolylist& Contour(std::initializer_list<APoint> points) {
        counts.back() = UInt16(points.size());
        counts.push_back(0);
        for (const APoint& p : points) {
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        return *this;
    }
    static TestPolylist Box(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
        return TestPolylist().Contour({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    }
    SInt16 Fill() const {
        return FillPolylist(xs.data(), ys.data(), 0, nullptr, nullptr, counts.data());
    }
    SInt16 Brush() const { return BrushPolylist(xs.data(), ys.data(), 0, nullptr, counts.data()); }
};

class ScreenDeviceTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        // The palette comes from the application's resources.
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        ASSERT_EQ(InitializeDrawLibrary(), 0);
    }
    void TearDown() override {
        FinisDrawDevice();
        mWorld.reset();
        FinishDrawLibrary();
        QDResetScreens();
        ResetDrawlibState();
        MacResources::CloseAll();
    }

    // A white world of the bounds, made the port, with the device opened on it and drawing
    // limited to the bounds.
    DeviceWorld& Open(SInt16 device, const Rect& bounds, DeviceWorld::Mode mode,
                      void* block = nullptr) {
        FinisDrawDevice();
        mWorld.reset();
        mWorld = std::make_unique<DeviceWorld>(bounds, mode);
        ScreenDeviceFlags colour = {0, 0, 0, 32};
        // Opening forgets a context it did not begin: it is given back afterwards.
        InitDrawDevice(device, block != nullptr ? block : &colour);
        theContext = mWorld->Context();
        thePort = mWorld->World();
        if (theContext != nullptr) {
            CGContextSetShouldAntialias(theContext, true);
            CGContextSetLineJoin(theContext, kCGLineJoinRound);
            CGContextSetLineCap(theContext, kCGLineCapRound);
        }
        SetDrawingRect(bounds);
        return *mWorld;
    }
    DeviceWorld& OpenScreen(const Rect& bounds, DeviceWorld::Mode mode = DeviceWorld::kQuickDraw) {
        return Open(kScreenDevice, bounds, mode);
    }

    std::unique_ptr<DeviceWorld> mWorld;
};

// The darkness of a pixel 0xRRGGBB, 0 for white and 1 for black.
inline double Darkness(UInt32 pixel) {
    const double sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return 1.0 - sum / (3 * 255.0);
}
