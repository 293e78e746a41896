#include "Platform/GraphicsImport/CGImageDecoding.h"

#include "Platform/GraphicsImport/PictureStreams.h"
#include "Platform/Quartz/CGObjects.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxSide = 32767;
constexpr gint64 kMaxPixels = gint64(1) << 24;
constexpr gint64 kMaxSourcePixels = gint64(1) << 28;

// What the loader is asked for once the header gave the picture's size: nothing more (only the
// size), the picture whole, or the picture at a size of its own.
struct Sizing {
    bool headerOnly = false;
    gint64 width = 0, height = 0; // wanted; 0 for the picture's own
    gint sourceWidth = 0, sourceHeight = 0;
};

bool Holdable(gint64 width, gint64 height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

// Stops the loader before it allocates the pixels of a picture too large to hold (a size of 0
// stops it), or asks it to scale while it reads.
void Prepare(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
    auto* sizing = static_cast<Sizing*>(data);
    sizing->sourceWidth = width;
    sizing->sourceHeight = height;
    if (sizing->headerOnly) {
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    } else if (sizing->width == 0) {
        if (!Holdable(width, height)) gdk_pixbuf_loader_set_size(loader, 0, 0);
    } else if (width <= 0 || height <= 0 || gint64(width) * height > kMaxSourcePixels ||
               !Holdable(sizing->width, sizing->height)) {
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    } else {
        gdk_pixbuf_loader_set_size(loader, gint(sizing->width), gint(sizing->height));
    }
}

// The picture decoded by the loader of the kind as the sizing asks, or null.
GdkPixbuf* Decode(const char* kind, const guchar* bytes, gsize size, Sizing& sizing) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(kind, nullptr);
    if (loader == nullptr) return nullptr;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(Prepare), &sizing);
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, bytes, size, &error);
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* pixbuf = ok && !sizing.headerOnly ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr) g_object_ref(pixbuf);
    if (error != nullptr) g_error_free(error);
    g_object_unref(loader);
    // A loader that scales after reading must give the size asked for.
    if (pixbuf != nullptr && sizing.width != 0 &&
        (gdk_pixbuf_get_width(pixbuf) != sizing.width ||
         gdk_pixbuf_get_height(pixbuf) != sizing.height)) {
        g_object_unref(pixbuf);
        return nullptr;
    }
    return pixbuf;
}

void ReleasePixbuf(void* info, const void*, size_t) {
    g_object_unref(static_cast<GdkPixbuf*>(info));
}

CGImageRef ImageOf(GdkPixbuf* pixbuf, bool shouldInterpolate, CGColorRenderingIntent intent) {
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels != (alpha ? 4 : 3)) {
        g_object_unref(pixbuf);
        return nullptr;
    }
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        pixbuf, gdk_pixbuf_read_pixels(pixbuf), gdk_pixbuf_get_byte_length(pixbuf), ReleasePixbuf);
    if (provider == nullptr) {
        g_object_unref(pixbuf);
        return nullptr;
    }
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image =
        CGImageCreate(size_t(gdk_pixbuf_get_width(pixbuf)), size_t(gdk_pixbuf_get_height(pixbuf)),
                      8, size_t(8 * channels), size_t(gdk_pixbuf_get_rowstride(pixbuf)), space,
                      alpha ? kCGImageAlphaLast : kCGImageAlphaNone, provider, nullptr,
                      shouldInterpolate, intent);
    CGColorSpaceRelease(space);
    CGDataProviderRelease(provider);
    return image;
}

CGImageRef Create(const char* kind, CGDataProviderRef source, const CGFloat decode[],
                  bool shouldInterpolate, CGColorRenderingIntent intent, Sizing sizing = {}) {
    if (source == nullptr || decode != nullptr || source->data == nullptr) return nullptr;
    const auto* bytes = static_cast<const guchar*>(source->data);
    GdkPixbuf* pixbuf = Decode(kind, bytes, source->size, sizing);
    return pixbuf != nullptr ? ImageOf(pixbuf, shouldInterpolate, intent) : nullptr;
}

bool IsWhole(const char* kind, CGDataProviderRef source) {
    if (source == nullptr || source->data == nullptr) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(source->data);
    return std::strcmp(kind, "png") == 0 ? PNGIsWhole(bytes, source->size)
                                         : JPEGIsWhole(bytes, source->size);
}

bool HeaderSize(const char* kind, CGDataProviderRef source, size_t* width, size_t* height) {
    if (!IsWhole(kind, source)) return false;
    Sizing sizing;
    sizing.headerOnly = true;
    Decode(kind, static_cast<const guchar*>(source->data), source->size, sizing);
    if (sizing.sourceWidth <= 0 || sizing.sourceHeight <= 0) return false;
    *width = size_t(sizing.sourceWidth);
    *height = size_t(sizing.sourceHeight);
    return true;
}

CGImageRef CreateAtSize(const char* kind, CGDataProviderRef source, size_t width, size_t height,
                        const CGFloat decode[], bool shouldInterpolate,
                        CGColorRenderingIntent intent) {
    if (!IsWhole(kind, source) || !Holdable(gint64(std::min<size_t>(width, kMaxSide + 1)),
                                            gint64(std::min<size_t>(height, kMaxSide + 1))))
        return nullptr;
    Sizing sizing;
    sizing.width = gint64(width);
    sizing.height = gint64(height);
    return Create(kind, source, decode, shouldInterpolate, intent, sizing);
}

} // namespace

CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source, const CGFloat decode[],
                                             bool shouldInterpolate,
                                             CGColorRenderingIntent intent) {
    if (source == nullptr || source->data == nullptr ||
        !JPEGIsWhole(static_cast<const std::uint8_t*>(source->data), source->size))
        return nullptr;
    return Create("jpeg", source, decode, shouldInterpolate, intent);
}

CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat decode[],
                                            bool shouldInterpolate, CGColorRenderingIntent intent) {
    if (source == nullptr || source->data == nullptr ||
        !PNGIsWhole(static_cast<const std::uint8_t*>(source->data), source->size))
        return nullptr;
    return Create("png", source, decode, shouldInterpolate, intent);
}

bool CGImageGetJPEGDataProviderSize(CGDataProviderRef source, size_t* width, size_t* height) {
    return HeaderSize("jpeg", source, width, height);
}

bool CGImageGetPNGDataProviderSize(CGDataProviderRef source, size_t* width, size_t* height) {
    return HeaderSize("png", source, width, height);
}

CGImageRef CGImageCreateWithJPEGDataProviderAtSize(CGDataProviderRef source, size_t width,
                                                   size_t height, const CGFloat decode[],
                                                   bool shouldInterpolate,
                                                   CGColorRenderingIntent intent) {
    return CreateAtSize("jpeg", source, width, height, decode, shouldInterpolate, intent);
}

CGImageRef CGImageCreateWithPNGDataProviderAtSize(CGDataProviderRef source, size_t width,
                                                  size_t height, const CGFloat decode[],
                                                  bool shouldInterpolate,
                                                  CGColorRenderingIntent intent) {
    return CreateAtSize("png", source, width, height, decode, shouldInterpolate, intent);
}
