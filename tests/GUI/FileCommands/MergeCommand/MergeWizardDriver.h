#pragma once
// Driving the dialog bundle's mail-merge wizard at its widgets while its modal run turns: its
// window found by title and its widgets by their ids, and a data file chosen in its open panel
// as the user chooses one there.

#include "GUI/Panes/BundleHelpers/BundleDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace merge_wizard {

using namespace bundle_dialogs;

constexpr const char* kTitle = "Mail Merge";
constexpr const char* kPanelTitle = "Choose Data Source";

inline GtkWidget* Widget(const char* id) {
    return WidgetOf(kTitle, id);
}
inline void Click(const char* id) {
    gtk_button_clicked(GTK_BUTTON(Widget(id)));
}
inline void Set(const char* id, bool on) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Widget(id)), on);
}

// The folder the open panel shows, once it has loaded one.
inline std::string PanelFolder(GtkWindow* panel) {
    gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(panel));
    std::string path = folder != nullptr ? folder : "";
    g_free(folder);
    return path;
}

// Chooses the file in the open panel from the data-file page. `check` looks at the panel
// first, once it shows its folder.
inline void ChooseFile(const std::filesystem::path& file,
                       const std::function<void(GtkWindow*)>& check = {}) {
    int misses = 0;
    When(
        [] {
            GtkWindow* panel = ShownWindow(kPanelTitle);
            return panel != nullptr && !PanelFolder(panel).empty();
        },
        [&misses, file, check] {
            GtkWindow* panel = ShownWindow(kPanelTitle);
            if (check) check(panel);
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(panel);
            GtkWidget* choose =
                gtk_dialog_get_widget_for_response(GTK_DIALOG(panel), GTK_RESPONSE_ACCEPT);
            gtk_file_chooser_set_filename(chooser, file.c_str());
            When(
                [chooser, file] {
                    gchar* chosen = gtk_file_chooser_get_filename(chooser);
                    const bool ready = chosen != nullptr && file == chosen;
                    g_free(chosen);
                    return ready;
                },
                [choose] { gtk_button_clicked(GTK_BUTTON(choose)); }, &misses);
        },
        &misses);
    Click("buttonChoose");
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(ShownWindow(kPanelTitle), nullptr);
}

} // namespace merge_wizard
