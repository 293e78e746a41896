// The open dialog's preview area: a drawing area that the chooser shows beside its list while
// the program previews the file under the cursor. Each time the chooser asks for a preview the
// area's port, white, is made current and handed to the program's preview callback; what it
// draws is shown when it answers that it drew, and the area is hidden otherwise, so the
// chooser shows no preview of its own.

#include "Platform/Navigation/NavDialogRecord.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPortCairo.h"

namespace {

// The pixels of the area and the port over them; they go with the widget.
struct PreviewArea {
    cairo_surface_t* surface = nullptr;
    CGrafPtr port = nullptr;
};

constexpr const char* kAreaKey = "bm-nav-preview";

void FreeArea(gpointer data) {
    auto* area = static_cast<PreviewArea*>(data);
    if (area->port != nullptr) QDDisposePort(area->port);
    if (area->surface != nullptr) cairo_surface_destroy(area->surface);
    delete area;
}

PreviewArea* AreaOf(GtkWidget* widget) {
    return static_cast<PreviewArea*>(g_object_get_data(G_OBJECT(widget), kAreaKey));
}

gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer) {
    const PreviewArea* area = AreaOf(widget);
    if (area == nullptr || area->surface == nullptr) return FALSE;
    cairo_set_source_surface(cr, area->surface, 0, 0);
    cairo_paint(cr);
    return TRUE;
}

void OnUpdatePreview(GtkFileChooser* chooser, gpointer data) {
    auto* dialog = static_cast<NavDialogRef>(data);
    PreviewArea* area = dialog->preview != nullptr ? AreaOf(dialog->preview) : nullptr;
    if (area == nullptr || area->port == nullptr || dialog->previewProc == nullptr) return;
    cairo_t* cr = cairo_create(area->surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(area->surface);

    // The area counts as showing while the program draws into it; afterwards it is shown or
    // hidden by what the program drew.
    gtk_file_chooser_set_preview_widget_active(chooser, TRUE);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(area->port, nullptr);
    NavCBRec record = {};
    record.context = dialog;
    record.previewRect = {0, 0, NavDialogs::kPreviewHeight, NavDialogs::kPreviewWidth};
    record.userAction = dialog->userAction;
    const Boolean drew = dialog->previewProc(&record, dialog->callBackUD);
    SetGWorld(savedPort, savedDevice);
    cairo_surface_mark_dirty(area->surface);
    gtk_file_chooser_set_preview_widget_active(chooser, drew ? TRUE : FALSE);
    gtk_widget_queue_draw(dialog->preview);
}

} // namespace

void NavDialogs::InstallPreview(NavDialogRef dialog) {
    if (dialog->previewProc == nullptr || dialog->dialog == nullptr) return;
    auto* area = new PreviewArea;
    area->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPreviewWidth, kPreviewHeight);
    const Rect bounds{0, 0, kPreviewHeight, kPreviewWidth};
    if (cairo_surface_status(area->surface) == CAIRO_STATUS_SUCCESS)
        area->port = QDCreatePortForSurface(area->surface, &bounds);
    if (area->port == nullptr) { // no memory for the preview: the chooser goes without one
        FreeArea(area);
        return;
    }
    GtkWidget* widget = gtk_drawing_area_new();
    gtk_widget_set_size_request(widget, kPreviewWidth, kPreviewHeight);
    g_object_set_data_full(G_OBJECT(widget), kAreaKey, area, FreeArea);
    g_signal_connect(widget, "draw", G_CALLBACK(OnDraw), nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->dialog);
    gtk_file_chooser_set_preview_widget(chooser, widget);
    gtk_file_chooser_set_use_preview_label(chooser, FALSE);
    // Nothing shows until the program has drawn a preview: an empty area shown from the start
    // kept the dialog from ever settling on the display.
    gtk_file_chooser_set_preview_widget_active(chooser, FALSE);
    dialog->preview = widget;
    g_signal_connect(chooser, "update-preview", G_CALLBACK(OnUpdatePreview), dialog);
}

cairo_surface_t* NavDialogs::PreviewSurface(NavDialogRef dialog) {
    const PreviewArea* area =
        dialog != nullptr && dialog->preview != nullptr ? AreaOf(dialog->preview) : nullptr;
    return area != nullptr ? area->surface : nullptr;
}
