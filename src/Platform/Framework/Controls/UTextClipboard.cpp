#include "Platform/Framework/Controls/UTextClipboard.h"

#include "Platform/Text/MacRoman.h"

#include <gtk/gtk.h>

namespace {

std::string& KeptText() {
    static std::string text;
    return text;
}

GtkClipboard* DesktopClipboard() {
    GdkDisplay* display = gdk_display_get_default();
    return display == nullptr ? nullptr
                              : gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
}

} // namespace

namespace UTextClipboard {

void SetText(const std::string& macRoman) {
    if (GtkClipboard* clipboard = DesktopClipboard()) {
        const std::string utf8 = MacRomanToUTF8(macRoman);
        gtk_clipboard_set_text(clipboard, utf8.c_str(), gint(utf8.size()));
        gtk_clipboard_store(clipboard);
    }
    KeptText() = macRoman;
}

std::string GetText() {
    if (GtkClipboard* clipboard = DesktopClipboard()) {
        gchar* utf8 = gtk_clipboard_wait_for_text(clipboard);
        if (utf8 == nullptr) return {};
        std::string text = UTF8ToMacRoman(utf8);
        g_free(utf8);
        return text;
    }
    return KeptText();
}

} // namespace UTextClipboard
