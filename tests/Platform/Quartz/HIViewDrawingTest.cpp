/*
 * Draws a two-colour image through HIViewDrawCGImage into a flipped bitmap context and reads
 * single pixels back. The colours show which way up the image lands, first at its own size and
 * then stretched, after which the transform and the refusal of null arguments are checked. The
 * fixture compares counts of live objects, so a reference not released here fails the test.
 */
#include "Platform/Quartz/HIViewDrawing.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/QuartzTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr UInt32 kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// An image of 2 by 2 pixels: its first row red, its second blue.
CGImageRef NewRedOverBlue() {
    // Four bytes a pixel in the order alpha, red, green, blue, eight bytes a row. The provider
    // refers to these bytes without copying them, so they must outlive the image.
    static const UInt8 pixels[] = {0xFF, 0xFF, 0, 0,    0xFF, 0xFF, 0, 0,
                                   0xFF, 0,    0, 0xFF, 0xFF, 0,    0, 0xFF};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, 16, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}

class HIViewDrawing : public QuartzTest {};

TEST_F(HIViewDrawing, TheImagesTopRowLandsAtTheTopOfTheRectangleOfAFlippedContext) {
    CGImageRef image = NewRedOverBlue();
    ASSERT_NE(image, nullptr);
    TestBitmap b(2, 6);
    // As a view sees its context: y down from the top.
    CGContextTranslateCTM(b, 0, 6);
    CGContextScaleCTM(b, 1, -1);
    // Covers rows 3 and 4 of the six, so rows 2 and 5 must stay clear.
    const HIRect bounds = CGRectMake(0, 3, 2, 2);
    EXPECT_EQ(HIViewDrawCGImage(b, &bounds, image), noErr);
    EXPECT_EQ(b.At(0, 2), 0u);
    EXPECT_EQ(b.At(0, 3), kRed);
    EXPECT_EQ(b.At(1, 4), kBlue);
    EXPECT_EQ(b.At(0, 5), 0u);

    // Scaled to the rectangle, and the context's transform is as it was.
    const HIRect tall = CGRectMake(0, 0, 2, 3);
    CGContextClearRect(b, CGRectMake(0, 0, 2, 6));
    EXPECT_EQ(HIViewDrawCGImage(b, &tall, image), noErr);
    EXPECT_EQ(b.At(0, 0), kRed);
    // Two image rows over three: row 1 straddles the join and is not checked.
    EXPECT_EQ(b.At(0, 2), kBlue);
    const CGAffineTransform ctm = CGContextGetCTM(b);
    EXPECT_FLOAT_EQ(ctm.d, -1);
    EXPECT_FLOAT_EQ(ctm.ty, 6);

    EXPECT_EQ(HIViewDrawCGImage(b, nullptr, image), paramErr);
    EXPECT_EQ(HIViewDrawCGImage(nullptr, &bounds, image), paramErr);
    EXPECT_EQ(HIViewDrawCGImage(b, &bounds, nullptr), paramErr);
    CGImageRelease(image);
}

} // namespace
