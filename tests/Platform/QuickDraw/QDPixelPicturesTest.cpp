/*
 * Turns small pixel arrays into pictures, draws them into a test world and compares the pixels,
 * then checks that unusable sizes give a null handle.
 */
#include "Platform/QuickDraw/QDPixelPictures.h"

#include "Platform/QuickDraw/PictureTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The pixels come back from the picture as they went in, translucent ones over white; the
// frame is the pixels' size.
TEST(QDPixelPictures, APictureOfPixelsDrawsThem) {
    const std::vector<UInt32> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                        0x00123456, 0x80000000, 0xFF102030};
    PicHandle picture = QDPictureFromPixels(pixels, 3, 2);
    ASSERT_NE(picture, nullptr);
    Rect frame{};
    QDGetPictureBounds(picture, &frame);
    EXPECT_EQ(frame.right - frame.left, 3);
    EXPECT_EQ(frame.bottom - frame.top, 2);
    const Rect bounds = {0, 0, 2, 3};
    TestWorld world(bounds);
    DrawPicture(picture, &bounds);
    // The comparison masks off the top byte. The fully transparent 0x00123456 leaves the white
    // ground, and black at alpha 0x80 leaves 255 - 128 = 127, or 0x7F, of it.
    const UInt32 expected[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x7F7F7F, 0x102030};
    for (SInt16 v = 0; v < 2; ++v)
        for (SInt16 h = 0; h < 3; ++h)
            EXPECT_EQ(world.At(h, v) & 0xFFFFFF, expected[v * 3 + h]) << h << "," << v;
    KillPicture(picture);
}

struct BadSize {
    const char* name;
    SInt32 width, height;
    size_t count;
};

// The third case brings its full 32768 pixels, so the width alone, one past the SInt16 maximum,
// must refuse it. The last has 3 pixels where 2 x 2 needs 4.
const BadSize kBadSizes[] = {
    {"no pixels", 0, 0, 0},
    {"negative width", -1, 2, 2},
    {"wider than a picture", 32768, 1, 32768},
    {"fewer pixels than the size", 2, 2, 3},
};

TEST(QDPixelPictures, SizesAPictureCannotHoldGiveNone) {
    for (const BadSize& c : kBadSizes)
        EXPECT_EQ(QDPictureFromPixels(std::vector<UInt32>(c.count, 0xFF000000), c.width, c.height),
                  nullptr)
            << c.name;
}

} // namespace
