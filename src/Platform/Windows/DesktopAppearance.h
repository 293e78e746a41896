#pragma once
// The desktop's look as the program hears of it: a change of GTK's theme (gtk-theme-name) or of
// the interface font (gtk-font-name), from the notify signals of the display's GtkSettings. The
// signals of one change are gathered and the hook hears each kind once, from the main loop.

#include <string>

enum class DesktopAppearanceChange {
    Theme,
    InterfaceFont,
};

using DesktopAppearanceHook = void (*)(DesktopAppearanceChange change);
// Installs the hook; null removes it. With a display the settings are followed from then on.
void WindowsSetDesktopAppearanceHook(DesktopAppearanceHook hook);
// Tells the hook of a change as the desktop's settings would; for tests without a display.
void WindowsChangeDesktopAppearance(DesktopAppearanceChange change);

// The desktop's interface font as GTK names it ("Family [styles] size"); empty without a
// display.
std::string WindowsInterfaceFontName();

// For the window layer: follows the display's settings once it is open (again: nothing).
void WindowsFollowDesktopAppearance();
