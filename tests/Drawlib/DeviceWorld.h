#pragma once
// A port for the device tests: an offscreen world made current and recorded as thePort, with a
// Quartz context begun on it as theContext when asked for. The context is ended and the
// library's references cleared at the end of the scope.

#include "Drawlib/d_device.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/PortTestSupport.h"

class DeviceWorld {
public:
    enum Mode { kQuickDraw, kQuartz };

    explicit DeviceWorld(const Rect& bounds, Mode mode = kQuickDraw) : mWorld(bounds) {
        thePort = mWorld;
        if (mode == kQuartz) {
            EXPECT_EQ(QDBeginCGContext(mWorld, &mContext), noErr);
            theContext = mContext;
            ownContext = 0;
        }
    }
    ~DeviceWorld() {
        if (mContext != nullptr) QDEndCGContext(mWorld, &mContext);
        theContext = nullptr;
        thePort = nullptr;
    }
    DeviceWorld(const DeviceWorld&) = delete;
    DeviceWorld& operator=(const DeviceWorld&) = delete;

    CGContextRef Context() const { return mContext; }
    TestWorld& World() { return mWorld; }
    // The pixels as a picture, after the context's drawing has reached them.
    std::string Picture(const Rect& r) {
        if (mContext != nullptr) CGContextFlush(mContext);
        return mWorld.Picture(r);
    }
    UInt32 At(SInt16 h, SInt16 v) {
        if (mContext != nullptr) CGContextFlush(mContext);
        return mWorld.At(h, v);
    }

private:
    TestWorld mWorld;
    CGContextRef mContext = nullptr;
};
