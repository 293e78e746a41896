/*
 * Loads the quit window, runs it modally and passes the answer to the callback. The constructor
 * makes the object the shared controller once it has the window. A click goes through Answer,
 * which calls the callback first, then ends the run and hides the window. Failures leave their
 * source line in m_nErrorLine, where a later one replaces an earlier one.
 */
#include "BMCocoa/QuitDialog/QuitDialogController.h"

#include "BMCocoa/DialogSupport/BMNib.h"

namespace {

void OnYesClicked(GtkButton*, gpointer self) {
    static_cast<QuitDialogController*>(self)->onYes();
}

void OnNoClicked(GtkButton*, gpointer self) {
    static_cast<QuitDialogController*>(self)->onNo();
}

gboolean OnDeleteEvent(GtkWidget* window, GdkEvent*, gpointer self) {
    // Closing the window ends the run without an answer.
    static_cast<QuitDialogController*>(self)->stopModalLoop();
    gtk_widget_hide(window);
    // TRUE keeps GTK from destroying the window, so m_window stays valid for the destructor.
    return TRUE;
}

} // namespace

QuitDialogController::QuitDialogController() {
    if (!gtk_init_check(nullptr, nullptr)) {
        Fail(__LINE__);
        return;
    }
    GtkBuilder* nib = BMLoadNib("QuitDialog");
    if (nib == nullptr) {
        Fail(__LINE__);
        return;
    }
    GObject* window = gtk_builder_get_object(nib, "window");
    // The type check is also false for null, so a missing object and one of another type both end
    // in Fail.
    if (GTK_IS_WINDOW(window)) {
        m_window = GTK_WINDOW(window);
        // The names must be registered before the signals are connected, because connecting looks
        // them up.
        gtk_builder_add_callback_symbols(nib, "onYes", G_CALLBACK(OnYesClicked), "onNo",
                                         G_CALLBACK(OnNoClicked), "windowWillClose",
                                         G_CALLBACK(OnDeleteEvent), nullptr);
        gtk_builder_connect_signals(nib, this);
        MakeShared();
    } else {
        Fail(__LINE__);
    }
    // GTK keeps a toplevel window alive after the builder goes, which is why the destructor
    // destroys it explicitly.
    g_object_unref(nib);
}

QuitDialogController::~QuitDialogController() {
    mRun.Stop();
    if (m_window != nullptr) gtk_widget_destroy(GTK_WIDGET(m_window));
}

bool QuitDialogController::Fail(int line) {
    m_nErrorLine = line;
    m_bError = true;
    return false;
}

bool QuitDialogController::startModalLoop() {
    if (m_window == nullptr) return Fail(__LINE__);
    mRun.Run(m_window);
    return true;
}

bool QuitDialogController::stopModalLoop() {
    if (!mRun.IsRunning()) return Fail(__LINE__);
    mRun.Stop();
    return true;
}

bool QuitDialogController::setCallback(Callback callback) {
    if (callback == nullptr) return Fail(__LINE__);
    m_callback = callback;
    return true;
}

void QuitDialogController::Answer(bool yes) {
    if (m_callback == nullptr) {
        Fail(__LINE__);
        return;
    }
    m_callback(yes);
    if (stopModalLoop()) gtk_widget_hide(GTK_WIDGET(m_window));
}
