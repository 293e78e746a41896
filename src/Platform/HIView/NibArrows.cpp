// Little arrows: an up and a down button in the control's box that tell the control's handlers
// of the part held, on the press and then at the repeat rate until the button comes up.

#include "Platform/HIView/NibControlRecord.h"

namespace {

// As the old platform's key repeat: a first pause, then steady steps.
constexpr guint kFirstRepeatMs = 400;
constexpr guint kRepeatMs = 80;

void Track(HIViewRef view) {
    EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlTrack,
                                        view->nib->heldPart);
}

gboolean Repeat(gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    NibControl* nib = view->nib;
    if (nib->heldPart == 0 || !view->enabled) {
        nib->repeatSource = 0;
        return G_SOURCE_REMOVE;
    }
    nib->repeatSource = g_timeout_add(kRepeatMs, Repeat, view);
    Track(view);
    return G_SOURCE_REMOVE;
}

gboolean Pressed(GtkWidget* button, GdkEventButton* event, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    NibControl* nib = view->nib;
    if (event->button != 1 || event->type != GDK_BUTTON_PRESS || !view->enabled) return FALSE;
    NibControls::StopArrows(view);
    nib->heldPart = button == nib->parts[0] ? kControlUpButtonPart : kControlDownButtonPart;
    nib->repeatSource = g_timeout_add(kFirstRepeatMs, Repeat, view);
    Track(view);
    return FALSE;
}

gboolean Released(GtkWidget*, GdkEventButton* event, gpointer data) {
    if (event->button == 1) NibControls::StopArrows(static_cast<HIViewRef>(data));
    return FALSE;
}

// The button lost the mouse (its window went away, another grab took it): the hold ends.
gboolean GrabBroken(GtkWidget*, GdkEvent*, gpointer data) {
    NibControls::StopArrows(static_cast<HIViewRef>(data));
    return FALSE;
}

void Unmapped(GtkWidget*, gpointer data) {
    NibControls::StopArrows(static_cast<HIViewRef>(data));
}

GtkWidget* ArrowButton(const char* icon) {
    GtkWidget* button = gtk_button_new_from_icon_name(icon, GTK_ICON_SIZE_MENU);
    gtk_widget_set_can_focus(button, FALSE);
    gtk_style_context_add_class(gtk_widget_get_style_context(button), "flat");
    return button;
}

} // namespace

namespace NibControls {

void BindArrows(HIViewRef view) {
    GtkWidget* box = view->widget;
    gtk_orientable_set_orientation(GTK_ORIENTABLE(box), GTK_ORIENTATION_VERTICAL);
    NibControl* nib = view->nib;
    nib->parts = {ArrowButton("pan-up-symbolic"), ArrowButton("pan-down-symbolic")};
    for (GtkWidget* button : nib->parts) {
        gtk_box_pack_start(GTK_BOX(box), button, TRUE, TRUE, 0);
        gtk_widget_show(button);
        g_signal_connect(button, "button-press-event", G_CALLBACK(Pressed), view);
        g_signal_connect(button, "button-release-event", G_CALLBACK(Released), view);
        g_signal_connect(button, "grab-broken-event", G_CALLBACK(GrabBroken), view);
        g_signal_connect(button, "unmap", G_CALLBACK(Unmapped), view);
    }
}

void StopArrows(HIViewRef view) {
    NibControl* nib = view->nib;
    nib->heldPart = 0;
    if (nib->repeatSource != 0) g_source_remove(nib->repeatSource);
    nib->repeatSource = 0;
}

} // namespace NibControls
