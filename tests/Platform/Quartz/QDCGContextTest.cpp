/*
 * Checks Quartz contexts begun on QuickDraw ports: where their origin lies, how regions clip them,
 * when their drawing reaches the port's pixels and which calls are refused. Most tests make a
 * TestWorld, begin a context on it through BegunContext, draw, flush and then read the world back.
 * The flush has to come before the reading, since drawing may be held back until then. The world
 * is declared before the context, so that the context is ended while its port still exists.
 */
#include "Platform/Quartz/QDCGContext.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/QDCGContextTarget.h"
#include "Platform/Quartz/QuartzTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/RegionTestSupport.h"

#include <gtest/gtest.h>

namespace {

class QDCGContext : public QuartzTest {};

// A context begun on the world, ended at the end of the scope.
class BegunContext {
public:
    // A failed begin is only recorded; it is for the test to look at Error() before it draws.
    explicit BegunContext(CGrafPtr port) : mPort(port) { mErr = QDBeginCGContext(port, &mContext); }
    ~BegunContext() {
        // Skips a begin that failed. It also relies on QDEndCGContext clearing the pointer, or a
        // context already ended through End() would be ended twice.
        if (mContext != nullptr) QDEndCGContext(mPort, &mContext);
    }
    BegunContext(const BegunContext&) = delete;
    BegunContext& operator=(const BegunContext&) = delete;
    CGContextRef get() const { return mContext; }
    operator CGContextRef() const { return mContext; }
    OSStatus Error() const { return mErr; }
    void End() { EXPECT_EQ(QDEndCGContext(mPort, &mContext), noErr); }

private:
    // Not owned: the port must outlive this object, whose destructor passes it to QDEndCGContext.
    CGrafPtr mPort;
    CGContextRef mContext = nullptr;
    OSStatus mErr;
};

TEST_F(QDCGContext, ContextsStartAtTheBottomLeftOfThePortBounds) {
    const Rect bounds = {10, 20, 16, 28}; // 8 wide, 6 high, not at (0, 0)
    TestWorld world(bounds);
    BegunContext c(world);
    ASSERT_EQ(c.Error(), noErr);
    // Quartz counts y up from the bottom, so this fills the picture's last row, columns 0 to 2.
    // The next fill, at x 7 and y 5, lands in row 6 - 1 - 5 = 0.
    CGContextFillRect(c, CGRectMake(0, 0, 3, 1));
    CGContextFillRect(c, CGRectMake(7, 5, 1, 1));
    CGContextFlush(c);
    EXPECT_EQ(world.Picture(bounds), ".......#\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "###.....\n");
}

TEST_F(QDCGContext, ClipRegionsHoldForQuickDrawAndQuartzAlike) {
    const Rect bounds = {0, 0, 12, 12};
    TestRgn clip({{1, 1, 5, 4}, {6, 3, 11, 10}, {2, 8, 3, 11}});

    TestWorld quickDraw(bounds);
    SetClip(clip);
    PaintRect(&bounds);

    // Becomes the current port in place of the first world, which stays alive so that its pixels
    // can be compared below.
    TestWorld quartz(bounds);
    BegunContext c(quartz);
    ASSERT_EQ(c.Error(), noErr);
    ClipCGContextToRegion(c, &bounds, clip);
    CGContextFillRect(c, CGRectMake(0, 0, 12, 12));
    CGContextFlush(c);

    EXPECT_EQ(quartz.Picture(bounds), quickDraw.Picture(bounds));
    // Comparing with the region itself as well catches the case where both pictures are wrong in
    // the same way.
    for (SInt16 v = 0; v < 12; ++v)
        for (SInt16 h = 0; h < 12; ++h)
            ASSERT_EQ(quartz.At(h, v) == kBlackPixel, PtInRgn({v, h}, clip)) << h << "," << v;
}

TEST_F(QDCGContext, ClippingToARegionKeepsThePathAndTransform) {
    const Rect bounds = {0, 0, 8, 8};
    TestWorld world(bounds);
    BegunContext c(world);
    CGContextTranslateCTM(c, 1, 0);
    // The path is left pending across the clip call. Shifted by 1 it covers columns 1 to 4, and
    // the region starts at column 3, so only columns 3 and 4 are painted. A clip that used up the
    // current path would leave nothing to fill.
    CGContextAddRect(c, CGRectMake(0, 0, 4, 8));
    TestRgn right(Rect{0, 3, 8, 8});
    ClipCGContextToRegion(c, &bounds, right);
    CGAffineTransform t = CGContextGetCTM(c);
    EXPECT_FLOAT_EQ(t.tx, 1);
    CGContextFillPath(c);
    CGContextFlush(c);
    EXPECT_EQ(world.Picture({0, 0, 1, 8}), "...##...\n");
}

TEST_F(QDCGContext, EightBitPortsGetTheirDrawingMatchedToTheirTable) {
    // A pixel's value is a position in this list: 0 white, 1 the red, 2 the blue, 3 black. The
    // fills below ask for colours near 1 and 2 but not equal to them.
    const RGBColor colors[] = {kWhiteRGB, {0xFFFF, 0x1000, 0}, {0, 0, 0x9000}, kBlackRGB};
    CTabHandle table = QDNewColorTable(colors, 4);
    const Rect bounds = {0, 0, 4, 4};
    TestWorld world(bounds, 8, table);
    DisposeCTable(table);
    BegunContext c(world);
    ASSERT_EQ(c.Error(), noErr);
    CGContextSetRGBFillColor(c, 0.9f, 0.1f, 0.1f, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 2));
    EXPECT_EQ(world.At(0, 3), 0u); // not yet written back
    CGContextFlush(c);
    EXPECT_EQ(world.At(0, 3), 1u);
    CGContextSetRGBFillColor(c, 0, 0, 0.6f, 1);
    CGContextFillRect(c, CGRectMake(0, 2, 4, 2));
    // No flush comes first, so ending the context must itself write the second fill back. That
    // fill has y from 2 to 4, which is rows 0 and 1; row 3 keeps the red flushed earlier.
    c.End();
    EXPECT_EQ(world.At(0, 0), 2u);
    EXPECT_EQ(world.At(3, 3), 1u);
}

TEST_F(QDCGContext, BeginAndEndRefuseWhatIsNotTheirs) {
    const Rect bounds = {0, 0, 4, 4};
    TestWorld world(bounds), other(bounds);
    BegunContext c(world);
    ASSERT_EQ(c.Error(), noErr);
    // Starts as a junk value that is not null, so the check below can tell that a refused begin
    // sets it to null. It is never used as a context.
    CGContextRef second = reinterpret_cast<CGContextRef>(1);
    EXPECT_EQ(QDBeginCGContext(world, &second), paramErr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(QDBeginCGContext(nullptr, &second), paramErr);
    CGContextRef mine = c.get();
    // The wrong port is refused and the caller's pointer is left alone, so the context can still
    // be ended on its own port.
    EXPECT_EQ(QDEndCGContext(other, &mine), paramErr);
    EXPECT_EQ(mine, c.get());
    EXPECT_EQ(SyncCGContextOriginWithPort(nullptr, world), paramErr);
    EXPECT_EQ(ClipCGContextToRegion(c, &bounds, nullptr), paramErr);
}

TEST_F(QDCGContext, AContextOutlivingItsPortIsHarmless) {
    const Rect bounds = {0, 0, 4, 4};
    GWorldPtr world;
    // Made without TestWorld, because the world has to be disposed of in the middle of the test.
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGContextRef c;
    ASSERT_EQ(QDBeginCGContext(world, &c), noErr);
    // Keeps the context alive past the port. The release at the end gives this reference back; the
    // one from QDBeginCGContext is left to DisposeGWorld, as QDEndCGContext is not called here.
    CGContextRetain(c);
    DisposeGWorld(world);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    CGContextFlush(c);
    CGContextRelease(c);
}

TEST_F(QDCGContext, SyncingTheOriginKeepsUserSpace) {
    const Rect bounds = {0, 0, 6, 6};
    TestWorld world(bounds);
    BegunContext c(world);
    CGContextTranslateCTM(c, 2, 1);
    EXPECT_EQ(SyncCGContextOriginWithPort(c, world), noErr);
    CGContextFillRect(c, CGRectMake(0, 0, 1, 1));
    CGContextFlush(c);
    // The shift by (2, 1) made before the sync still holds: column 2, row 6 - 1 - 1 = 4.
    EXPECT_EQ(world.At(2, 4), kBlackPixel);
}

// With the port's origin moved, a synced context draws at the port's local points, and a
// region clips at its local place all the same.
TEST_F(QDCGContext, ASyncedContextFollowsTheOriginAndRegionsStayPut) {
    const Rect bounds = {0, 0, 6, 8};
    TestWorld world(bounds);
    // The world's top left pixel is now the local point h 100, v 50, so its bounds run from there
    // to h 108, v 56.
    SetOrigin(100, 50);
    BegunContext c(world);
    ASSERT_EQ(c.Error(), noErr);
    ASSERT_EQ(SyncCGContextOriginWithPort(c, world), noErr);
    TestRgn left(Rect{50, 100, 56, 104}); // the left half, in local coordinates
    const Rect local = {50, 100, 56, 108};
    ClipCGContextToRegion(c, &local, left);
    // The local rectangle (top 51, left 101, bottom 53, right 107): Quartz y = 6 - bottom.
    CGContextFillRect(c, CGRectMake(101, 6 - 53, 6, 2));
    CGContextFlush(c);
    // Picture reads by local points, so the origin goes back before bounds names the pixels again.
    SetOrigin(0, 0);
    // The fill spans h 101 to 106, and the region ends before 104, which leaves columns 1 to 3 of
    // rows 1 and 2.
    EXPECT_EQ(world.Picture(bounds), "........\n"
                                     ".###....\n"
                                     ".###....\n"
                                     "........\n"
                                     "........\n"
                                     "........\n");
}

TEST_F(QDCGContext, QuickDrawSeesQuartzDrawingAfterAFlush) {
    const Rect bounds = {0, 0, 4, 4};
    TestWorld world(bounds);
    BegunContext c(world);
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    // Puts the blue into the pixels before QuickDraw paints over it; drawing still held back could
    // otherwise land on top of the dot.
    CGContextFlush(c);
    // QuickDraw drawing on top, then Quartz reads it as its own.
    const Rect dot = {0, 0, 1, 1};
    PaintRect(&dot);
    EXPECT_EQ(world.At(0, 0), kBlackPixel);
    EXPECT_EQ(world.At(1, 0), 0x0000FFu);
}

// A port with a Cairo target: its Quartz contexts draw there, in the port's default space,
// while QuickDraw still paints the pixels; without the target contexts draw into the pixels.
TEST_F(QDCGContext, AContextTargetTakesTheQuartzDrawingAndQuickDrawKeepsThePixels) {
    const Rect bounds = {10, 20, 14, 24};
    TestWorld world(bounds);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    QDSetCGContextTarget(world, target);
    {
        // The inner scope ends the context before the target is read, so no flush of the context
        // is needed.
        BegunContext c(world);
        ASSERT_EQ(c.Error(), noErr);
        CGContextFillRect(c, CGRectMake(0, 0, 1, 1));
        CGContextSetRGBFillColor(c, 1, 0, 0, 1);
        CGContextFillRect(c, CGRectMake(3, 3, 1, 1));
    }
    // Row 1, column 1 of the world, a place that the Quartz fills leave alone.
    const Rect dot = {11, 21, 12, 22};
    PaintRect(&dot);
    EXPECT_EQ(world.Picture(bounds), "....\n"
                                     ".#..\n"
                                     "....\n"
                                     "....\n");
    cairo_surface_flush(target);
    const auto* pixels = reinterpret_cast<const UInt32*>(cairo_image_surface_get_data(target));
    // Cairo gives the stride in bytes; divided by 4 it counts pixels, as the indexing below needs.
    const int stride = cairo_image_surface_get_stride(target) / 4;
    // Index 3 is row 0, column 3, the red fill at (3, 3); 3 * stride is row 3, column 0, the black
    // fill at (0, 0). The mask drops the byte that RGB24 leaves unused.
    EXPECT_EQ(pixels[3] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pixels[3 * stride] & 0xFFFFFF, kBlackPixel);
    // The place of QuickDraw's dot is still white in the target.
    EXPECT_EQ(pixels[stride + 1] & 0xFFFFFF, kWhitePixel);

    // The port lets go of the surface before it is destroyed, and contexts begun from here on draw
    // into the pixels.
    QDSetCGContextTarget(world, nullptr);
    cairo_surface_destroy(target);
    BegunContext c(world);
    CGContextFillRect(c, CGRectMake(3, 0, 1, 1));
    CGContextFlush(c);
    EXPECT_EQ(world.At(23, 13), kBlackPixel);
}

} // namespace
