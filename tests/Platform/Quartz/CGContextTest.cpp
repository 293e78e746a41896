/*
 * Draws small shapes into bitmaps and reads single pixels or whole pictures back, covering paths,
 * colours, transforms, clipping, strokes and the life of a context. User space has y going up
 * while memory starts with the top row, so two ways of reading a pixel have to be kept apart: At
 * counts rows from the top, AtQuartz from the bottom. Several tests turn antialiasing off so that
 * a pixel is either painted or not.
 */
#include "Platform/Quartz/CGContext.h"

#include "Platform/Quartz/QuartzTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr UInt32 kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kNone = 0;

// The pixels that are not transparent, rows from the top, as "#" and ".".
std::string Picture(const TestBitmap& b) {
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x)
            s += b.At(x, y) == kNone ? '.' : '#';
        s += '\n';
    }
    return s;
}

class CGContext : public QuartzTest {};

TEST_F(CGContext, DefaultSpaceHasItsOriginAtTheBottomLeftWithYUp) {
    TestBitmap b(6, 4);
    CGContextSetRGBFillColor(b, 1, 0, 0, 1);
    CGContextFillRect(b, CGRectMake(0, 0, 3, 1));
    CGContextFillRect(b, CGRectMake(5, 3, 1, 1));
    EXPECT_EQ(Picture(b), ".....#\n"
                          "......\n"
                          "......\n"
                          "###...\n");
    EXPECT_EQ(b.AtQuartz(0, 0), kRed);
    EXPECT_TRUE(CGAffineTransformIsIdentity(CGContextGetCTM(b)));
}

// Adds a closed square to the current path without starting a new one, so calls add up. The
// corners go counter-clockwise for a positive size, which makes nested squares wind in the same
// direction.
void AddSquare(CGContextRef c, CGFloat x, CGFloat y, CGFloat size) {
    CGContextMoveToPoint(c, x, y);
    CGContextAddLineToPoint(c, x + size, y);
    CGContextAddLineToPoint(c, x + size, y + size);
    CGContextAddLineToPoint(c, x, y + size);
    CGContextClosePath(c);
}

TEST_F(CGContext, EvenOddFillLeavesNestedSquaresHollowAndWindingFillsThem) {
    struct Case {
        CGPathDrawingMode mode;
        std::string picture;
    };
    const Case cases[] = {
        {kCGPathEOFill, "......\n"
                        ".####.\n"
                        ".#..#.\n"
                        ".#..#.\n"
                        ".####.\n"
                        "......\n"},
        {kCGPathFill, "......\n"
                      ".####.\n"
                      ".####.\n"
                      ".####.\n"
                      ".####.\n"
                      "......\n"},
    };
    for (const Case& c : cases) {
        TestBitmap b(6, 6);
        CGContextBeginPath(b);
        AddSquare(b, 1, 1, 4);
        // A point in the inner square is enclosed twice: an even count, so the even-odd rule
        // leaves it out, while the winding number 2 is not zero and fills it.
        AddSquare(b, 2, 2, 2);
        CGContextDrawPath(b, c.mode);
        EXPECT_EQ(Picture(b), c.picture) << c.mode;
        EXPECT_TRUE(CGContextIsPathEmpty(b)); // painting uses the path up
    }
}

TEST_F(CGContext, FillAndStrokeUseTheirOwnColours) {
    TestBitmap b(10, 10);
    CGContextSetShouldAntialias(b, false);
    CGContextSetRGBFillColor(b, 1, 0, 0, 1);
    CGContextSetRGBStrokeColor(b, 0, 0, 1, 1);
    CGContextSetLineWidth(b, 2);
    CGContextAddRect(b, CGRectMake(1, 1, 6, 6));
    CGContextDrawPath(b, kCGPathFillStroke);
    EXPECT_EQ(b.AtQuartz(4, 4), kRed);
    // A stroke of width 2 on the edge at x = 1 covers 0 to 2, so columns 0 and 1 are both blue.
    // The top edge at 7 reaches 8, which leaves row 9 untouched.
    EXPECT_EQ(b.AtQuartz(1, 4), kBlue);
    EXPECT_EQ(b.AtQuartz(0, 4), kBlue); // the stroke straddles the edge
    EXPECT_EQ(b.AtQuartz(4, 9), kNone);
}

TEST_F(CGContext, TransformsApplyToWhatIsAddedAfterThem) {
    TestBitmap b(8, 8);
    CGContextTranslateCTM(b, 2, 3);
    CGContextScaleCTM(b, 2, 2);
    // The scale came after the move, so the offset stays 2, 3. The unit square then maps to 2 to 4
    // across and 3 to 5 up.
    CGAffineTransform expected = {2, 0, 0, 2, 2, 3};
    EXPECT_TRUE(CGAffineTransformEqualToTransform(CGContextGetCTM(b), expected));
    CGContextFillRect(b, CGRectMake(0, 0, 1, 1));
    EXPECT_EQ(b.AtQuartz(2, 3), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(3, 4), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(4, 3), kNone);
    EXPECT_EQ(b.AtQuartz(1, 3), kNone);
}

TEST_F(CGContext, RotationTurnsTowardsY) {
    TestBitmap b(8, 8);
    CGContextSetShouldAntialias(b, false);
    CGContextTranslateCTM(b, 4, 4);
    CGContextRotateCTM(b, float(M_PI / 2));
    // Turned about 4, 4, the rectangle covers x from 3.1 to 4.9 and y from 4.1 to 6.9. Without the
    // turn it would cover pixel 6, 4, so that pixel tells the two apart.
    CGContextFillRect(b, CGRectMake(0.1f, -0.9f, 2.8f, 1.8f)); // along x, turned onto y
    EXPECT_EQ(b.AtQuartz(4, 5), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(4, 6), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(6, 4), kNone);
    CGAffineTransform t = CGContextGetCTM(b);
    EXPECT_NEAR(t.b, 1, 1e-6);
    EXPECT_NEAR(t.c, -1, 1e-6);
}

TEST_F(CGContext, ConcatAppliesTheTransformBeforeTheCurrentOne) {
    TestBitmap b(4, 4);
    CGContextScaleCTM(b, 2, 2);
    CGContextConcatCTM(b, CGAffineTransformMakeTranslation(1, 0));
    // The move of 1 happens first and is then doubled, hence 2; the opposite order would leave 1.
    CGAffineTransform expected = {2, 0, 0, 2, 2, 0};
    EXPECT_TRUE(CGAffineTransformEqualToTransform(CGContextGetCTM(b), expected));
}

TEST_F(CGContext, RestoringBringsBackColoursTransformAndClip) {
    TestBitmap b(8, 2);
    CGContextSaveGState(b);
    CGContextSetRGBFillColor(b, 0, 0, 1, 1);
    CGContextTranslateCTM(b, 4, 0);
    // The clip is given in moved coordinates, so it would limit the later fill to column 4 if it
    // outlived the restore.
    CGContextClipToRect(b, CGRectMake(0, 0, 1, 2));
    CGContextRestoreGState(b);
    CGContextRestoreGState(b); // nothing saved: no effect
    CGContextSetRGBFillColor(b, 1, 0, 0, 1);
    CGContextFillRect(b, CGRectMake(0, 0, 8, 2));
    EXPECT_EQ(b.AtQuartz(0, 0), kRed);
    EXPECT_EQ(b.AtQuartz(7, 1), kRed);
}

TEST_F(CGContext, SavedFillColourComesBack) {
    TestBitmap b(2, 1);
    CGContextSetRGBFillColor(b, 1, 0, 0, 1);
    CGContextSaveGState(b);
    CGContextSetRGBFillColor(b, 0, 0, 1, 1);
    CGContextRestoreGState(b);
    CGContextFillRect(b, CGRectMake(0, 0, 2, 1));
    EXPECT_EQ(b.At(1, 0), kRed);
}

TEST_F(CGContext, NothingIsDrawnWhileTheTransformIsSingular) {
    TestBitmap b(4, 4);
    CGContextSaveGState(b);
    CGContextScaleCTM(b, 0, 1);
    CGContextFillRect(b, CGRectMake(0, 0, 4, 4));
    EXPECT_EQ(Picture(b).find('#'), std::string::npos);
    // Scaling again could not undo a factor of 0, so the saved state is what brings back a usable
    // transform.
    CGContextRestoreGState(b);
    CGContextFillRect(b, CGRectMake(0, 0, 4, 4));
    EXPECT_EQ(b.At(2, 2), 0xFF000000u);
}

TEST_F(CGContext, LinesAndCurvesNeedACurrentPoint) {
    TestBitmap b(4, 4);
    CGContextBeginPath(b);
    CGContextAddLineToPoint(b, 3, 3);
    CGContextAddCurveToPoint(b, 1, 1, 2, 2, 3, 3);
    CGContextAddQuadCurveToPoint(b, 1, 1, 2, 2);
    EXPECT_TRUE(CGContextIsPathEmpty(b));
    // An empty path has no box at all, which is reported as the null rectangle and not as one of
    // size zero at the origin.
    EXPECT_TRUE(CGRectIsNull(CGContextGetPathBoundingBox(b)));
    CGContextMoveToPoint(b, 1, 1);
    CGContextAddQuadCurveToPoint(b, 3, 1, 3, 3);
    EXPECT_FALSE(CGContextIsPathEmpty(b));
    CGPoint end = CGContextGetPathCurrentPoint(b);
    EXPECT_FLOAT_EQ(end.x, 3);
    EXPECT_FLOAT_EQ(end.y, 3);
}

TEST_F(CGContext, PathBoundingBoxIsInUserSpace) {
    TestBitmap b(20, 20);
    CGContextTranslateCTM(b, 5, 5);
    CGContextAddRect(b, CGRectMake(1, 2, 3, 4));
    CGRect box = CGContextGetPathBoundingBox(b);
    EXPECT_FLOAT_EQ(box.origin.x, 1);
    EXPECT_FLOAT_EQ(box.origin.y, 2);
    EXPECT_FLOAT_EQ(box.size.width, 3);
    EXPECT_FLOAT_EQ(box.size.height, 4);
}

TEST_F(CGContext, ClipToRectKeepsThePath) {
    TestBitmap b(6, 1);
    CGContextAddRect(b, CGRectMake(0, 0, 4, 1));
    CGContextClipToRect(b, CGRectMake(2, 0, 4, 1));
    CGContextFillPath(b);
    EXPECT_EQ(Picture(b), "..##..\n");
}

TEST_F(CGContext, ClearRectMakesTheRectangleTransparentInUserSpaceAndKeepsThePath) {
    TestBitmap b(6, 3);
    CGContextSetRGBFillColor(b, 1, 0, 0, 1);
    CGContextFillRect(b, CGRectMake(0, 0, 6, 3));
    CGContextClearRect(b, CGRectMake(0, 0, 2, 1));
    CGContextTranslateCTM(b, 3, 1);
    CGContextAddRect(b, CGRectMake(0, 0, 1, 1));
    // With the move by 3, 1 this clears columns 3 and 4 in the upper two rows. The square added
    // just before must come through it as the current path.
    CGContextClearRect(b, CGRectMake(0, 0, 2, 2));
    EXPECT_EQ(Picture(b), "###..#\n"
                          "###..#\n"
                          "..####\n");
    EXPECT_EQ(b.AtQuartz(5, 0), kRed);
    EXPECT_FALSE(CGContextIsPathEmpty(b)) << "the path stays";
    CGContextSetRGBFillColor(b, 0, 0, 1, 1);
    CGContextFillPath(b);
    EXPECT_EQ(b.AtQuartz(3, 1), kBlue) << "and so does the way painting goes";

    // Only the clip is cleared: the first column.
    CGContextClipToRect(b, CGRectMake(-3, -1, 1, 3));
    // The coordinates -3, -1 cancel the move and reach the bitmap's corner. The call asks for the
    // full 6 by 3 area, yet the clip leaves one column to clear.
    CGContextClearRect(b, CGRectMake(-3, -1, 6, 3));
    EXPECT_EQ(Picture(b), ".##..#\n"
                          ".###.#\n"
                          "..####\n");
}

TEST_F(CGContext, EOClipCutsHoles) {
    TestBitmap b(6, 6);
    AddSquare(b, 1, 1, 4);
    AddSquare(b, 2, 2, 2);
    CGContextEOClip(b);
    CGContextFillRect(b, CGRectMake(0, 0, 6, 6));
    EXPECT_EQ(b.AtQuartz(1, 1), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(2, 2), kNone);
    EXPECT_EQ(b.AtQuartz(0, 0), kNone);
}

TEST_F(CGContext, StrokeWidthAndDashes) {
    TestBitmap b(10, 5);
    CGContextSetShouldAntialias(b, false);
    CGContextSetLineWidth(b, 2);
    const CGFloat dashes[] = {2, 2};
    // Two on and two off from x = 0 paints columns 0, 1, 4 and 5 of a line that ends at 8. The
    // width of 2 around y = 2 covers rows 1 and 2 from the bottom.
    CGContextSetLineDash(b, 0, dashes, 2);
    CGContextMoveToPoint(b, 0, 2);
    CGContextAddLineToPoint(b, 8, 2);
    CGContextStrokePath(b);
    EXPECT_EQ(Picture(b), "..........\n"
                          "..........\n"
                          "##..##....\n"
                          "##..##....\n"
                          "..........\n");
    // A dash with a negative length is refused: lines are solid again.
    const CGFloat bad[] = {2, -1};
    CGContextSetLineDash(b, 0, bad, 2);
    CGContextMoveToPoint(b, 0, 0);
    CGContextAddLineToPoint(b, 8, 0);
    CGContextStrokePath(b);
    // Column 3 lay in a gap of the earlier pattern, so paint here shows that the old dashes are
    // gone too.
    EXPECT_EQ(b.AtQuartz(3, 0), 0xFF000000u);
}

TEST_F(CGContext, AlphaMultipliesWhatIsDrawn) {
    TestBitmap b(2, 2);
    CGContextSetAlpha(b, 0.5f);
    CGContextSetRGBFillColor(b, 1, 1, 1, 1);
    CGContextFillRect(b, CGRectMake(0, 0, 2, 2));
    // White at half alpha is stored premultiplied: 0.5 * 255 = 127.5 in each component, and the
    // tolerance of 1 accepts either rounding.
    EXPECT_TRUE(Near(b.At(0, 0), 0x80808080, 1)) << std::hex << b.At(0, 0);
}

TEST_F(CGContext, EllipsesAndArcs) {
    TestBitmap b(10, 10);
    CGContextFillEllipseInRect(b, CGRectMake(0, 0, 10, 10));
    EXPECT_EQ(b.AtQuartz(5, 5), 0xFF000000u);
    EXPECT_EQ(b.AtQuartz(0, 0), kNone);
    EXPECT_EQ(b.AtQuartz(9, 9), kNone);

    TestBitmap half(10, 10);
    CGContextMoveToPoint(half, 5, 5);
    // The arc is joined by a line from the centre to its first point at 10, 5, and closing the
    // path completes the half disc.
    CGContextAddArc(half, 5, 5, 5, 0, float(M_PI), 0); // counter-clockwise: the upper half
    CGContextClosePath(half);
    CGContextFillPath(half);
    EXPECT_EQ(half.AtQuartz(5, 8), 0xFF000000u);
    EXPECT_EQ(half.AtQuartz(5, 2), kNone);
}

TEST_F(CGContext, BitmapContextsRefuseLayoutsTheyCannotDraw) {
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef gray = CGColorSpaceCreateDeviceGray();
    const CGBitmapInfo host = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host;
    struct Case {
        size_t width, height, bpc, rowBytes;
        CGColorSpaceRef space;
        CGBitmapInfo info;
        bool made;
    };
    // An accepted layout has 4 bytes a pixel, so width 4 needs rows of 16 bytes; asking for 0
    // leaves the row length to the context, which picks the same 16. The refused 40000-pixel row
    // has a matching length of 160000, so it fails on its width.
    const Case cases[] = {
        {4, 4, 8, 16, rgb, host, true},
        {4, 4, 8, 0, rgb, kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host, true},
        {4, 4, 8, 16, rgb, kCGImageAlphaPremultipliedFirst, false}, // big-endian
        {4, 4, 8, 16, gray, host, false},
        {4, 4, 16, 32, rgb, host, false},
        {4, 4, 8, 12, rgb, host, false}, // rows too short
        {4, 4, 8, 18, rgb, host, false}, // not a multiple of 4
        {0, 4, 8, 16, rgb, host, false},
        {40000, 1, 8, 160000, rgb, host, false},
    };
    for (const Case& c : cases) {
        CGContextRef context =
            CGBitmapContextCreate(nullptr, c.width, c.height, c.bpc, c.rowBytes, c.space, c.info);
        EXPECT_EQ(context != nullptr, c.made) << c.width << " " << c.rowBytes;
        if (context != nullptr) {
            EXPECT_NE(CGBitmapContextGetData(context), nullptr);
            EXPECT_EQ(CGBitmapContextGetBytesPerRow(context), 16u);
        }
        CGContextRelease(context);
    }
    CGColorSpaceRelease(rgb);
    CGColorSpaceRelease(gray);
    CGContextRelease(nullptr);
}

TEST_F(CGContext, RetainedContextsLiveUntilTheLastRelease) {
    TestBitmap b(2, 2);
    CGContextRef extra = CGContextRetain(b);
    EXPECT_EQ(extra, b.get());
    // This gives back the extra reference; b still holds its own, so the context can go on
    // drawing.
    CGContextRelease(extra);
    CGContextFillRect(b, CGRectMake(0, 0, 1, 1)); // still alive
    EXPECT_EQ(b.AtQuartz(0, 0), 0xFF000000u);
}

} // namespace
