/*
 * Reaches a project's page drawer through its document and works the GTK widgets behind the
 * drawer's controls. The drawer functions all go through Drawer, which records a test failure if
 * the document's drawer is of another class. Rows count from 1 for the tests and from 0 in GTK, so
 * the conversion is made here. Choose, Focus and RowPixel need a row that exists.
 */
#include "PageDrawerProbe.h"

#include "GUI/FileCommands/PageDrawer/SPageDrawer.h"

#include "GUI/Document/SQuilloryDoc.h"

#include "Platform/Drawers/Drawers.h"
#include "Platform/HIView/NibWidgets.h"
#include "Platform/HIView/Nibs.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace PageDrawerProbe {

namespace {

SPageDrawer* Drawer(SQuilloryDoc& doc) {
    auto* drawer = dynamic_cast<SPageDrawer*>(doc.GetPageDrawer());
    EXPECT_NE(drawer, nullptr);
    return drawer;
}

GtkListBox* List(SQuilloryDoc& doc) {
    SPageDrawer* drawer = Drawer(doc);
    return drawer != nullptr ? GTK_LIST_BOX(NibControlWidget(drawer->GetBrowser())) : nullptr;
}

ControlRef Button(SQuilloryDoc& doc, OSType button) {
    // The button's code is the signature of its control ID and the number is 0. A failed lookup is
    // recorded and leaves the null set above.
    const ControlID id{button, 0};
    ControlRef control = nullptr;
    EXPECT_EQ(GetControlByID(DrawerWindow(doc), &id, &control), noErr);
    return control;
}

} // namespace

void UseInterfaceFolder(const std::string& folder) {
    NibsSetInterfaceFolder(folder);
}

bool FullyOpen(SQuilloryDoc& doc) {
    return GetDrawerState(DrawerWindow(doc)) == kWindowDrawerOpen;
}

WindowRef DrawerWindow(SQuilloryDoc& doc) {
    SPageDrawer* drawer = Drawer(doc);
    return drawer != nullptr ? drawer->GetWindow() : nullptr;
}

SInt32 PageCount(SQuilloryDoc& doc) {
    SPageDrawer* drawer = Drawer(doc);
    return drawer != nullptr ? drawer->GetPageCount() : -1;
}

std::vector<UInt32> Rows(SQuilloryDoc& doc) {
    SPageDrawer* drawer = Drawer(doc);
    return drawer != nullptr ? GetDataBrowserItemList(drawer->GetBrowser()) : std::vector<UInt32>{};
}

int SelectedRow(SQuilloryDoc& doc) {
    GtkListBoxRow* row = gtk_list_box_get_selected_row(List(doc));
    return row != nullptr ? gtk_list_box_row_get_index(row) + 1 : 0;
}

void Choose(SQuilloryDoc& doc, int row) {
    gtk_list_box_select_row(List(doc), gtk_list_box_get_row_at_index(List(doc), row - 1));
}

void Focus(SQuilloryDoc& doc, int row) {
    gtk_widget_grab_focus(GTK_WIDGET(gtk_list_box_get_row_at_index(List(doc), row - 1)));
}

bool Enabled(SQuilloryDoc& doc, OSType button) {
    return IsControlEnabled(Button(doc, button));
}

void Click(SQuilloryDoc& doc, OSType button) {
    gtk_button_clicked(GTK_BUTTON(NibControlWidget(Button(doc, button))));
}

UInt32 RowPixel(SQuilloryDoc& doc, int row, int x, int y) {
    // Only the row's child is drawn, so what GTK itself paints for the list row is not in the
    // pixel.
    GtkWidget* area = gtk_bin_get_child(GTK_BIN(gtk_list_box_get_row_at_index(List(doc), row - 1)));
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, SPageDrawer::kColumnWidth, SPageDrawer::kRowHeight);
    cairo_t* cr = cairo_create(surface);
    // A new image surface is black in this format; white paint makes every spot the child leaves
    // alone read 0xFFFFFF.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(area, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* line =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // The stride counts bytes, so the line is found first and x then steps over 4-byte pixels. The
    // format leaves the top byte undefined, hence the mask.
    const UInt32 pixel = reinterpret_cast<const UInt32*>(line)[x] & 0xFFFFFF;
    cairo_surface_destroy(surface);
    return pixel;
}

} // namespace PageDrawerProbe
