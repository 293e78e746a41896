#pragma once
// The pixels of a project window's canvas as the process tests compare them: a square around
// the window's middle, where the page shows its sites, clear of the menu bar, the toolbar, the
// rulers and the captions (whose items change with the commands' status and the pointer).

#include "ProgramProcess.h"
#include "WindowShots.h"

#include <algorithm>
#include <vector>

namespace CanvasPixels {

// The middle of the picture, which is given back.
inline std::vector<guchar> Canvas(GdkPixbuf* shot) {
    std::vector<guchar> pixels;
    if (shot == nullptr) return pixels;
    const int width = gdk_pixbuf_get_width(shot), height = gdk_pixbuf_get_height(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* data = gdk_pixbuf_get_pixels(shot);
    const int half = std::min(width, height) / 3;
    for (int v = height / 2 - half; v < height / 2 + half; ++v)
        pixels.insert(pixels.end(), data + v * stride + (width / 2 - half) * channels,
                      data + v * stride + (width / 2 + half) * channels);
    g_object_unref(shot);
    return pixels;
}

inline std::vector<guchar> Canvas(Display* x, Window window) {
    return Canvas(WindowShots::Shot(x, window));
}

// The canvas once it has stayed the same for half a second.
inline std::vector<guchar> SettledCanvas(Display* x, Window window) {
    std::vector<guchar> last = Canvas(x, window);
    ProgramProcess::WaitFor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<guchar> now = Canvas(x, window);
        const bool same = now == last;
        last = std::move(now);
        return same;
    });
    return last;
}

} // namespace CanvasPixels
