/*
 * Asks GTK to show a URI without a parent window, freeing its error and answering kAHInternalErr
 * on failure.
 */
#include "Platform/Help/AppleHelpDesktop.h"

#include "Platform/Help/AppleHelp.h"

#include <gtk/gtk.h>

OSStatus AHOpenURIOnDesktop(const std::string& uri) {
    GError* error = nullptr;
    if (gtk_show_uri_on_window(nullptr, uri.c_str(), GDK_CURRENT_TIME, &error)) return noErr;
    if (error != nullptr) g_error_free(error);
    return kAHInternalErr;
}
