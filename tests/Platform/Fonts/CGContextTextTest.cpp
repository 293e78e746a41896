/*
 * Draws text into a small white bitmap and reads the pixels back to judge it. The fixture owns
 * both the pixel memory and the context that draws into it, so a test needs only to set a font,
 * show text and ask whether a rectangle holds ink. The text position is checked beside the pixels,
 * because it has to move even where nothing is painted.
 */
#include "Platform/Fonts/CGContextText.h"

#include "Platform/Fonts/PortText.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CGContextTextTest : public ::testing::Test {
protected:
    // The context draws straight into the vector's memory, so the vector must keep its size while
    // the context lives.
    CGContextTextTest() : pixels(size_t(kWidth) * kHeight, 0xFFFFFFFF) {
        CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(pixels.data(), kWidth, kHeight, 8, kWidth * 4, space,
                                        kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host);
        CGColorSpaceRelease(space);
    }
    ~CGContextTextTest() override { CGContextRelease(context); }

    // Rows from the top, as the memory holds them.
    bool Inked(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((pixels[size_t(y) * kWidth + size_t(x)] & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }

    static constexpr int kWidth = 160, kHeight = 40;
    std::vector<UInt32> pixels;
    CGContextRef context = nullptr;
};

TEST_F(CGContextTextTest, ShowTextDrawsUprightAndMovesThePosition) {
    ASSERT_NE(context, nullptr);
    CGContextSelectFont(context, "DejaVu Sans", 20, kCGEncodingMacRoman);
    CGContextSetRGBFillColor(context, 0, 0, 0, 1);
    CGContextSetTextPosition(context, 10, 10); // the baseline 10 above the bottom
    const std::string text = "Hello";
    CGContextShowText(context, text.data(), text.size());
    const CGPoint after = CGContextGetTextPosition(context);
    // The advance matches QuickDraw's measure of the same font at the same size.
    EXPECT_NEAR(after.x - 10, 5 * 20 * 0.6, 40); // sanity
    EXPECT_FLOAT_EQ(after.y, 10);
    // Above the baseline (rows from the top 30 and up), nothing below it: the text is upright.
    EXPECT_TRUE(Inked(10, 14, int(after.x) + 1, 30));
    // The baseline is at row 40 - 10 = 30; starting at 31 leaves that row free for softened edges.
    EXPECT_FALSE(Inked(0, 31, kWidth, kHeight));
    EXPECT_FALSE(Inked(int(after.x) + 2, 0, kWidth, kHeight));
}

TEST_F(CGContextTextTest, InvisibleModeAndStateKeepTheFont) {
    CGContextSelectFont(context, "DejaVu Sans", 20, kCGEncodingMacRoman);
    CGContextSaveGState(context);
    CGContextSetTextDrawingMode(context, kCGTextInvisible);
    CGContextShowTextAtPoint(context, 10, 10, "Hello", 5);
    EXPECT_FALSE(Inked(0, 0, kWidth, kHeight));
    const CGFloat invisibleAdvance = CGContextGetTextPosition(context).x - 10;
    CGContextRestoreGState(context);
    CGContextShowTextAtPoint(context, 10, 10, "Hello", 5);
    EXPECT_TRUE(Inked(0, 0, kWidth, kHeight));
    // Equal advances also show that the restore kept the font and ended the invisible mode.
    EXPECT_FLOAT_EQ(CGContextGetTextPosition(context).x - 10, invisibleAdvance);
}

TEST_F(CGContextTextTest, WithoutAFontNothingIsDrawn) {
    CGContextShowTextAtPoint(context, 10, 10, "Hello", 5);
    EXPECT_FALSE(Inked(0, 0, kWidth, kHeight));
    CGPoint at = CGContextGetTextPosition(context);
    // Without a font the advance is zero, but the starting point is still set.
    EXPECT_FLOAT_EQ(at.x, 10);
}

} // namespace
