/*
 * Makes PNG pictures with GdkPixbuf, decodes them into Cairo image surfaces and paints those onto
 * a square target. Painter keeps the target for its whole life and the decoded pictures only from
 * Decode to the next Drop, both in its private State. A Place names its picture by position in the
 * list given to Decode, and Paint indexes that list directly, so Decode has to succeed for enough
 * files first.
 */
#include "PixbufFloor.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace PixbufFloor {

bool WritePicture(const std::string& path, int width, int height, int seed) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height);
    if (pixbuf == nullptr) return false;
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by the stride because GdkPixbuf may pad them. With width 640 and
            // seed 1, x = 320 gives red 127 + 60 = 187; larger seeds wrap at 256.
            guchar* p = pixels + y * stride + x * 3;
            p[0] = guchar((x * 255 / width + seed * 60) & 0xFF);
            p[1] = guchar((y * 255 / height + seed * 30) & 0xFF);
            p[2] = guchar(((x + y) * 255 / (width + height)) ^ (seed * 40));
        }
    const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(pixbuf);
    return saved;
}

struct Painter::State {
    cairo_surface_t* target = nullptr;
    std::vector<cairo_surface_t*> pictures;
};

Painter::Painter(int side) : mState(new State) {
    mState->target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
}

Painter::~Painter() {
    Drop();
    cairo_surface_destroy(mState->target);
    delete mState;
}

// A pixbuf's pixels as a Cairo surface, as a program drawing with Cairo would keep them.
static cairo_surface_t* SurfaceOf(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* in = gdk_pixbuf_read_pixels(pixbuf);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<guint32*>(out + y * outStride);
        for (int x = 0; x < width; ++x) {
            const guchar* p = in + y * stride + x * channels;
            // An RGB24 pixel is a native-endian word with red in bits 16 to 23; a source alpha
            // channel is stepped over, not blended.
            line[x] = 0xFF000000u | (guint32(p[0]) << 16) | (guint32(p[1]) << 8) | p[2];
        }
    }
    // The pixels were written behind Cairo's back, so it must be told.
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool Painter::Decode(const std::vector<std::string>& files) {
    // Dropping first keeps picture indices equal to file indices when Decode is called again.
    Drop();
    for (const std::string& file : files) {
        GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
        if (pixbuf == nullptr) return false;
        mState->pictures.push_back(SurfaceOf(pixbuf));
        g_object_unref(pixbuf);
    }
    return true;
}

void Painter::Paint(const std::vector<Place>& places) {
    cairo_t* cr = cairo_create(mState->target);
    for (const Place& place : places) {
        cairo_surface_t* picture = mState->pictures[size_t(place.picture)];
        cairo_save(cr);
        cairo_rectangle(cr, place.left, place.top, place.width, place.height);
        cairo_clip(cr);
        // The clip and the translation are set before the scale, so both are in target pixels.
        cairo_translate(cr, place.left, place.top);
        // A 640-pixel picture in a place 320 wide is scaled by 0.5.
        cairo_scale(cr, double(place.width) / cairo_image_surface_get_width(picture),
                    double(place.height) / cairo_image_surface_get_height(picture));
        cairo_set_source_surface(cr, picture, 0, 0);
        // Unfiltered, as the collections' images are drawn (they are made without
        // interpolation).
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(mState->target);
}

void Painter::Drop() {
    for (cairo_surface_t* picture : mState->pictures)
        cairo_surface_destroy(picture);
    mState->pictures.clear();
}

} // namespace PixbufFloor
