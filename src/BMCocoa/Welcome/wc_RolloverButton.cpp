/*
 * Wraps a GTK button that can paint pictures in place of the theme's look. Enter and leave
 * handlers, connected when the widget is mapped, switch mShown between the normal and the rollover
 * picture, and the draw handler asks ShownImage what to paint. That may put the alternate picture
 * in its place while the button is held. mShown has no reference of its own; the slots filled
 * through Hold do.
 */
#include "BMCocoa/Welcome/wc_RolloverButton.h"

#include <gtk/gtk.h>

namespace {

// Picture buttons have no bezel, border or padding of the theme: the picture is the button.
constexpr const char* kPictureStyle =
    "button.wc-picture { padding: 0; border-width: 0; border-radius: 0; background: none;"
    " box-shadow: none; outline-width: 0; min-width: 0; min-height: 0; }";

void AddPictureStyle(GtkWidget* widget) {
    // The provider is built on the first call and shared by later ones. It is added to each
    // widget's own style context, where the class added below makes the rule match.
    static GtkCssProvider* provider = [] {
        GtkCssProvider* made = gtk_css_provider_new();
        gtk_css_provider_load_from_data(made, kPictureStyle, -1, nullptr);
        return made;
    }();
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    gtk_style_context_add_class(style, "wc-picture");
}

} // namespace

struct RolloverSignals {
    static void Clicked(GtkButton*, wc_RolloverButton* self) {
        if (self->mAction) self->mAction();
    }
    // The picture goes under whatever the button draws itself (its title).
    static gboolean Draw(GtkWidget*, cairo_t* cairo, wc_RolloverButton* self) {
        if (GdkPixbuf* shown = self->ShownImage()) {
            gdk_cairo_set_source_pixbuf(cairo, shown, 0, 0);
            cairo_paint(cairo);
        }
        // FALSE lets the button's own drawing follow, which puts the title over the picture.
        return FALSE;
    }
    // A picture button without a pressed picture pushes in: it darkens while held.
    static gboolean DrawOver(GtkWidget* widget, cairo_t* cairo, wc_RolloverButton* self) {
        if (self->mImage != nullptr && self->mHighlight == wc_RolloverButton::Highlight::kPushIn &&
            self->IsHeld()) {
            cairo_rectangle(cairo, 0, 0, gtk_widget_get_allocated_width(widget),
                            gtk_widget_get_allocated_height(widget));
            // Black at a quarter opacity leaves three quarters of the brightness: a channel of 200
            // becomes 150.
            cairo_set_source_rgba(cairo, 0, 0, 0, 0.25);
            cairo_fill(cairo);
        }
        return FALSE;
    }
    static gboolean Enter(GtkWidget*, GdkEvent*, wc_RolloverButton* self) {
        self->mouseEntered();
        // FALSE lets GTK's own crossing handling run as well, which the button needs to follow the
        // pointer.
        return FALSE;
    }
    static gboolean Leave(GtkWidget*, GdkEvent*, wc_RolloverButton* self) {
        self->mouseExited();
        return FALSE;
    }
    // Pressing and releasing change the state flags, so this redraw makes the held look appear and
    // go.
    static void StateChanged(GtkWidget* widget, GtkStateFlags, wc_RolloverButton*) {
        gtk_widget_queue_draw(widget);
    }
    static void Map(GtkWidget*, wc_RolloverButton* self) { self->resetCursorRects(); }
};

wc_RolloverButton::wc_RolloverButton(const Frame& frame)
    : mFrame(frame), mWidget(gtk_button_new()) {
    // Takes over the new widget's floating reference, so the widget lives until the destructor's
    // unref even when no container holds it.
    g_object_ref_sink(mWidget);
    gtk_widget_set_size_request(mWidget, frame.width, frame.height);
    g_signal_connect(mWidget, "clicked", G_CALLBACK(RolloverSignals::Clicked), this);
    g_signal_connect(mWidget, "draw", G_CALLBACK(RolloverSignals::Draw), this);
    // Connected after the default handler, so that the shade falls on the picture and the title
    // alike.
    g_signal_connect_after(mWidget, "draw", G_CALLBACK(RolloverSignals::DrawOver), this);
    g_signal_connect(mWidget, "state-flags-changed", G_CALLBACK(RolloverSignals::StateChanged),
                     this);
    g_signal_connect(mWidget, "map", G_CALLBACK(RolloverSignals::Map), this);
}

wc_RolloverButton::~wc_RolloverButton() {
    clearTrackingRect();
    // A container may keep the widget alive beyond this object, so the remaining handlers, which
    // carry this pointer, have to go first.
    g_signal_handlers_disconnect_by_data(mWidget, this);
    Hold(mImage, nullptr);
    Hold(mRolloverImage, nullptr);
    Hold(mAlternateImage, nullptr);
    mShown = nullptr;
    g_object_unref(mWidget);
}

void wc_RolloverButton::Hold(GdkPixbuf*& slot, GdkPixbuf* image) {
    // The new picture is referenced before the old one is released, so setting the same picture
    // again does not destroy it. Null empties the slot.
    if (image != nullptr) g_object_ref(image);
    if (slot != nullptr) g_object_unref(slot);
    slot = image;
}

void wc_RolloverButton::setImage(GdkPixbuf* image) {
    Hold(mImage, image);
    // Set after Hold, since the picture shown before may have been released. With the pointer
    // already inside, the normal picture shows until the next enter.
    mShown = mImage;
    AddPictureStyle(mWidget);
    gtk_button_set_relief(GTK_BUTTON(mWidget), GTK_RELIEF_NONE);
    gtk_widget_queue_draw(mWidget);
}

void wc_RolloverButton::setAlternateImage(GdkPixbuf* image) {
    Hold(mAlternateImage, image);
}

void wc_RolloverButton::setRolloverImage(GdkPixbuf* image) {
    Hold(mRolloverImage, image);
}

void wc_RolloverButton::setTitle(const std::string& title) {
    // An empty title removes the label itself; a button without a child is left as it is.
    if (title.empty()) {
        if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(mWidget)))
            gtk_container_remove(GTK_CONTAINER(mWidget), child);
        return;
    }
    gtk_button_set_label(GTK_BUTTON(mWidget), title.c_str());
}

bool wc_RolloverButton::IsHeld() const {
    // Other flags, such as prelight, can be set at the same time, so the active bit is tested
    // alone.
    return (gtk_widget_get_state_flags(mWidget) & GTK_STATE_FLAG_ACTIVE) != 0;
}

GdkPixbuf* wc_RolloverButton::ShownImage() const {
    // The alternate picture needs all three: contents highlighting, a picture and a held button.
    // Otherwise mShown is the answer, which may be null, and then Draw paints nothing.
    if (mHighlight == Highlight::kContents && mAlternateImage != nullptr && IsHeld())
        return mAlternateImage;
    return mShown;
}

void wc_RolloverButton::resetCursorRects() {
    resetTrackingRect();
}

void wc_RolloverButton::resetTrackingRect() {
    // The widget can be mapped repeatedly. Without dropping the old pair first, one crossing would
    // run the handlers several times.
    clearTrackingRect();
    const gulong enter =
        g_signal_connect(mWidget, "enter-notify-event", G_CALLBACK(RolloverSignals::Enter), this);
    mLeaveTag =
        g_signal_connect(mWidget, "leave-notify-event", G_CALLBACK(RolloverSignals::Leave), this);
    mRolloverTrackingRectTag = int32_t(enter);
}

void wc_RolloverButton::clearTrackingRect() {
    // Zero means no tracking. The two handlers are connected and dropped as a pair, so testing one
    // tag covers both, and a second call does nothing.
    if (mRolloverTrackingRectTag > 0) {
        g_signal_handler_disconnect(mWidget, gulong(mRolloverTrackingRectTag));
        g_signal_handler_disconnect(mWidget, mLeaveTag);
    }
    mRolloverTrackingRectTag = 0;
    mLeaveTag = 0;
}

void wc_RolloverButton::mouseEntered() {
    // Without a rollover picture the pointer changes nothing, so mShown stays and no redraw is
    // queued.
    if (mRolloverImage == nullptr) return;
    mShown = mRolloverImage;
    gtk_widget_queue_draw(mWidget);
}

void wc_RolloverButton::mouseExited() {
    if (mRolloverImage == nullptr) return;
    mShown = mImage;
    gtk_widget_queue_draw(mWidget);
}
