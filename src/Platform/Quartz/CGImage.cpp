/*
 * Turns a provider's bytes into a Cairo surface of premultiplied ARGB32 when the image is made.
 * Creation first has the format checked and reduced to a small layout record, then checks that the
 * data is long enough, and only then converts row by row. Rows already in Cairo's word format take
 * a quicker path that must give the same pixels as the general one. Later calls read the finished
 * surface or the reference count, not the provider's bytes.
 */
#include "Platform/Quartz/CGImage.h"

#include "Platform/Quartz/CGObjects.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

// The word copy and the byte reversal below both rely on a little-endian host, where Cairo's
// ARGB32 words lie in memory as blue, green, red, alpha.
static_assert(std::endian::native == std::endian::little);

namespace {

struct Layout {
    size_t bytesPerPixel;
    CGImageAlphaInfo alpha;
    bool littleEndian; // the 32-bit pixel's bytes are stored least significant first
};

// Checks the format and fills the layout, which is to be used only when the result is true.
// Formats of 8 and 24 bits have no alpha and are read byte by byte in the order stored, so their
// byte order flags have no effect.
bool Describe(size_t bitsPerComponent, size_t bitsPerPixel, CGColorSpaceRef space,
              CGBitmapInfo info, Layout* layout) {
    if (bitsPerComponent != 8 || space == nullptr || (info & kCGBitmapFloatComponents))
        return false;
    CGImageAlphaInfo alpha = info & kCGBitmapAlphaInfoMask;
    CGBitmapInfo order = info & kCGBitmapByteOrderMask;
    size_t components = CGColorSpaceGetNumberOfComponents(space);
    *layout = {bitsPerPixel / 8, alpha, order == kCGBitmapByteOrder32Little};
    if (bitsPerPixel == 8) return components == 1 && alpha == kCGImageAlphaNone;
    if (bitsPerPixel == 24) return components == 3 && alpha == kCGImageAlphaNone;
    bool wordOrder = order == kCGBitmapByteOrderDefault || order == kCGBitmapByteOrder32Big ||
                     order == kCGBitmapByteOrder32Little;
    // The range runs from 1 to 6, which shuts out both plain no-alpha (0) and alpha-only (7) at 32
    // bits.
    return bitsPerPixel == 32 && components == 3 && wordOrder &&
           alpha >= kCGImageAlphaPremultipliedLast && alpha <= kCGImageAlphaNoneSkipFirst;
}

// Packs a pixel whose colours never exceed its alpha, as premultiplied ARGB32 requires. Colours
// already multiplied are only capped at the alpha.
UInt32 Premultiplied(UInt32 a, UInt32 r, UInt32 g, UInt32 b, bool already) {
    if (already) {
        r = std::min(r, a), g = std::min(g, a), b = std::min(b, a);
    } else {
        // Adding 127 rounds to the nearest value: a colour of 200 at alpha 128 gives (25600 + 127)
        // / 255 = 100.
        auto times = [a](UInt32 c) { return (c * a + 127) / 255; };
        r = times(r), g = times(g), b = times(b);
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One pixel as Cairo's premultiplied ARGB32.
UInt32 Convert(const UInt8* p, const Layout& layout) {
    // The multiplication repeats the grey in all three colours: 0x80 becomes 0xFF808080.
    if (layout.bytesPerPixel == 1) return 0xFF000000 | (UInt32(p[0]) * 0x010101);
    if (layout.bytesPerPixel == 3)
        return 0xFF000000 | (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | p[2];
    UInt8 c[4] = {p[0], p[1], p[2], p[3]};
    // After the reversal c is in big-endian order, so the cases below serve both orders. Stored
    // bytes 10 20 30 FF with alpha first become FF 30 20 10, alpha in c[0].
    if (layout.littleEndian) std::reverse(c, c + 4);
    switch (layout.alpha) {
    case kCGImageAlphaPremultipliedFirst:
        return Premultiplied(c[0], c[1], c[2], c[3], true);
    case kCGImageAlphaFirst:
        return Premultiplied(c[0], c[1], c[2], c[3], false);
    case kCGImageAlphaNoneSkipFirst:
        // The padding byte is ignored; with alpha 255 the cap changes nothing.
        return Premultiplied(255, c[1], c[2], c[3], true);
    case kCGImageAlphaPremultipliedLast:
        return Premultiplied(c[3], c[0], c[1], c[2], true);
    case kCGImageAlphaLast:
        return Premultiplied(c[3], c[0], c[1], c[2], false);
    default:
        return Premultiplied(255, c[0], c[1], c[2], true);
    }
}

// Host-order 32-bit words with alpha first are Cairo's own pixels: a row is copied a word at a
// time, without the general conversion's per-pixel dispatch (thumbnails and exports make such
// images of whole pages).
bool IsCairoWords(const Layout& layout) {
    return layout.bytesPerPixel == 4 && layout.littleEndian &&
           (layout.alpha == kCGImageAlphaPremultipliedFirst ||
            layout.alpha == kCGImageAlphaNoneSkipFirst);
}

// Opaque words get their alpha byte set; premultiplied ones have each colour held to the alpha,
// as the general conversion does.
void CopyCairoWords(const UInt8* in, UInt32* line, size_t width, bool opaque) {
    for (size_t col = 0; col < width; ++col) {
        UInt32 word;
        // The provider's data need not be aligned to 4 bytes, so the word is copied out rather
        // than read through a cast pointer.
        std::memcpy(&word, in + col * 4, 4);
        if (opaque) {
            line[col] = word | 0xFF000000;
            continue;
        }
        const UInt32 a = word >> 24;
        const UInt32 r = std::min((word >> 16) & 0xFF, a), g = std::min((word >> 8) & 0xFF, a),
                     b = std::min(word & 0xFF, a);
        line[col] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

// Returns an empty surface when Cairo cannot make one. The caller has already checked that data
// covers all the rows, since nothing here tests its length.
CairoSurface Pixels(size_t width, size_t height, size_t bytesPerRow, const UInt8* data,
                    const Layout& layout) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    // Cairo reports failure through an error surface, not a null pointer, so the status has to be
    // asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    UInt8* out = cairo_image_surface_get_data(surface.get());
    size_t stride = size_t(cairo_image_surface_get_stride(surface.get()));
    for (size_t row = 0; row < height; ++row) {
        // The two strides are independent: the source's may include any padding, the surface's is
        // Cairo's choice.
        const UInt8* in = data + row * bytesPerRow;
        auto* line = reinterpret_cast<UInt32*>(out + row * stride);
        if (IsCairoWords(layout))
            CopyCairoWords(in, line, width, layout.alpha == kCGImageAlphaNoneSkipFirst);
        else
            for (size_t col = 0; col < width; ++col)
                line[col] = Convert(in + col * layout.bytesPerPixel, layout);
    }
    // Cairo has to be told that its pixels were written directly, or it may go on using what it
    // cached.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace

CGImageRef CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                         size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo,
                         CGDataProviderRef provider, const CGFloat* decode, bool shouldInterpolate,
                         CGColorRenderingIntent) {
    Layout layout;
    // The limit of 32767 is the largest side Cairo's image surfaces take, and it keeps the casts
    // to int in range.
    if (provider == nullptr || decode != nullptr || width == 0 || height == 0 || width > 32767 ||
        height > 32767 || !Describe(bitsPerComponent, bitsPerPixel, space, bitmapInfo, &layout))
        return nullptr;
    // The last row needs no padding: 10 pixels of 24 bits in 3 rows of 32 bytes need 32 * 2 + 30 =
    // 94 bytes. The overflow checks stop a huge bytesPerRow from wrapping round to a small need.
    size_t rowLength = width * layout.bytesPerPixel, needed = 0;
    if (bytesPerRow < rowLength || __builtin_mul_overflow(bytesPerRow, height - 1, &needed) ||
        __builtin_add_overflow(needed, rowLength, &needed) || provider->size < needed)
        return nullptr;
    auto* image = new (std::nothrow) CGImage;
    if (image == nullptr) return nullptr;
    image->width = width;
    image->height = height;
    image->interpolate = shouldInterpolate;
    // Retained before the conversion, so that the Release on failure gives this reference back
    // through the image's destructor.
    image->provider = CGRetainObject(provider);
    image->pixels =
        Pixels(width, height, bytesPerRow, static_cast<const UInt8*>(provider->data), layout);
    if (!image->pixels) {
        image->Release();
        return nullptr;
    }
    return image;
}

CGImageRef CGImageRetain(CGImageRef image) {
    return CGRetainObject(image);
}

void CGImageRelease(CGImageRef image) {
    CGReleaseObject(image);
}

long CFGetRetainCount(CGImageRef image) {
    return image == nullptr ? 0 : image->References();
}

size_t CGImageGetWidth(CGImageRef image) {
    return image != nullptr ? image->width : 0;
}

size_t CGImageGetHeight(CGImageRef image) {
    return image != nullptr ? image->height : 0;
}

size_t CGImageGetBytesPerRow(CGImageRef image) {
    return image != nullptr ? size_t(cairo_image_surface_get_stride(image->pixels.get())) : 0;
}
