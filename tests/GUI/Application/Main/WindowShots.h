#pragma once
// Pictures of a program's windows taken through the X server (XGetImage), and their comparison
// with a reference picture in tests/data. The program draws the same pixels on every run; a
// pixel differs when a component is more than 16 off (the canvas's grey workspace is 25 off
// white), and 1 percent of them may, for text and antialiased edges.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace WindowShots {

// The window's contents as they are on the screen now; null when it cannot be read. The caller
// owns the picture.
inline GdkPixbuf* Shot(Display* x, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes)) return nullptr;
    XImage* image = XGetImage(x, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return nullptr;
    GdkPixbuf* shot =
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, attributes.width, attributes.height);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    guchar* pixels = gdk_pixbuf_get_pixels(shot);
    // A component of the pixel by its mask, scaled to 8 bits.
    const auto component = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return guchar(mask == 0 ? 0 : ((pixel >> shift) & mask) * 255 / mask);
    };
    for (int y = 0; y < attributes.height; ++y)
        for (int h = 0; h < attributes.width; ++h) {
            const unsigned long pixel = XGetPixel(image, h, y);
            guchar* out = pixels + y * stride + h * 3;
            out[0] = component(pixel, image->red_mask);
            out[1] = component(pixel, image->green_mask);
            out[2] = component(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return shot;
}

constexpr int kComponentTolerance = 16;
constexpr int kDifferentPercent = 1;

inline int DifferentPixels(GdkPixbuf* shot, GdkPixbuf* expected) {
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const int expectedChannels = gdk_pixbuf_get_n_channels(expected);
    int different = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
            const guchar* a =
                gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) + x * channels;
            const guchar* b = gdk_pixbuf_get_pixels(expected) +
                              y * gdk_pixbuf_get_rowstride(expected) + x * expectedChannels;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > kComponentTolerance) {
                    ++different;
                    break;
                }
        }
    return different;
}

inline bool LooksLike(GdkPixbuf* shot, GdkPixbuf* expected, int& different) {
    const int width = gdk_pixbuf_get_width(shot), height = gdk_pixbuf_get_height(shot);
    different = gdk_pixbuf_get_width(expected) == width && gdk_pixbuf_get_height(expected) == height
                    ? DifferentPixels(shot, expected)
                    : width * height;
    return different <= width * height * kDifferentPercent / 100;
}

// Waits until the window looks like the reference, as it does once the program has drawn it,
// for up to the seconds given; a window that never does fails, its last picture written beside
// the temporary files for a look. With BM_UPDATE_REFERENCES the window is given a few seconds
// to be drawn and written as the reference.
inline void ExpectLooksLikeReference(Display* x, Window window, const std::string& reference,
                                     int seconds = 30) {
    if (std::getenv("BM_UPDATE_REFERENCES") != nullptr) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        GdkPixbuf* shot = Shot(x, window);
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(gdk_pixbuf_save(shot, reference.c_str(), "png", nullptr, nullptr));
        g_object_unref(shot);
        return;
    }
    GdkPixbuf* expected = gdk_pixbuf_new_from_file(reference.c_str(), nullptr);
    ASSERT_NE(expected, nullptr) << reference;
    GdkPixbuf* shot = nullptr;
    int different = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (shot != nullptr) g_object_unref(shot);
        shot = Shot(x, window);
        if (shot != nullptr && LooksLike(shot, expected, different)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            if (shot == nullptr) {
                ADD_FAILURE() << "the window could not be read";
                break;
            }
            const std::string actual =
                (std::filesystem::temp_directory_path() /
                 std::filesystem::path(reference).filename().replace_extension("actual.png"))
                    .string();
            gdk_pixbuf_save(shot, actual.c_str(), "png", nullptr, nullptr);
            ADD_FAILURE() << different << " pixels of the " << gdk_pixbuf_get_width(shot) << "x"
                          << gdk_pixbuf_get_height(shot) << " window differ from " << reference
                          << " (written to " << actual << ")";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (shot != nullptr) g_object_unref(shot);
    g_object_unref(expected);
}

} // namespace WindowShots
