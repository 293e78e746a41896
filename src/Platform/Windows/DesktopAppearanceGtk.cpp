/*
 * Turns GTK setting signals into calls of one hook. A signal only marks its kind as changed and
 * queues a single idle source, whose callback later tells the hook, theme before font. The state
 * is static and unlocked, shared by the signal handler and the idle callback.
 */
#include "Platform/Windows/DesktopAppearance.h"

#include <gtk/gtk.h>

namespace {

DesktopAppearanceHook sHook = nullptr;
bool sFollowing = false;
// The kinds changed since the hook last heard, and the idle source that tells it.
bool sThemeChanged = false;
bool sFontChanged = false;
guint sTellSource = 0;

void Tell(DesktopAppearanceChange change) {
    if (sHook == nullptr) return;
    try {
        sHook(change);
    } catch (...) {
        // Nothing may cross GTK's callback; the hook reports its own failures.
    }
}

gboolean TellPending(gpointer) {
    // Cleared before the hook runs, so a setting that changes meanwhile queues a fresh source;
    // this one ends with the return value.
    sTellSource = 0;
    // Copied and reset first, so a change marked during the hook calls is not wiped out
    // afterwards.
    const bool theme = sThemeChanged, font = sFontChanged;
    sThemeChanged = sFontChanged = false;
    if (theme) Tell(DesktopAppearanceChange::Theme);
    if (font) Tell(DesktopAppearanceChange::InterfaceFont);
    return G_SOURCE_REMOVE;
}

void SettingChanged(GObject*, GParamSpec* spec, gpointer) {
    // Just two signals are connected, so any other name means the font.
    if (g_strcmp0(spec->name, "gtk-theme-name") == 0)
        sThemeChanged = true;
    else
        sFontChanged = true;
    if (sTellSource == 0) sTellSource = g_idle_add(TellPending, nullptr);
}

} // namespace

void WindowsFollowDesktopAppearance() {
    if (sFollowing) return;
    GtkSettings* settings = gdk_display_get_default() ? gtk_settings_get_default() : nullptr;
    // sFollowing is still false here, so a later call can try again once a display is open.
    if (settings == nullptr) return;
    sFollowing = true;
    g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(SettingChanged), nullptr);
    g_signal_connect(settings, "notify::gtk-font-name", G_CALLBACK(SettingChanged), nullptr);
}

void WindowsSetDesktopAppearanceHook(DesktopAppearanceHook hook) {
    sHook = hook;
    if (hook != nullptr) WindowsFollowDesktopAppearance();
}

void WindowsChangeDesktopAppearance(DesktopAppearanceChange change) {
    Tell(change);
}

std::string WindowsInterfaceFontName() {
    GtkSettings* settings = gdk_display_get_default() ? gtk_settings_get_default() : nullptr;
    if (settings == nullptr) return {};
    gchar* name = nullptr;
    // g_object_get hands out a copy of the string, which has to be freed here.
    g_object_get(settings, "gtk-font-name", &name, nullptr);
    std::string out = name != nullptr ? name : "";
    g_free(name);
    return out;
}
