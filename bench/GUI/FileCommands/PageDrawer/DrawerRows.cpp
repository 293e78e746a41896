/*
 * Reaches the GTK list box behind a document's page drawer to count its rows, wait for them to
 * appear or draw them onto a cairo surface. These calls go through List, which gives null when the
 * document's drawer is not an SPageDrawer, and they then answer 0, false or nothing.
 */
#include "DrawerRows.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/FileCommands/PageDrawer/SPageDrawer.h"

#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"

#include <gtk/gtk.h>

namespace DrawerRows {

namespace {

GtkListBox* List(SQuilloryDoc& doc, SPageDrawer** drawer) {
    *drawer = dynamic_cast<SPageDrawer*>(doc.GetPageDrawer());
    return *drawer != nullptr ? GTK_LIST_BOX(NibControlWidget((*drawer)->GetBrowser())) : nullptr;
}

} // namespace

void UseInterfaceFolder(const char* folder) {
    NibsSetInterfaceFolder(folder);
}

int Count(SQuilloryDoc& doc) {
    SPageDrawer* drawer = nullptr;
    GtkListBox* list = List(doc, &drawer);
    if (list == nullptr) return 0;
    int count = 0;
    // GTK answers null past the last row, so the first such index is the count.
    while (gtk_list_box_get_row_at_index(list, count) != nullptr)
        ++count;
    return count;
}

int Height() {
    return SPageDrawer::kRowHeight;
}

int Width() {
    return SPageDrawer::kColumnWidth;
}

bool WaitShown(SQuilloryDoc& doc) {
    SPageDrawer* drawer = nullptr;
    GtkListBox* list = List(doc, &drawer);
    if (list == nullptr) return false;
    // A single unmapped or too short row fails the test; with no rows, only the drawer being open
    // counts.
    const auto shown = [&] {
        for (int row = 0; GtkListBoxRow* at = gtk_list_box_get_row_at_index(list, row); ++row)
            if (!gtk_widget_get_mapped(GTK_WIDGET(at)) ||
                gtk_widget_get_allocated_height(GTK_WIDGET(at)) < Height())
                return false;
        return drawer->IsOpen();
    };
    const gint64 end = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (!shown() && g_get_monotonic_time() < end) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    // The slide's last frames.
    for (int i = 0; i < 500; ++i) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    // Tested again, as at least half a second of further main loop turns has passed since the wait
    // ended.
    return shown();
}

void Redraw(SQuilloryDoc& doc, cairo_surface_t* surface) {
    SPageDrawer* drawer = nullptr;
    GtkListBox* list = List(doc, &drawer);
    if (list == nullptr) return;
    // Comes before the rows are looked up, so the loop draws those present after the update.
    drawer->UpdateBrowser();
    for (int row = 0; GtkListBoxRow* at = gtk_list_box_get_row_at_index(list, row); ++row) {
        // A fresh context for each row starts at the surface's origin, so the rows are drawn over
        // one another.
        cairo_t* cr = cairo_create(surface);
        gtk_widget_draw(gtk_bin_get_child(GTK_BIN(at)), cr);
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface);
}

} // namespace DrawerRows
