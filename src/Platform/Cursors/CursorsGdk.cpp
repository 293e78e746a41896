/*
 * Turns a 16 by 16 one-bit cursor and its mask into an RGBA pixbuf, makes a GDK cursor from it and
 * sets that on the toplevel windows of the default display's screen. The cursor set last stays
 * referenced in sShown, so that a later count can recognise it by its pointer.
 */
#include "Platform/Cursors/CursorsGdk.h"

#include <gdk/gdk.h>

namespace {

// Holds one reference; null until a Show succeeds, and replaced only by a later success.
GdkCursor* sShown = nullptr;

// The leftmost pixel is the highest bit: h 0 shifts by 15, h 15 by 0.
bool Bit(const UInt16* rows, int h, int v) {
    return (rows[v] >> (15 - h)) & 1;
}

// Black where the image and mask are set, white where only the mask is, clear elsewhere; an
// image pixel outside the mask (an inverting pixel, which GDK cannot show) is black.
GdkPixbuf* Pixels(const Cursor& cursor) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
    if (pixbuf == nullptr) return nullptr;
    guchar* data = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int v = 0; v < 16; ++v)
        for (int h = 0; h < 16; ++h) {
            guchar* p = data + v * stride + 4 * h;
            const bool image = Bit(cursor.data, h, v), mask = Bit(cursor.mask, h, v);
            const guchar level = image ? 0 : 255;
            p[0] = p[1] = p[2] = level;
            p[3] = (image || mask) ? 255 : 0;
        }
    return pixbuf;
}

} // namespace

namespace CursorsGdk {

void Show(const Cursor& cursor) {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return;
    GdkPixbuf* pixbuf = Pixels(cursor);
    if (pixbuf == nullptr) return;
    // A hot spot outside the image moves to the nearest edge: h 20 becomes 15.
    const int x = CLAMP(cursor.hotSpot.h, 0, 15), y = CLAMP(cursor.hotSpot.v, 0, 15);
    GdkCursor* made = gdk_cursor_new_from_pixbuf(display, pixbuf, x, y);
    g_object_unref(pixbuf);
    if (made == nullptr) return;
    GList* windows = gdk_screen_get_toplevel_windows(gdk_display_get_default_screen(display));
    for (GList* w = windows; w != nullptr; w = w->next)
        gdk_window_set_cursor(GDK_WINDOW(w->data), made);
    g_list_free(windows);
    // Released only after the windows have the new cursor; a failure above leaves the old one
    // showing.
    if (sShown != nullptr) g_object_unref(sShown);
    sShown = made;
}

int WindowsShowingLast() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr || sShown == nullptr) return 0;
    int count = 0;
    GList* windows = gdk_screen_get_toplevel_windows(gdk_display_get_default_screen(display));
    for (GList* w = windows; w != nullptr; w = w->next)
        if (gdk_window_get_cursor(GDK_WINDOW(w->data)) == sShown) ++count;
    g_list_free(windows);
    return count;
}

} // namespace CursorsGdk
