// The offscreen view's world resized and given another depth, and copied into another port and
// into a Quartz context.

#include "GWorldViewTestSupport.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Support/CaseNames.h"

#include <functional>
#include <vector>

using namespace GWorldViewTest;

namespace {

// Drives the fixture's 80 by 60 view through its size, depth and copy calls, then judges the
// result by raw pixels, port bounds and the invalid region. The resizing tests compare the world
// pointer taken before a call with the one after it to tell whether a new world was made. The copy
// tests first paint the world in two bands, so a shifted or upside-down copy shows in the sampled
// pixels. Each test starts from what SetUp leaves: a view drawn once, green all over, with nothing
// invalid.
constexpr UInt32 kRed = 0xFF0000, kBlue = 0x0000FF;

std::string FrameOf(const LPane& pane) {
    Rect r;
    pane.CalcPortFrameRect(r);
    return Text(r);
}

struct UnchangedCase {
    const char* name;
    std::function<void(SGWorldView&)> resize;
};

class UnchangedCases : public GWorldViewFixture,
                       public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(UnchangedCases, ResizingToTheSameSizeMakesNoPixelsAndInvalidatesNothing) {
    GWorldPtr before = mView->GetMacGWorld();
    GetParam().resize(*mView);
    // An equal pointer shows that the view still holds the world it had before the call.
    EXPECT_EQ(mView->GetMacGWorld(), before);
    EXPECT_EQ(FrameOf(*mView), "0,0,80,60");
    // The region was already empty after SetUp's update, so anything in it here would come from
    // the resize.
    EXPECT_TRUE(EmptyRgn(mView->GetInvalidRegion()));
}

INSTANTIATE_TEST_SUITE_P(
    GWorldView, UnchangedCases,
    ::testing::Values(UnchangedCase{"by nothing", [](SGWorldView& v) { v.ResizeGWorldBy(0, 0); }},
                      UnchangedCase{"to its size",
                                    [](SGWorldView& v) { v.ResizeGWorldTo(80, 60); }},
                      UnchangedCase{"to its bounds",
                                    [](SGWorldView& v) {
                                        // Rect lists top, left, bottom, right, so this is 80 wide
                                        // and 60 high; Text() prints the same rectangle as
                                        // "0,0,80,60".
                                        v.DoSetBounds(Rect{0, 0, 60, 80});
                                    }}),
    DescribedCaseName());

struct ResizeCase {
    const char* name;
    // The size wanted afterwards. With byDelta the test passes the difference from 80 by 60
    // instead: 120 by 40 becomes a change of (40, -20).
    SInt16 width, height;
    bool byDelta;
};

class ResizeCases : public GWorldViewFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeCases, AResizedWorldKeepsItsCommonPixelsAndIsWhollyInvalid) {
    const ResizeCase& c = GetParam();
    // Two single pixels painted past the panes, so black can outlast the resize only if the pixels
    // are carried over. Both lie inside the smallest case, 30 by 20: columns 5 and 25, rows 5 and
    // 15.
    PaintWorld(*mView, Rect{5, 5, 6, 6}, kBlack);
    PaintWorld(*mView, Rect{15, 25, 16, 26}, kBlack);
    GWorldPtr before = mView->GetMacGWorld();
    if (c.byDelta)
        mView->ResizeGWorldBy(SInt16(c.width - 80), SInt16(c.height - 60));
    else
        mView->ResizeGWorldTo(c.width, c.height);

    GWorldPtr world = mView->GetMacGWorld();
    ASSERT_NE(world, nullptr);
    // The old pointer is only compared, not followed, because the view may already have disposed
    // of that world.
    EXPECT_NE(world, before);
    const Rect whole{0, 0, c.height, c.width};
    EXPECT_EQ(FrameOf(*mView), Text(whole));
    Rect bounds;
    GetPortBounds(world, &bounds);
    EXPECT_EQ(Text(bounds), Text(whole));
    SDimension32 image;
    mView->GetImageSize(image);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(FrameOf(*mFill), Text(whole)) << "bound on every side";

    EXPECT_EQ(Pixel(world, 5, 5), kBlack);
    // Pixel() takes the column first, so (25, 15) is the pixel painted by Rect{15, 25, 16, 26}.
    // Pixels stretched from 80 to 100 columns would have moved it to about column 31.
    EXPECT_EQ(Pixel(world, 25, 15), kBlack);
    EXPECT_EQ(Pixel(world, 6, 5), kGreen) << "as the panes drew it";
    // Only a side that grew has new pixels to sample. For 120 by 40 this reads column 119 of row
    // 0, and the height check is skipped. White shows that the panes have not yet drawn there.
    if (c.width > 80) {
        EXPECT_EQ(Pixel(world, SInt16(c.width - 1), 0), kWhite) << "new";
    }
    if (c.height > 60) {
        EXPECT_EQ(Pixel(world, 0, SInt16(c.height - 1)), kWhite) << "new";
    }
    // The pixels carried over are invalid too, so the next update draws the whole view again.
    EXPECT_TRUE(InvalidIs({whole}));
}

INSTANTIATE_TEST_SUITE_P(GWorldView, ResizeCases,
                         ::testing::Values(ResizeCase{"growing by", 100, 70, true},
                                           ResizeCase{"shrinking to", 30, 20, false},
                                           ResizeCase{"wider and lower", 120, 40, true}),
                         DescribedCaseName());

struct RemakeCase {
    const char* name;
    std::function<void(SGWorldView&)> remake;
};

class RemakeCases : public GWorldViewFixture, public ::testing::WithParamInterface<RemakeCase> {};

TEST_P(RemakeCases, AWorldThatWasCurrentStaysCurrentAsItsNewSelf) {
    // Focusing a pane makes the view's world the current port, which is the state the remake has
    // to carry over.
    ASSERT_TRUE(mFill->FocusDraw());
    GetParam().remake(*mView);
    CGrafPtr current = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&current, &device);
    // GetMacGWorld() is asked after the remake, so a current port still naming the replaced world
    // would fail here.
    EXPECT_EQ(current, mView->GetMacGWorld());
}

INSTANTIATE_TEST_SUITE_P(
    GWorldView, RemakeCases,
    ::testing::Values(RemakeCase{"resized", [](SGWorldView& v) { v.ResizeGWorldBy(10, 0); }},
                      RemakeCase{"made 8 bits deep",
                                 [](SGWorldView& v) { v.DoSetDepth(8, nullptr, nullptr); }}),
    DescribedCaseName());

using DepthTest = GWorldViewFixture;

// The tables go with the view or when another replaces them; ASan tells of one left behind.
TEST_F(DepthTest, TheWorldTakesTheDepthAndTheViewTheTable) {
    mView->DoSetDepth(8, GetCTable(8), nullptr);
    EXPECT_EQ(mView->GetDepth(), 8);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(mView->GetMacGWorld())), 8);
    EXPECT_EQ(FrameOf(*mView), "0,0,80,60");
    EXPECT_TRUE(InvalidIs({Rect{0, 0, 60, 80}})) << "new pixels";

    mView->UpdatePort();
    mView->DoSetDepth(32, nullptr, nullptr);
    EXPECT_EQ(mView->GetDepth(), 32);
    EXPECT_EQ(GetPixDepth(GetGWorldPixMap(mView->GetMacGWorld())), 32);

    mView->DoSetDepth(8, GetCTable(8), nullptr);
    // Empties the region left by the change of depth, so that what is invalid at the end can only
    // come from DoSetBounds.
    mView->UpdatePort();
    // With a table of its own the world is made anew even for the bounds it has.
    GWorldPtr before = mView->GetMacGWorld();
    mView->DoSetBounds(Rect{0, 0, 60, 80});
    EXPECT_NE(mView->GetMacGWorld(), before);
    EXPECT_EQ(mView->GetDepth(), 8);
    EXPECT_TRUE(InvalidIs({Rect{0, 0, 60, 80}}));
}

using CopyTest = GWorldViewFixture;

// The view's world, its top 30 rows red and the rest blue.
void PaintRedOverBlue(SGWorldView& view) {
    PaintWorld(view, Rect{0, 0, 30, 80}, kRed);
    PaintWorld(view, Rect{30, 0, 60, 80}, kBlue);
}

TEST_F(CopyTest, TheWorldIsCopiedIntoARectangleOfAnotherPort) {
    PaintRedOverBlue(*mView);
    LGWorld dest(Rect{0, 0, 100, 100}, 32);
    // The rectangle is 80 by 60 like the world, so nothing is scaled: column h lands at h + 20 and
    // row v at v + 10. The last red row, 29, therefore becomes 39, and blue starts at 40.
    mView->CopyImage(dest.GetMacGWorld(), Rect{10, 20, 70, 100}, srcCopy, nullptr);
    GWorldPtr d = dest.GetMacGWorld();
    EXPECT_EQ(Pixel(d, 20, 10), kRed);
    EXPECT_EQ(Pixel(d, 99, 39), kRed);
    EXPECT_EQ(Pixel(d, 20, 40), kBlue);
    EXPECT_EQ(Pixel(d, 99, 69), kBlue);
    // One pixel outside the left, top and bottom edges. The right edge is the port's own, at 100,
    // so nothing lies beyond it.
    EXPECT_EQ(Pixel(d, 19, 10), kWhite);
    EXPECT_EQ(Pixel(d, 20, 9), kWhite);
    EXPECT_EQ(Pixel(d, 20, 70), kWhite);
}

// A premultiplied ARGB bitmap of 100 by 80, transparent at first, seen as a view sees its
// context: y down from the top.
class FlippedBitmap {
public:
    static constexpr int kWidth = 100, kHeight = 80;
    // The vector starts zeroed, which is what makes the bitmap transparent. It must not be resized
    // later, since the context draws straight into its memory.
    FlippedBitmap() : mPixels(size_t(kWidth * kHeight)) {
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        // Alpha first in host byte order lets each pixel be read as one UInt32, 0xAARRGGBB, on any
        // machine.
        mContext =
            CGBitmapContextCreate(mPixels.data(), kWidth, kHeight, 8, kWidth * 4, rgb,
                                  kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
        CGColorSpaceRelease(rgb);
        // Quartz counts y up from the bottom. Moving by the height and then flipping maps y to 80
        // - y, so y = 10 becomes 70, which is row 10 from the top in memory.
        CGContextTranslateCTM(mContext, 0, kHeight);
        CGContextScaleCTM(mContext, 1, -1);
    }
    // The body runs before the members are destroyed, so the context goes while its pixels still
    // exist.
    ~FlippedBitmap() { CGContextRelease(mContext); }
    // A copy would release the same context twice.
    FlippedBitmap(const FlippedBitmap&) = delete;
    FlippedBitmap& operator=(const FlippedBitmap&) = delete;
    operator CGContextRef() const { return mContext; }

    // 0xAARRGGBB of the pixel in column x, row y from the top.
    UInt32 At(int x, int y) const {
        // Drawing may still be pending in the context; flushing brings it into the pixels before
        // they are read.
        CGContextFlush(mContext);
        return mPixels[size_t(y * kWidth + x)];
    }
    // Whether every pixel is still transparent.
    bool Untouched() const {
        CGContextFlush(mContext);
        for (UInt32 pixel : mPixels)
            if (pixel != 0) return false;
        return true;
    }

private:
    std::vector<UInt32> mPixels;
    CGContextRef mContext = nullptr;
};

TEST_F(CopyTest, A32BitWorldLandsTopRowAtTheTopOfTheContextsRectangle) {
    PaintRedOverBlue(*mView);
    FlippedBitmap b;
    ASSERT_EQ(mView->CopyImageToCG(b, Rect{10, 10, 70, 90}), noErr);
    // Pixel() masks the top byte off but At() does not, so this also checks that the copy is
    // opaque.
    EXPECT_EQ(b.At(10, 10), 0xFF000000 | kRed);
    EXPECT_EQ(b.At(89, 39), 0xFF000000 | kRed);
    EXPECT_EQ(b.At(10, 40), 0xFF000000 | kBlue);
    EXPECT_EQ(b.At(89, 69), 0xFF000000 | kBlue);
    EXPECT_EQ(b.At(9, 10), 0u);
    EXPECT_EQ(b.At(10, 9), 0u);
    EXPECT_EQ(b.At(10, 70), 0u);
    EXPECT_EQ(b.At(90, 10), 0u);
}

// Read as 32-bit pixels an 8-bit world would be read past its memory.
TEST_F(CopyTest, AnEightBitWorldIsRefusedAndNothingDrawn) {
    mView->DoSetDepth(8, nullptr, nullptr);
    FlippedBitmap b;
    // The rectangle is the one the 32-bit copy accepts, which leaves the depth as the reason for
    // the refusal.
    EXPECT_EQ(mView->CopyImageToCG(b, Rect{10, 10, 70, 90}), paramErr);
    EXPECT_TRUE(b.Untouched());
}

} // namespace
