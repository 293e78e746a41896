// Quartz images of JPEG and PNG data: the size a picture's header gives, and a picture decoded
// straight at a smaller size, which works for pictures too large to decode whole.
#include "Platform/GraphicsImport/CGImageDecoding.h"

#include "Platform/Quartz/ImagePixels.h"
#include "Support/PNGBytes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UInt32 kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Red on the left half, blue on the right.
TestPNG::RGB Halves(std::uint32_t x, std::uint32_t width) {
    return x < width / 2 ? TestPNG::RGB{255, 0, 0} : TestPNG::RGB{0, 0, 255};
}

std::string PNGHalves(std::uint32_t width, std::uint32_t height) {
    return TestPNG::Picture(width, height,
                            [width](std::uint32_t x, std::uint32_t) { return Halves(x, width); });
}

// The same picture as JPEG, through GdkPixbuf's own writer.
std::string JPEGHalves(std::uint32_t width, std::uint32_t height) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, int(width), int(height));
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const TestPNG::RGB c = Halves(x, width);
            guchar* p = pixels + y * stride + x * 3;
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", nullptr, "quality", "95", nullptr);
    std::string bytes(buffer, size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return bytes;
}

class Provider {
public:
    explicit Provider(const std::string& bytes)
        : mBytes(bytes),
          mProvider(CGDataProviderCreateWithData(nullptr, mBytes.data(), mBytes.size(), nullptr)) {}
    ~Provider() { CGDataProviderRelease(mProvider); }
    operator CGDataProviderRef() const { return mProvider; }

private:
    std::string mBytes;
    CGDataProviderRef mProvider;
};

struct Kind {
    const char* name;
    std::string (*make)(std::uint32_t, std::uint32_t);
    bool (*size)(CGDataProviderRef, size_t*, size_t*);
    CGImageRef (*atSize)(CGDataProviderRef, size_t, size_t, const CGFloat*, bool,
                         CGColorRenderingIntent);
    int tolerance;
};

const Kind kKinds[] = {
    {"PNG", PNGHalves, CGImageGetPNGDataProviderSize, CGImageCreateWithPNGDataProviderAtSize, 0},
    {"JPEG", JPEGHalves, CGImageGetJPEGDataProviderSize, CGImageCreateWithJPEGDataProviderAtSize,
     24},
};

// The header's size, read without the pixels; data of the other kind or cut short has none.
TEST(CGImageDecoding, ReadsTheSizeTheHeaderGives) {
    for (const Kind& kind : kKinds) {
        const std::string bytes = kind.make(300, 200);
        size_t width = 0, height = 0;
        EXPECT_TRUE(kind.size(Provider(bytes), &width, &height)) << kind.name;
        EXPECT_EQ(width, 300u) << kind.name;
        EXPECT_EQ(height, 200u) << kind.name;
        EXPECT_FALSE(kind.size(Provider(bytes.substr(0, bytes.size() / 2)), &width, &height))
            << kind.name << " cut short";
        const std::string other = (&kind == &kKinds[0] ? kKinds[1] : kKinds[0]).make(4, 4);
        EXPECT_FALSE(kind.size(Provider(other), &width, &height)) << kind.name << " other kind";
    }
    size_t width = 0, height = 0;
    EXPECT_TRUE(
        CGImageGetPNGDataProviderSize(Provider(TestPNG::Claiming(20000, 20000)), &width, &height));
    EXPECT_EQ(width, 20000u);
}

// Decoded at a tenth of its size the picture keeps its halves; a size of 0 or beyond what an
// image holds gives none.
TEST(CGImageDecoding, DecodesStraightAtTheSizeAsked) {
    for (const Kind& kind : kKinds) {
        const Provider data(kind.make(400, 200));
        CGImageRef image = kind.atSize(data, 40, 20, nullptr, false, kCGRenderingIntentDefault);
        ASSERT_NE(image, nullptr) << kind.name;
        EXPECT_EQ(CGImageGetWidth(image), 40u) << kind.name;
        EXPECT_EQ(CGImageGetHeight(image), 20u) << kind.name;
        EXPECT_EQ(CGImageGetBytesPerRow(image), 160u) << kind.name << ": 4 bytes a pixel";
        const std::vector<UInt32> pixels = PixelsOf(image);
        EXPECT_TRUE(NearInColour(pixels[10 * 40 + 5], kRed, kind.tolerance)) << kind.name;
        EXPECT_TRUE(NearInColour(pixels[10 * 40 + 35], kBlue, kind.tolerance)) << kind.name;
        CGImageRelease(image);
        for (const auto& [w, h] : {std::pair<size_t, size_t>{0, 20}, {40, 0}, {40000, 20}})
            EXPECT_EQ(kind.atSize(data, w, h, nullptr, false, kCGRenderingIntentDefault), nullptr)
                << kind.name << " " << w << " by " << h;
    }
}

// A picture of more than 2^24 pixels is refused whole but decodes at a size an image holds;
// one whose header claims more than 2^28 pixels is refused at any size.
TEST(CGImageDecoding, ScalesPicturesTooLargeToDecodeWhole) {
    const Provider large(TestPNG::Solid(5000, 4000, {0, 0, 255}));
    EXPECT_EQ(CGImageCreateWithPNGDataProvider(large, nullptr, false, kCGRenderingIntentDefault),
              nullptr);
    CGImageRef image = CGImageCreateWithPNGDataProviderAtSize(large, 500, 400, nullptr, false,
                                                              kCGRenderingIntentDefault);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CGImageGetWidth(image), 500u);
    EXPECT_EQ(PixelsOf(image)[200 * 500 + 250], kBlue);
    CGImageRelease(image);
    EXPECT_EQ(CGImageCreateWithPNGDataProviderAtSize(Provider(TestPNG::Claiming(20000, 20000)), 100,
                                                     100, nullptr, false,
                                                     kCGRenderingIntentDefault),
              nullptr);
}

} // namespace
