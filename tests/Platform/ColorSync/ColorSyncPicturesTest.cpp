/*
 * Records a red square as a picture and plays it through NCMDrawMatchedPicture with a source
 * profile in which red is sRGB's blue. A blue pixel therefore means the colours were converted,
 * red that they were not, and white that nothing was drawn. The tests also draw after a call,
 * successful or failed, to see that it left no matching session open.
 */
#include "Platform/ColorSync/ColorSyncPictures.h"

#include "ColorSyncSupport.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"

#include <cstring>

namespace {

using ColorSyncSupport::FromPixel;
using ColorSyncSupport::Near;
using ColorSyncSupport::RGB8;

// A picture of a red square, 10 by 10.
PicHandle RedSquare() {
    // The world only provides a port to record in. The picture outlives it and belongs to the
    // caller, who must kill it.
    TestWorld recorder({0, 0, 10, 10});
    const Rect frame{0, 0, 10, 10};
    PicHandle picture = OpenPicture(&frame);
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    PaintRect(&frame);
    ClosePicture();
    return picture;
}

class MatchedPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // Red of this profile is sRGB's blue; without a display the display's profile is the
        // system's, sRGB.
        TestProfiles::WriteFile(mSwapPath, TestProfiles::Make({"Swap", FourCC("mntr"), true}));
        mSwap = ColorSyncSupport::Open(mSwapPath);
        ASSERT_NE(mSwap, nullptr);
        mPicture = RedSquare();
        ASSERT_NE(mPicture, nullptr);
    }
    void TearDown() override {
        KillPicture(mPicture);
        if (mSwap != nullptr) CMCloseProfile(mSwap);
    }

    TestProfiles::InstalledFolder mFolder;
    std::filesystem::path mSwapPath = mFolder.Root() / "swap.icc";
    CMProfileRef mSwap = nullptr;
    PicHandle mPicture = nullptr;
};

TEST_F(MatchedPicture, PlaysThePictureConvertedFromTheSourceToTheDisplay) {
    TestWorld world({0, 0, 10, 20});
    // Two halves side by side, in the order top, left, bottom, right: the matched call draws
    // columns 0 to 9 and the plain one columns 10 to 19.
    const Rect left{0, 0, 10, 10}, right{0, 10, 10, 20};
    ASSERT_EQ(NCMDrawMatchedPicture(mPicture, mSwap, &left), noErr);
    EXPECT_TRUE(Near(FromPixel(world.At(5, 5)), {0, 0, 255})) << FromPixel(world.At(5, 5));
    // The session ended with the call.
    DrawPicture(mPicture, &right);
    EXPECT_TRUE(Near(FromPixel(world.At(15, 5)), {255, 0, 0})) << FromPixel(world.At(15, 5));
}

TEST_F(MatchedPicture, DrawsNothingWithoutAPictureSourceOrRectangle) {
    TestWorld world({0, 0, 10, 10});
    const Rect r{0, 0, 10, 10};
    EXPECT_EQ(NCMDrawMatchedPicture(nullptr, mSwap, &r), paramErr);
    EXPECT_EQ(NCMDrawMatchedPicture(mPicture, nullptr, &r), paramErr);
    EXPECT_EQ(NCMDrawMatchedPicture(mPicture, mSwap, nullptr), paramErr);
    EXPECT_EQ(world.At(5, 5), 0xFFFFFFu);
}

TEST_F(MatchedPicture, AnswersTheReadersErrorForAPictureCutShort) {
    TestWorld world({0, 0, 10, 10});
    const Rect r{0, 0, 10, 10};
    // Shrinking the handle keeps the beginning of the picture and drops its last four bytes, so
    // the error comes from reading the data and not from a missing argument.
    SetHandleSize(reinterpret_cast<Handle>(mPicture),
                  GetHandleSize(reinterpret_cast<Handle>(mPicture)) - 4);
    EXPECT_EQ(NCMDrawMatchedPicture(mPicture, mSwap, &r), pictureDataErr);
    EXPECT_EQ(world.At(5, 5), 0xFFFFFFu);
    // No session is left behind.
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    // A session left open would turn this red into blue.
    PaintRect(&r);
    EXPECT_TRUE(Near(FromPixel(world.At(5, 5)), {255, 0, 0}));
}

} // namespace
