/*
 * Holds a picture as a Cairo ARGB32 surface, made at once from a Quartz image or on first use from
 * a file. The sizes, Paint and CreateScaled all go through Surface, which decodes a pending file
 * and gives null when there is no picture; they then answer 0, draw nothing or return null. The
 * image owns its surface, while the one from CreateScaled belongs to the caller.
 */
#include "BMCocoa/ChooseProject/cp_Image.h"

#include "Platform/Quartz/CGBitmapContext.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

// The pixbuf's pixels as Cairo's premultiplied ARGB32 (GDK's own conversion needs a display).
cairo_surface_t* SurfaceOfPixbuf(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || (channels != 3 && channels != 4))
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer, hence the status check.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    const guchar* in = gdk_pixbuf_read_pixels(pixbuf);
    const int inStride = gdk_pixbuf_get_rowstride(pixbuf);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each one starts at its stride and not where the last pixel ended.
        const guchar* p = in + y * inStride;
        auto* line = reinterpret_cast<guint32*>(out + y * outStride);
        for (int x = 0; x < width; ++x, p += channels) {
            const guint32 a = channels == 4 ? p[3] : 255;
            // Premultiplies a colour by alpha, rounded to the nearest: 201 at alpha 128 gives
            // 25855 / 255 = 101, where plain division would give 100.
            auto times = [a](guint32 c) { return (c * a + 127) / 255; };
            line[x] = (a << 24) | (times(p[0]) << 16) | (times(p[1]) << 8) | times(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

cp_Image::~cp_Image() {
    if (mSurface != nullptr) cairo_surface_destroy(mSurface);
}

std::shared_ptr<cp_Image> cp_Image::FromQuartz(CGImageRef image) {
    if (image == nullptr) return nullptr;
    const size_t width = CGImageGetWidth(image), height = CGImageGetHeight(image);
    // Cairo's image surfaces go up to 32767 a side; checking here also keeps the casts to int in
    // range.
    if (width == 0 || height == 0 || width > 32767 || height > 32767) return nullptr;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The program's Quartz draws the image into the surface's own memory, which has Cairo's
    // layout: premultiplied alpha first in host-order words.
    cairo_surface_flush(surface);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(cairo_image_surface_get_data(surface), width, height, 8,
                              size_t(cairo_image_surface_get_stride(surface)), space,
                              kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
    CGColorSpaceRelease(space);
    if (context == nullptr) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    CGContextDrawImage(context, CGRectMake(0, 0, CGFloat(width), CGFloat(height)), image);
    CGContextRelease(context);
    // Cairo must be told that its memory was written behind its back, once the drawing context is
    // gone.
    cairo_surface_mark_dirty(surface);
    std::shared_ptr<cp_Image> made(new cp_Image);
    made->mSurface = surface;
    return made;
}

std::shared_ptr<cp_Image> cp_Image::FromFile(const std::string& path) {
    std::shared_ptr<cp_Image> made(new cp_Image);
    // Nothing is read yet, so a missing or broken file shows only later, as a null Surface.
    made->mPath = path;
    return made;
}

cairo_surface_t* cp_Image::Surface() {
    if (mSurface == nullptr && !mPath.empty()) {
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(mPath.c_str(), nullptr);
        // Clearing the path before the result is looked at allows one attempt only; a file that
        // fails to decode is not read again at every draw.
        mPath.clear();
        if (pixbuf != nullptr) {
            mSurface = SurfaceOfPixbuf(pixbuf);
            g_object_unref(pixbuf);
        }
    }
    return mSurface;
}

int cp_Image::Width() {
    return Surface() != nullptr ? cairo_image_surface_get_width(mSurface) : 0;
}

int cp_Image::Height() {
    return Surface() != nullptr ? cairo_image_surface_get_height(mSurface) : 0;
}

void cp_Image::Paint(cairo_t* cr, const cp_Rect& rect) {
    if (Surface() == nullptr || rect.width <= 0 || rect.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, rect.x, rect.y);
    // Each axis has its own scale, so the picture fills the rectangle without keeping its
    // proportions: 200 by 100 into 50 by 50 scales by 0.25 and 0.5.
    cairo_scale(cr, rect.width / Width(), rect.height / Height());
    cairo_set_source_surface(cr, mSurface, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

cairo_surface_t* cp_Image::CreateScaled(int width, int height) {
    if (Surface() == nullptr || width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(scaled);
        return nullptr;
    }
    cairo_t* cr = cairo_create(scaled);
    // Copies the picture's pixels with their alpha instead of blending them over the new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Paint(cr, {0, 0, double(width), double(height)});
    cairo_destroy(cr);
    return scaled;
}
