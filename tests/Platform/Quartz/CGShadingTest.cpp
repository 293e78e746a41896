/*
 * Paints axial and radial colour blends and compares pixels with values worked out by separate
 * arithmetic. The shading calls back into Evaluate for the colour at a position along the blend,
 * and BlendAt computes the same blend in double precision as the expectation. Release counts into
 * the fixture, which shows when the function object drops its info.
 */
#include "Platform/Quartz/CGShading.h"

#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/QuartzTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A blend from one colour to another, as the drawing library's gradients give it.
struct Blend {
    CGFloat start[3];
    CGFloat end[3];
    int* released;
};

void Evaluate(void* info, const CGFloat* in, CGFloat* out) {
    auto* blend = static_cast<Blend*>(info);
    // The input runs from 0 at the start colour to 1 at the end colour; for green at 0.5 the
    // fixture's blend gives 0 + 0.5 * 0.5 = 0.25.
    for (int k = 0; k < 3; ++k)
        out[k] = blend->start[k] + in[0] * (blend->end[k] - blend->start[k]);
    out[3] = 1;
}

void Release(void* info) {
    ++*static_cast<Blend*>(info)->released;
}

const CGFunctionCallbacks kCallbacks = {0, Evaluate, Release};

// The expected pixel of the blend at t.
UInt32 BlendAt(const Blend& blend, double t) {
    t = std::clamp(t, 0.0, 1.0);
    UInt32 pixel = 0xFF000000;
    for (int k = 0; k < 3; ++k) {
        double v = blend.start[k] + t * (blend.end[k] - blend.start[k]);
        // The shift is 16 for red, 8 for green and 0 for blue; a component of 0.5 becomes
        // lround(127.5) = 128.
        pixel |= UInt32(std::lround(v * 255)) << (16 - 8 * k);
    }
    return pixel;
}

class CGShading : public QuartzTest {
protected:
    void Draw(CGContextRef c, bool radial, CGPoint from, CGPoint to, CGFloat radius,
              bool extendStart, bool extendEnd) {
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        CGFunctionRef function = CGFunctionCreate(&mBlend, 1, nullptr, 4, nullptr, &kCallbacks);
        CGShadingRef shading =
            radial
                ? CGShadingCreateRadial(rgb, from, 0, to, radius, function, extendStart, extendEnd)
                : CGShadingCreateAxial(rgb, from, to, function, extendStart, extendEnd);
        ASSERT_NE(shading, nullptr);
        CGContextDrawShading(c, shading);
        CGShadingRelease(shading);
        // This is the last reference once the shading is gone, so the info is released before Draw
        // returns.
        CGFunctionRelease(function);
        CGColorSpaceRelease(rgb);
    }

    int mReleased = 0;
    Blend mBlend = {{1, 0, 0}, {0, 0.5f, 1}, &mReleased};
};

TEST_F(CGShading, AxialAtZeroDegreesRunsLeftToRight) {
    TestBitmap b(64, 4);
    Draw(b, false, CGPointMake(0, 2), CGPointMake(64, 2), 0, false, false);
    // A pixel is sampled at its centre: column 13 lies at 13.5 / 64 = 0.21 of the way.
    for (int x : {0, 13, 32, 50, 63})
        for (int y : {0, 3})
            EXPECT_TRUE(Near(b.AtQuartz(x, y), BlendAt(mBlend, (x + 0.5) / 64), 3))
                << x << " " << std::hex << b.AtQuartz(x, y);
    EXPECT_EQ(mReleased, 1); // the function's info goes with its last reference
}

TEST_F(CGShading, AxialAtNinetyDegreesRunsBottomToTop) {
    TestBitmap b(4, 64);
    Draw(b, false, CGPointMake(2, 0), CGPointMake(2, 64), 0, false, false);
    for (int y : {0, 20, 40, 63})
        EXPECT_TRUE(Near(b.AtQuartz(1, y), BlendAt(mBlend, (y + 0.5) / 64), 3)) << y;
    EXPECT_TRUE(Near(b.At(1, 0), BlendAt(mBlend, 1), 3)); // the top row of memory is the end
}

TEST_F(CGShading, AxialEndsAreExtendedOnlyWhenAsked) {
    TestBitmap none(40, 1), both(40, 1);
    Draw(none, false, CGPointMake(10, 0), CGPointMake(30, 0), 0, false, false);
    Draw(both, false, CGPointMake(10, 0), CGPointMake(30, 0), 0, true, true);
    // The blend spans 10 to 30. Columns 2 and 37 lie outside it, so they stay empty or take the
    // end colours.
    EXPECT_EQ(none.At(2, 0), 0u);
    EXPECT_EQ(none.At(37, 0), 0u);
    EXPECT_TRUE(Near(both.At(2, 0), BlendAt(mBlend, 0), 2));
    EXPECT_TRUE(Near(both.At(37, 0), BlendAt(mBlend, 1), 2));
}

TEST_F(CGShading, RadialRunsOutFromTheCentre) {
    TestBitmap b(100, 100);
    Draw(b, true, CGPointMake(50, 50), CGPointMake(50, 50), 40, false, true);
    // The centre of pixel 50, 50 is half a pixel off in both directions, about 0.7 from the
    // middle.
    EXPECT_TRUE(Near(b.AtQuartz(50, 50), BlendAt(mBlend, 0.7 / 40), 3));
    for (int dx : {10, 20, 30}) {
        double d = std::hypot(dx + 0.5, 0.5);
        EXPECT_TRUE(Near(b.AtQuartz(50 + dx, 50), BlendAt(mBlend, d / 40), 3)) << dx;
        EXPECT_TRUE(Near(b.AtQuartz(50, 50 + dx), BlendAt(mBlend, d / 40), 3)) << dx;
    }
    EXPECT_TRUE(Near(b.AtQuartz(2, 2), BlendAt(mBlend, 1), 2)); // beyond the end, extended
}

TEST_F(CGShading, RadialWithoutExtensionStopsAtItsRadius) {
    TestBitmap b(100, 100);
    Draw(b, true, CGPointMake(50, 50), CGPointMake(50, 50), 40, false, false);
    // Pixel 2, 2 is about 67 from the middle, well past the radius of 40, so nothing may be
    // painted there.
    EXPECT_EQ(b.AtQuartz(2, 2), 0u);
    EXPECT_NE(b.AtQuartz(50, 50), 0u);
}

TEST_F(CGShading, ShadingsPaintOnlyTheClip) {
    TestBitmap b(20, 20);
    CGContextClipToRect(b, CGRectMake(5, 5, 5, 5));
    // Extended at both ends, the shading would cover the whole bitmap, so the clip from 5 to 10 is
    // what leaves 2, 2 empty.
    Draw(b, false, CGPointMake(0, 0), CGPointMake(20, 0), 0, true, true);
    EXPECT_EQ(b.AtQuartz(2, 2), 0u);
    EXPECT_NE(b.AtQuartz(6, 6), 0u);
}

TEST_F(CGShading, RefusesWhatItCannotShade) {
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGFunctionRef function = CGFunctionCreate(&mBlend, 1, nullptr, 4, nullptr, &kCallbacks);
    EXPECT_EQ(CGShadingCreateAxial(nullptr, CGPointZero, CGPointZero, function, false, false),
              nullptr);
    EXPECT_EQ(CGShadingCreateAxial(rgb, CGPointZero, CGPointZero, nullptr, false, false), nullptr);
    EXPECT_EQ(CGShadingCreateRadial(rgb, CGPointZero, -1, CGPointZero, 4, function, false, false),
              nullptr);
    const CGFunctionCallbacks empty = {0, nullptr, nullptr};
    EXPECT_EQ(CGFunctionCreate(nullptr, 1, nullptr, 4, nullptr, &empty), nullptr);
    CGFunctionRelease(function);
    CGColorSpaceRelease(rgb);
    // The count would still be 0 if a refused shading had kept a reference to the function.
    EXPECT_EQ(mReleased, 1);
}

TEST_F(CGShading, FunctionsKeepToTheirDomainAndRange) {
    // The domain 0.5 to 1 means the first stop sees 0.5; the range caps red at 0.25.
    const CGFloat domain[] = {0.5f, 1};
    // One pair of limits for each of the four outputs, in the order red, green, blue, alpha.
    const CGFloat range[] = {0, 0.25f, 0, 1, 0, 1, 0, 1};
    Blend ramp = {{0, 0, 0}, {1, 1, 1}, &mReleased};
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGFunctionRef function = CGFunctionCreate(&ramp, 1, domain, 4, range, &kCallbacks);
    CGShadingRef shading =
        CGShadingCreateAxial(rgb, CGPointMake(0, 0), CGPointMake(10, 0), function, true, true);
    TestBitmap b(10, 1);
    CGContextDrawShading(b, shading);
    UInt32 first = b.At(0, 0);
    EXPECT_NEAR(Component(first, 2), 64, 2);  // red capped
    // The first centre is at 0.05, mapped into the domain as 0.5 + 0.05 * 0.5 = 0.525, and 0.525 *
    // 255 is about 134. Merely limiting the input to 0.5 would give about 128 and fail.
    EXPECT_NEAR(Component(first, 1), 134, 3); // green from 0.5 up
    CGShadingRelease(shading);
    CGFunctionRelease(function);
    CGColorSpaceRelease(rgb);
}

} // namespace
