#pragma once
// Comparing a screenshot of a window with its reference picture in tests/data. Theme drawing
// and text may shift a little between machines: a pixel differs when a component is more than
// 64 off, and 2 percent of them may. BM_UPDATE_REFERENCES writes the screenshot as the
// reference instead.

#include "Platform/Windows/WindowTestSupport.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ScreenshotTestSupport {

// The pixels of a rectangle of the window's port (port coordinates) as a new picture.
inline GdkPixbuf* PortShot(WindowRef window, const Rect& r) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    GdkPixbuf* shot = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const UInt32 pixel =
                WindowTestSupport::PixelAt(window, SInt16(r.left + x), SInt16(r.top + y));
            guchar* p = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) + x * 3;
            p[0] = guchar(pixel >> 16);
            p[1] = guchar(pixel >> 8);
            p[2] = guchar(pixel);
        }
    return shot;
}

inline int DifferentPixels(GdkPixbuf* shot, GdkPixbuf* expected) {
    const int width = gdk_pixbuf_get_width(shot), height = gdk_pixbuf_get_height(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const int expectedChannels = gdk_pixbuf_get_n_channels(expected);
    int different = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar* a =
                gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) + x * channels;
            const guchar* b = gdk_pixbuf_get_pixels(expected) +
                              y * gdk_pixbuf_get_rowstride(expected) + x * expectedChannels;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > 64) {
                    ++different;
                    break;
                }
        }
    return different;
}

// Checks the screenshot against the reference picture (or writes it); takes no ownership.
inline void ExpectLooksLikeReference(GdkPixbuf* shot, const std::string& reference) {
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        EXPECT_TRUE(gdk_pixbuf_save(shot, reference.c_str(), "png", nullptr, nullptr));
        return;
    }
    GdkPixbuf* expected = gdk_pixbuf_new_from_file(reference.c_str(), nullptr);
    ASSERT_NE(expected, nullptr) << reference;
    const int width = gdk_pixbuf_get_width(shot), height = gdk_pixbuf_get_height(shot);
    if (gdk_pixbuf_get_width(expected) == width && gdk_pixbuf_get_height(expected) == height)
        EXPECT_LE(DifferentPixels(shot, expected), width * height / 50)
            << "the window differs from " << reference;
    else
        ADD_FAILURE() << reference << " is " << gdk_pixbuf_get_width(expected) << "x"
                      << gdk_pixbuf_get_height(expected) << ", the window " << width << "x"
                      << height;
    g_object_unref(expected);
}

} // namespace ScreenshotTestSupport
