/*
 * Builds images from raw bytes in several pixel layouts, draws them into bitmaps and compares the
 * resulting pixels. One table of colours feeds a table of layouts, where a small function per
 * layout writes a colour in that layout's byte order, so each layout must end in the same expected
 * pixels. Other tests cover refused arguments and ownership: an image holds its provider, and the
 * provider hands its data back once the last reference is gone.
 */
#include "Platform/Quartz/CGImage.h"

#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/QuartzTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CGImage : public QuartzTest {};

struct Rgba {
    UInt8 r, g, b, a;
};

// Red, green / blue, white (the top row first).
const Rgba kPixels[4] = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
const UInt32 kExpected[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

struct LayoutCase {
    const char* name;
    size_t bitsPerPixel;
    CGBitmapInfo info;
    bool gray;
    std::vector<UInt8> (*bytes)(const Rgba&);
};

const LayoutCase kLayouts[] = {
    {"ARGB", 32, kCGImageAlphaFirst, false,
     [](const Rgba& p) {
         return std::vector<UInt8>{p.a, p.r, p.g, p.b};
     }},
    {"xRGB", 32, kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Big, false,
     [](const Rgba& p) {
         return std::vector<UInt8>{0, p.r, p.g, p.b};
     }},
    {"BGRx host", 32, kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host, false,
     [](const Rgba& p) {
         // On a little-endian host the 32-bit value has blue in its lowest byte, so blue is stored
         // first. The skipped byte is 0 and must not be read as alpha, or the pixel would vanish.
         return std::vector<UInt8>{p.b, p.g, p.r, 0x00};
     }},
    {"BGRA host", 32, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host, false,
     [](const Rgba& p) {
         return std::vector<UInt8>{p.b, p.g, p.r, p.a};
     }},
    {"RGBA", 32, kCGImageAlphaPremultipliedLast, false,
     [](const Rgba& p) {
         return std::vector<UInt8>{p.r, p.g, p.b, p.a};
     }},
    {"RGBx", 32, kCGImageAlphaNoneSkipLast, false,
     [](const Rgba& p) {
         // The filler 7, taken as alpha, would make the pixel nearly transparent instead of
         // opaque.
         return std::vector<UInt8>{p.r, p.g, p.b, 7};
     }},
    {"RGB", 24, kCGImageAlphaNone, false,
     [](const Rgba& p) {
         return std::vector<UInt8>{p.r, p.g, p.b};
     }},
};

// An image of the 2 by 2 pixels in the layout, each row padded by 3 bytes.
CGImageRef MakeImage(const LayoutCase& layout, std::vector<UInt8>& data) {
    // Two pixels of 32 bits give 8 + 3 = 11 bytes a row, and of 24 bits 6 + 3 = 9, so reading rows
    // as tightly packed would shift the second one.
    size_t rowBytes = 2 * layout.bitsPerPixel / 8 + 3;
    data.assign(rowBytes * 2, 0xEE);
    for (int i = 0; i < 4; ++i) {
        auto bytes = layout.bytes(kPixels[i]);
        // Pixel 3 is the second of the second row: with 4-byte pixels it starts at 11 + 4 = 15.
        std::copy(bytes.begin(), bytes.end(),
                  data.begin() + (i / 2) * rowBytes + (i % 2) * bytes.size());
    }
    // Without a release function the provider does not own the bytes, so the caller's vector has
    // to outlive the image.
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, data.data(), data.size(), nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(2, 2, 8, layout.bitsPerPixel, rowBytes, rgb, layout.info,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}

TEST_F(CGImage, EveryLayoutDrawsUprightInItsRectangle) {
    for (const LayoutCase& layout : kLayouts) {
        std::vector<UInt8> data;
        CGImageRef image = MakeImage(layout, data);
        ASSERT_NE(image, nullptr) << layout.name;
        EXPECT_EQ(CGImageGetWidth(image), 2u);
        TestBitmap b(4, 4);
        CGContextDrawImage(b, CGRectMake(0, 0, 4, 4), image); // scaled by two
        for (int i = 0; i < 4; ++i) {
            // Each source pixel fills a 2 by 2 block. Pixel 0 is read at 1, 1, right beside the
            // other three blocks, so smoothing between neighbours would show up.
            int x = (i % 2) * 2 + 1, y = (i / 2) * 2 + 1;
            EXPECT_EQ(b.At(x, y), kExpected[i]) << layout.name << " pixel " << i;
        }
        CGImageRelease(image);
    }
}

TEST_F(CGImage, GrayImagesSpreadTheirValue) {
    const UInt8 data[] = {0x00, 0x80};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, data, 2, nullptr);
    CGColorSpaceRef gray = CGColorSpaceCreateDeviceGray();
    CGImageRef image = CGImageCreate(2, 1, 8, 8, 2, gray, kCGImageAlphaNone, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    ASSERT_NE(image, nullptr);
    TestBitmap b(2, 1);
    CGContextDrawImage(b, CGRectMake(0, 0, 2, 1), image);
    EXPECT_EQ(b.At(0, 0), 0xFF000000u);
    EXPECT_EQ(b.At(1, 0), 0xFF808080u);
    CGImageRelease(image);
    CGColorSpaceRelease(gray);
    CGDataProviderRelease(provider);
}

TEST_F(CGImage, StraightAlphaIsPremultiplied) {
    const UInt8 data[] = {0x80, 0xFF, 0x00, 0x00}; // half transparent red, alpha first
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, data, 4, nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(1, 1, 8, 32, 4, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    TestBitmap b(1, 1);
    CGContextDrawImage(b, CGRectMake(0, 0, 1, 1), image);
    // Red 255 times alpha 128 / 255 gives 128, so both alpha and red read 0x80.
    EXPECT_EQ(b.At(0, 0), 0x80800000u);
    CGImageRelease(image);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
}

TEST_F(CGImage, RefusesLayoutsAndDataItCannotRead) {
    std::vector<UInt8> data(64, 0);
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, data.data(), data.size(), nullptr);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef gray = CGColorSpaceCreateDeviceGray();
    const CGFloat decode[] = {1, 0, 1, 0, 1, 0};
    struct Case {
        size_t width, height, bpc, bpp, rowBytes;
        CGColorSpaceRef space;
        CGBitmapInfo info;
        const CGFloat* decode;
    };
    // Four rows of 16 bytes match the 64 bytes of data exactly, so five rows would need 80. For
    // the overflowing case, two strides plus the 16 bytes of the last row wrap round to 14 with a
    // 64-bit size, which would seem to fit.
    const Case cases[] = {
        {4, 4, 8, 32, 16, rgb, kCGImageAlphaNone, nullptr}, // 32 bits need alpha or padding
        {4, 4, 16, 64, 32, rgb, kCGImageAlphaNoneSkipLast, nullptr}, // 16-bit components
        {4, 4, 8, 32, 16, gray, kCGImageAlphaNoneSkipLast, nullptr},
        {4, 4, 8, 32, 16, rgb, kCGImageAlphaNoneSkipLast, decode},
        {4, 5, 8, 32, 16, rgb, kCGImageAlphaNoneSkipLast, nullptr}, // more rows than data
        {4, 4, 8, 32, 12, rgb, kCGImageAlphaNoneSkipLast, nullptr}, // rows shorter than pixels
        {4, 3, 8, 32, SIZE_MAX / 2, rgb, kCGImageAlphaNoneSkipLast, nullptr}, // overflowing rows
        {0, 4, 8, 32, 16, rgb, kCGImageAlphaNoneSkipLast, nullptr},
        {4, 4, 8, 32, 16, nullptr, kCGImageAlphaNoneSkipLast, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGImageCreate(c.width, c.height, c.bpc, c.bpp, c.rowBytes, c.space, c.info,
                                provider, c.decode, false, kCGRenderingIntentDefault),
                  nullptr)
            << c.width << "x" << c.height << " " << c.bpp;
    EXPECT_EQ(CGImageCreate(4, 4, 8, 32, 16, rgb, kCGImageAlphaNoneSkipLast, nullptr, nullptr,
                            false, kCGRenderingIntentDefault),
              nullptr);
    CGColorSpaceRelease(rgb);
    CGColorSpaceRelease(gray);
    CGDataProviderRelease(provider);
}

struct Freed {
    int calls = 0;
    const void* data = nullptr;
};

// The info pointer given at creation comes back here and leads to the counter. The block's address
// is kept after the delete just to be compared, not to be read through.
void FreeBlock(void* info, const void* data, size_t) {
    auto* freed = static_cast<Freed*>(info);
    ++freed->calls;
    freed->data = data;
    delete[] static_cast<const UInt8*>(data);
}

TEST_F(CGImage, TheProviderLivesAsLongAsItsImageAndFreesItsDataOnce) {
    Freed freed;
    auto* block = new UInt8[4]{0xFF, 1, 2, 3};
    CGDataProviderRef provider = CGDataProviderCreateWithData(&freed, block, 4, FreeBlock);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(1, 1, 8, 32, 4, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    ASSERT_NE(image, nullptr);
    // From here the image's reference is what keeps the provider alive; freeing the block now
    // would leave the image without pixels.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(rgb);
    EXPECT_EQ(freed.calls, 0); // the image still holds it
    CGImageRef again = CGImageRetain(image);
    CGImageRelease(image);
    EXPECT_EQ(freed.calls, 0);
    // Retain added a second reference, so it takes this second release to let go of the image, its
    // provider and the block.
    CGImageRelease(again);
    EXPECT_EQ(freed.calls, 1);
    EXPECT_EQ(freed.data, block);
    CGImageRelease(nullptr);
    CGDataProviderRelease(nullptr);
    EXPECT_EQ(CGDataProviderCreateWithData(nullptr, nullptr, 0, nullptr), nullptr);
}

TEST_F(CGImage, DrawingIntoAnEmptyRectangleDoesNothing) {
    std::vector<UInt8> data;
    CGImageRef image = MakeImage(kLayouts[0], data);
    TestBitmap b(2, 2);
    // Zero width, like the null image below, must leave the bitmap untouched without spoiling the
    // context for the last draw.
    CGContextDrawImage(b, CGRectMake(0, 0, 0, 2), image);
    CGContextDrawImage(b, CGRectMake(0, 0, 2, 2), nullptr);
    EXPECT_EQ(b.At(0, 0), 0u);
    CGContextDrawImage(b, CGRectMake(0, 0, 2, 2), image); // the context is still sound
    EXPECT_EQ(b.At(0, 0), kExpected[0]);
    CGImageRelease(image);
}

} // namespace
