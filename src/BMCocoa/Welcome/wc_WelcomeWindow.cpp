#include "BMCocoa/Welcome/wc_WelcomeWindow.h"

#include <gtk/gtk.h>

struct WelcomeWindowSignals {
    static gboolean Draw(GtkWidget*, cairo_t* cairo, wc_WelcomeWindow* self) {
        cairo_save(cairo);
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        if (self->mBackground != nullptr)
            gdk_cairo_set_source_pixbuf(cairo, self->mBackground, 0, 0);
        else
            cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
        cairo_restore(cairo);
        return FALSE;
    }
    // The window is not destroyed when closed, only hidden.
    static gboolean Delete(GtkWidget*, GdkEvent*, wc_WelcomeWindow* self) {
        self->Close();
        return TRUE;
    }
};

wc_WelcomeWindow::wc_WelcomeWindow(int width, int height)
    : mWindow(gtk_window_new(GTK_WINDOW_TOPLEVEL)), mContent(gtk_fixed_new()), mWidth(width),
      mHeight(height) {
    g_object_ref_sink(mWindow);
    GtkWindow* window = GTK_WINDOW(mWindow);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_resizable(window, FALSE);
    gtk_window_set_accept_focus(window, canBecomeKeyWindow());
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    // The role tells the window apart from the program's others for the session and its tests.
    gtk_window_set_role(window, "welcome");
    gtk_widget_set_app_paintable(mWindow, TRUE);
    gtk_container_add(GTK_CONTAINER(mWindow), mContent);
    g_signal_connect(mWindow, "draw", G_CALLBACK(WelcomeWindowSignals::Draw), this);
    g_signal_connect(mWindow, "delete-event", G_CALLBACK(WelcomeWindowSignals::Delete), this);
    SetContentSize(width, height);
}

wc_WelcomeWindow::~wc_WelcomeWindow() {
    g_signal_handlers_disconnect_by_data(mWindow, this);
    mButtons.clear();
    gtk_widget_destroy(mWindow);
    g_object_unref(mWindow);
    if (mBackground != nullptr) g_object_unref(mBackground);
}

GtkWindow* wc_WelcomeWindow::Window() const {
    return GTK_WINDOW(mWindow);
}

void wc_WelcomeWindow::SetContentSize(int width, int height) {
    mWidth = width;
    mHeight = height;
    gtk_widget_set_size_request(mContent, width, height);
    gtk_window_resize(GTK_WINDOW(mWindow), width, height);
}

void wc_WelcomeWindow::SetBackgroundImage(GdkPixbuf* image) {
    g_object_ref(image);
    if (mBackground != nullptr) g_object_unref(mBackground);
    mBackground = image;
    // Non-opaque: with a visual that has alpha, transparent parts of the picture stay so.
    if (GdkVisual* alpha = gdk_screen_get_rgba_visual(gtk_widget_get_screen(mWindow)))
        gtk_widget_set_visual(mWindow, alpha);
    gtk_widget_queue_draw(mWindow);
}

void wc_WelcomeWindow::AddButton(std::unique_ptr<wc_RolloverButton> button) {
    const wc_RolloverButton::Frame& frame = button->GetFrame();
    gtk_fixed_put(GTK_FIXED(mContent), button->Widget(), frame.x, frame.y);
    mButtons.push_back(std::move(button));
}

void wc_WelcomeWindow::Show() {
    gtk_widget_show_all(mWindow);
    // A button of no size shows nothing, as an empty frame would.
    for (const auto& button : mButtons) {
        const wc_RolloverButton::Frame& frame = button->GetFrame();
        if (frame.width <= 0 || frame.height <= 0) gtk_widget_hide(button->Widget());
    }
    // No button starts with the keyboard focus, so Return or space chooses nothing until the
    // user tabs to a button.
    gtk_window_set_focus(GTK_WINDOW(mWindow), nullptr);
    gtk_window_present(GTK_WINDOW(mWindow));
}

void wc_WelcomeWindow::Close() {
    if (!gtk_widget_get_visible(mWindow)) return;
    if (mWillClose) mWillClose();
    gtk_widget_hide(mWindow);
}
