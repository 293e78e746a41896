#pragma once
// Drives GTK's print and page setup dialogs while the Printing Manager runs them: steps run one
// after the other from a timer of the dialog's nested loop, each until it says it is done;
// GTK's "Print to File" printer chosen with its file in a test folder; the dialog's own buttons
// and the program's item widgets clicked as the X server would; Alt held at the X server.

// The test framework comes before the X headers: their None macro would break its names.
#include <gtest/gtest.h>

#include "Platform/Controls/ControlsGtk.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Printing/PMDialogs.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkx.h>
#include <gtk/gtkunixprint.h>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PrintDialogDriver {

inline GtkDialog* Running() {
    return static_cast<GtkDialog*>(PMDialogs::RunningGtkDialog());
}

// A step: true once it is done, and the next may run.
using Step = std::function<bool(GtkDialog* dialog)>;

// Runs the steps while a print or page setup dialog is up. A dialog still up after the steps
// (or after twenty seconds) is cancelled, so that a failing test does not hang.
class Steps {
public:
    explicit Steps(std::vector<Step> steps) : mSteps(std::move(steps)) {
        mStart = std::chrono::steady_clock::now();
        mSource = g_timeout_add(50, Tick, this);
    }
    ~Steps() { g_source_remove(mSource); }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // How many steps were done.
    size_t Done() const { return mNext; }

private:
    static gboolean Tick(gpointer data) {
        auto* self = static_cast<Steps*>(data);
        GtkDialog* dialog = Running();
        if (dialog == nullptr || self->mBusy) return G_SOURCE_CONTINUE;
        self->mBusy = true;
        const bool late =
            std::chrono::steady_clock::now() - self->mStart > std::chrono::seconds(20);
        if (self->mNext < self->mSteps.size() && !late) {
            if (self->mSteps[self->mNext](dialog)) ++self->mNext;
        } else {
            gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
        }
        self->mBusy = false;
        return G_SOURCE_CONTINUE;
    }

    std::vector<Step> mSteps;
    size_t mNext = 0;
    bool mBusy = false;
    guint mSource = 0;
    std::chrono::steady_clock::time_point mStart;
};

// The widget of a dialog item: the control's, or the entry of an edit item found by its place.
inline GtkWidget* ControlWidget(DialogRef dialog, DialogItemIndex item) {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &h, &box);
    return ControlsGtk::WidgetOf(reinterpret_cast<ControlRef>(h));
}

// The toplevel the widget stands in.
inline GtkWidget* ToplevelOf(GtkWidget* widget) {
    return widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
}

// Makes the notebook page holding the widget the current one (the program's tab of the print
// dialog), so that its widgets are on the screen; the page's tab label, or null.
inline GtkWidget* ShowPageOf(GtkWidget* widget) {
    GtkWidget* child = widget;
    for (GtkWidget* parent = widget != nullptr ? gtk_widget_get_parent(widget) : nullptr;
         parent != nullptr; child = parent, parent = gtk_widget_get_parent(parent)) {
        if (!GTK_IS_NOTEBOOK(parent)) continue;
        GtkNotebook* notebook = GTK_NOTEBOOK(parent);
        gtk_notebook_set_current_page(notebook, gtk_notebook_page_num(notebook, child));
        return gtk_notebook_get_tab_label(notebook, child);
    }
    return nullptr;
}

// Asks for GTK's "Print to File" printer writing a PDF file at the path; true once it is the
// selected printer (a step).
inline bool ChoosePrintToFile(GtkDialog* dialog, const std::string& path) {
    auto* unix = GTK_PRINT_UNIX_DIALOG(dialog);
    GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(unix);
    if (printer != nullptr && gtk_printer_is_virtual(printer) &&
        std::string(gtk_printer_get_name(printer)) == "Print to File")
        return true;
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(unix);
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    gtk_print_unix_dialog_set_settings(unix, settings);
    g_object_unref(settings);
    return false;
}

// Clicks the dialog's own button of the response.
inline void Press(GtkDialog* dialog, gint response) {
    if (GtkWidget* button = gtk_dialog_get_widget_for_response(dialog, response)) {
        DisplayTestSupport::ClickWidget(button);
    } else {
        gtk_dialog_response(dialog, response);
    }
}

// Holds the left Alt key at the X server while it lives, once GDK's keyboard state has it.
class AltHeld {
public:
    AltHeld() {
        ::Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        mCode = XKeysymToKeycode(x, XK_Alt_L);
        XTestFakeKeyEvent(x, mCode, True, CurrentTime);
        XFlush(x);
        GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
        held = DisplayTestSupport::PumpUntil(
            [&] { return (gdk_keymap_get_modifier_state(keymap) & GDK_MOD1_MASK) != 0; });
    }
    ~AltHeld() {
        ::Display* x = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        XTestFakeKeyEvent(x, mCode, False, CurrentTime);
        XFlush(x);
        GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
        DisplayTestSupport::PumpUntil(
            [&] { return (gdk_keymap_get_modifier_state(keymap) & GDK_MOD1_MASK) == 0; });
    }
    AltHeld(const AltHeld&) = delete;
    AltHeld& operator=(const AltHeld&) = delete;

    bool held = false;

private:
    unsigned mCode = 0;
};

} // namespace PrintDialogDriver
