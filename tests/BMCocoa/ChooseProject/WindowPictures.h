#pragma once
// Pictures of the bundle's windows in the display tests: a window drawn by the toolkit into
// memory, its pixels, and how far it lies from a reference picture.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace window_pictures {

// What the window shows, drawn by the toolkit into memory.
inline cairo_surface_t* Render(GtkWidget* window) {
    const int width = gtk_widget_get_allocated_width(window);
    const int height = gtk_widget_get_allocated_height(window);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(window, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

inline uint32_t Pixel(cairo_surface_t* surface, int x, int y) {
    const auto* data = cairo_image_surface_get_data(surface);
    return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) +
                                              x * 4) &
           0xFFFFFF;
}

// The share of pixels of the two pictures whose colours differ by more than a small step in
// some channel; 1 when their sizes differ.
inline double DifferingShare(cairo_surface_t* shot, GdkPixbuf* reference) {
    const int width = cairo_image_surface_get_width(shot);
    const int height = cairo_image_surface_get_height(shot);
    if (gdk_pixbuf_get_width(reference) != width || gdk_pixbuf_get_height(reference) != height)
        return 1;
    const guchar* pixels = gdk_pixbuf_read_pixels(reference);
    const int stride = gdk_pixbuf_get_rowstride(reference);
    const int channels = gdk_pixbuf_get_n_channels(reference);
    long differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t ours = Pixel(shot, x, y);
            const guchar* theirs = pixels + y * stride + x * channels;
            const int channel[3] = {int(ours >> 16 & 0xFF), int(ours >> 8 & 0xFF),
                                    int(ours & 0xFF)};
            for (int c = 0; c < 3; ++c)
                if (std::abs(channel[c] - theirs[c]) > 24) {
                    ++differing;
                    break;
                }
        }
    return double(differing) / (double(width) * height);
}

// Fails the test when more than half a percent of the picture's pixels differ from the
// reference picture's, leaving the picture the test saw beside the test program for a look.
inline void ExpectLooksLike(cairo_surface_t* shot, const std::string& reference,
                            const char* actual) {
    GdkPixbuf* expected = gdk_pixbuf_new_from_file(reference.c_str(), nullptr);
    const double share = expected != nullptr ? DifferingShare(shot, expected) : 1;
    if (share > 0.005) {
        cairo_surface_write_to_png(shot, actual);
        ADD_FAILURE() << "the window differs from " << reference << " in " << share * 100
                      << "% of its pixels (see " << actual << ")";
    }
    if (expected != nullptr) g_object_unref(expected);
}

} // namespace window_pictures
