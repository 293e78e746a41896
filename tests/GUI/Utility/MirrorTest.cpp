// Mirroring of offscreen worlds for mirrored prints: rows reversed pixel by pixel or the image
// turned upside down, in 8- and 32-bit worlds of odd and even sizes and in bands wider than a
// 14-bit row stride, with the bytes past a row's pixels left alone; the block guard that
// mirrors before it copies back, and the long-lived world with its background.

#include "GUI/Utility/LMirrorGWorld.h"
#include "GUI/Utility/StMirrorGWorld.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MirrorCase {
    const char* name;
    SInt16 depth;        // of the world
    SInt16 flipperDepth; // the flipper was made with
    UInt16 orientation;
    SInt16 width;
    SInt16 height;
};

std::ostream& operator<<(std::ostream& os, const MirrorCase& c) {
    return os << c.name;
}

// A byte of every position of the world's memory, so each pixel is told apart from its
// neighbours and the bytes after a row's pixels are marked too.
UInt8 Pattern(size_t offset, size_t row) {
    return UInt8(offset * 7 + row * 31 + offset / 251);
}

class MirrorTest : public testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, EveryPixelMovesToItsMirroredPlaceAndTheRestStays) {
    const MirrorCase& c = GetParam();
    const Rect bounds{5, -3, SInt16(5 + c.height), SInt16(-3 + c.width)};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, c.depth, &bounds, nullptr, nullptr, 0), noErr);
    PixMapHandle pm = GetGWorldPixMap(world);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    const size_t stride = size_t(GetPixRowBytes(pm));
    const size_t pixelBytes = size_t(c.depth / 8);
    const size_t used = pixelBytes * size_t(c.width);
    ASSERT_GE(stride, used);
    for (size_t v = 0; v < size_t(c.height); ++v)
        for (size_t k = 0; k < stride; ++k)
            base[v * stride + k] = Pattern(k, v);
    UnlockPixels(pm);

    SBitmapFlipper(c.orientation, c.flipperDepth).DoMirror(world);

    base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    const bool acrossRows = c.orientation == 0 || c.orientation == 2;
    size_t wrong = 0;
    for (size_t v = 0; v < size_t(c.height); ++v)
        for (size_t k = 0; k < stride; ++k) {
            size_t fromK = k, fromV = v;
            if (k < used) {
                if (acrossRows)
                    fromK = (size_t(c.width) - 1 - k / pixelBytes) * pixelBytes + k % pixelBytes;
                else
                    fromV = size_t(c.height) - 1 - v;
            }
            if (base[v * stride + k] != Pattern(fromK, fromV) && wrong++ < 5)
                ADD_FAILURE() << "byte " << k << " of row " << v;
        }
    EXPECT_EQ(wrong, 0u);
    UnlockPixels(pm);
    DisposeGWorld(world);
}

const MirrorCase kMirrorCases[] = {
    {"8-bit rows of even width", 8, 8, 0, 6, 4},
    {"8-bit rows of odd width", 8, 8, 2, 7, 3},
    {"8-bit upside down, even height", 8, 8, 1, 6, 4},
    {"8-bit upside down, odd height keeps the middle row", 8, 8, 3, 5, 5},
    {"32-bit rows of even width", 32, 32, 0, 8, 2},
    {"32-bit rows of three keep the middle pixel", 32, 32, 2, 3, 5},
    {"32-bit upside down, even height", 32, 32, 1, 4, 4},
    {"32-bit upside down, odd height", 32, 32, 1, 3, 7},
    {"a single row upside down is unchanged", 32, 32, 1, 5, 1},
    {"a one-pixel-wide column across is unchanged", 8, 8, 0, 1, 5},
    {"a 5000-pixel-wide 32-bit band across", 32, 32, 0, 5000, 3},
    {"a 5000-pixel-wide 32-bit band upside down", 32, 32, 1, 5000, 4},
    // The world's own pixels count, not the depth asked for (0 is the screen's).
    {"a flipper made at the screen depth", 32, 0, 0, 9, 2},
    {"a flipper made for 16 bits on a 32-bit world", 32, 16, 2, 6, 2},
    {"a flipper made for 32 bits on an 8-bit world", 8, 32, 0, 5, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, MirrorTest, testing::ValuesIn(kMirrorCases), DescribedCaseName());

TEST(MirrorTest, NoWorldIsLeftAlone) {
    SBitmapFlipper(0, 32).DoMirror(nullptr);
}

// A port of 10 by 3 with a mark at its left end; the block draws a bar at the left end of a
// part of it, which the port shows at the right end of that part, and the mark that was there
// before the block is not mirrored with it.
TEST(MirrorGWorldTest, TheBlocksDrawingReachesThePortMirrored) {
    TestWorld port({0, 0, 3, 10});
    port.Fill(kWhiteRGB);
    const Rect mark{0, 0, 3, 1};
    PaintRect(&mark);
    {
        StMirrorGWorld mirror({0, 0, 3, 10}, 0);
        ASSERT_NE(mirror.GetMacGWorld(), nullptr);
        const Rect bar{0, 0, 2, 3};
        PaintRect(&bar);
        EXPECT_EQ(port.At(0, 0), kBlackPixel) << "the port is untouched during the block";
    }
    EXPECT_EQ(port.Picture({0, 0, 3, 10}), ".......###\n"
                                           ".......###\n"
                                           "..........\n");
    {
        StMirrorGWorld upsideDown({0, 0, 3, 10}, 1, 8);
        const Rect bar{0, 0, 1, 4};
        PaintRect(&bar);
    }
    EXPECT_EQ(port.Picture({0, 0, 3, 10}), "..........\n"
                                           "..........\n"
                                           "####......\n");
}

TEST(MirrorGWorldTest, TheLongLivedWorldErasesToItsBackgroundAndCopiesUntinted) {
    TestWorld port({0, 0, 2, 4});
    port.Fill(kWhiteRGB);
    const RGBColor green = kGreenRGB;
    LMirrorGWorld world({0, 0, 2, 4}, 0, 32, 0, nullptr, nullptr, &green);
    world.Erase();
    world.BeginDrawing();
    const Rect left{0, 0, 2, 1};
    PaintRect(&left);
    world.EndDrawing();
    world.DoMirror(world.GetMacGWorld());

    RGBForeColor(&kRedRGB);
    RGBBackColor(&kBlueRGB);
    world.CopyImage(port, {0, 0, 2, 4});
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_EQ(fore.red, 0xFFFF);
    EXPECT_EQ(back.blue, 0xFFFF);
    EXPECT_EQ(port.At(0, 0), 0x00FF00u);
    EXPECT_EQ(port.At(2, 1), 0x00FF00u);
    EXPECT_EQ(port.At(3, 0), kBlackPixel);

    LMirrorGWorld white({0, 0, 2, 4}, 1);
    white.BeginDrawing();
    PaintRect(&left);
    white.EndDrawing();
    white.Erase();
    white.CopyImage(port, {0, 0, 2, 4});
    EXPECT_EQ(port.Picture({0, 0, 2, 4}), "....\n....\n");
}

} // namespace
