#include "Platform/GraphicsImport/CGImageDecoding.h"

#include "Platform/GraphicsImport/PictureStreams.h"
#include "Platform/Quartz/CGObjects.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

constexpr int kMaxSide = 32767;
constexpr gint64 kMaxPixels = gint64(1) << 24;

// Stops the loader before it allocates the pixels of a picture too large to hold.
void RefuseLargePictures(GdkPixbufLoader* loader, gint width, gint height, gpointer) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        gint64(width) * height > kMaxPixels)
        gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// The whole picture decoded by the loader of the kind, or null.
GdkPixbuf* Decode(const char* kind, const guchar* bytes, gsize size) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(kind, nullptr);
    if (loader == nullptr) return nullptr;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(RefuseLargePictures), nullptr);
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, bytes, size, &error);
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr) g_object_ref(pixbuf);
    if (error != nullptr) g_error_free(error);
    g_object_unref(loader);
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
                  bool shouldInterpolate, CGColorRenderingIntent intent) {
    if (source == nullptr || decode != nullptr || source->data == nullptr) return nullptr;
    const auto* bytes = static_cast<const guchar*>(source->data);
    GdkPixbuf* pixbuf = Decode(kind, bytes, source->size);
    return pixbuf != nullptr ? ImageOf(pixbuf, shouldInterpolate, intent) : nullptr;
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
