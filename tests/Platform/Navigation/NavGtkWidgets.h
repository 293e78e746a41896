#pragma once
// Finds the widgets of a file chooser that the chooser's interface does not hand out, such as
// the check box of a choice, by walking its widget tree (internal children included).

#include <gtk/gtk.h>

#include <cstring>

namespace NavTest {

// The check button labelled text within the widget, or null.
inline GtkWidget* FindCheckButton(GtkWidget* widget, const char* text) {
    if (GTK_IS_CHECK_BUTTON(widget)) {
        const char* label = gtk_button_get_label(GTK_BUTTON(widget));
        if (label != nullptr && std::strcmp(label, text) == 0) return widget;
    }
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    struct Search {
        const char* text;
        GtkWidget* found;
    } search{text, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (s->found == nullptr) s->found = FindCheckButton(child, s->text);
        },
        &search);
    return search.found;
}

} // namespace NavTest
