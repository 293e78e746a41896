#pragma once
// Helpers for Quartz tests: a bitmap context over memory read back pixel by pixel, and a
// fixture that checks every counted object made in a test is gone at its end.

#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGObjects.h"
#include "Platform/Quartz/ImagePixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

class QuartzTest : public ::testing::Test {
protected:
    void SetUp() override { mObjects = CGObject::Count(); }
    void TearDown() override {
        EXPECT_EQ(CGObject::Count(), mObjects) << "counted objects left alive";
    }

private:
    long mObjects = 0;
};

// A premultiplied ARGB bitmap, transparent black at first.
class TestBitmap {
public:
    TestBitmap(int width, int height)
        : mWidth(width), mHeight(height), mData(size_t(width * height)) {
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        mContext =
            CGBitmapContextCreate(mData.data(), size_t(width), size_t(height), 8, size_t(width) * 4,
                                  rgb, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
        CGColorSpaceRelease(rgb);
    }
    ~TestBitmap() { CGContextRelease(mContext); }
    TestBitmap(const TestBitmap&) = delete;
    TestBitmap& operator=(const TestBitmap&) = delete;

    CGContextRef get() const { return mContext; }
    operator CGContextRef() const { return mContext; }

    // 0xAARRGGBB of the pixel in column x, row y counted from the top of the memory.
    UInt32 At(int x, int y) const {
        CGContextFlush(mContext);
        return mData[size_t(y * mWidth + x)];
    }
    // The same with y counted up from the bottom, as Quartz counts.
    UInt32 AtQuartz(int x, int y) const { return At(x, mHeight - 1 - y); }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

private:
    int mWidth, mHeight;
    std::vector<UInt32> mData;
    CGContextRef mContext = nullptr;
};

// One 8-bit component of a pixel: 0 blue, 1 green, 2 red, 3 alpha.
inline int Component(UInt32 pixel, int which) {
    return int((pixel >> (8 * which)) & 0xFF);
}

// True when every component is within tolerance.
inline bool Near(UInt32 a, UInt32 b, int tolerance) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(Component(a, i) - Component(b, i)) > tolerance) return false;
    return true;
}
