/*
 * Loads the about window, shows the version line in it and runs it modally until OK. The
 * constructor leaves the widget pointers null when anything is missing; the later calls test them
 * and go through Fail, which keeps the line of the latest failure. A click on OK reaches onOK
 * through the signal handler; it calls the program back first and then stops the run and hides the
 * window.
 */
#include "BMCocoa/AboutBox/AboutBoxController.h"

#include "BMCocoa/DialogSupport/BMNib.h"

namespace {

void OnOKClicked(GtkButton*, gpointer self) {
    static_cast<AboutBoxController*>(self)->onOK();
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer) {
    return TRUE; // only OK closes the box, after the callback
}

} // namespace

AboutBoxController::AboutBoxController() {
    if (!gtk_init_check(nullptr, nullptr)) return;
    GtkBuilder* nib = BMLoadNib("AboutBox");
    if (nib == nullptr) return;
    GObject* window = gtk_builder_get_object(nib, "window");
    GObject* image = gtk_builder_get_object(nib, "imageView");
    GObject* text = gtk_builder_get_object(nib, "textField");
    if (GTK_IS_WINDOW(window) && GTK_IS_IMAGE(image) && GTK_IS_LABEL(text)) {
        m_window = GTK_WINDOW(window);
        m_imageView = GTK_IMAGE(image);
        m_textField = GTK_LABEL(text);
        // The handler names must be registered before gtk_builder_connect_signals looks them up;
        // the controller passed there comes back to the handlers as their user data.
        gtk_builder_add_callback_symbols(nib, "onOK", G_CALLBACK(OnOKClicked), "windowWillClose",
                                         G_CALLBACK(OnDeleteEvent), nullptr);
        gtk_builder_connect_signals(nib, this);
        MakeShared();
    } else if (GTK_IS_WIDGET(window)) {
        gtk_widget_destroy(GTK_WIDGET(window));
    }
    g_object_unref(nib);
}

AboutBoxController::~AboutBoxController() {
    mRun.Stop();
    if (m_window != nullptr) gtk_widget_destroy(GTK_WIDGET(m_window));
}

bool AboutBoxController::Fail(int line, bool callBack) {
    m_nErrorLine = line;
    m_bError = true;
    if (callBack && m_callback != nullptr) m_callback();
    return false;
}

bool AboutBoxController::setApplicationVersion(const char* version) {
    if (version == nullptr || m_textField == nullptr) return Fail(__LINE__, true);
    const std::string line = "version " + BMDisplayText(version);
    gtk_label_set_text(m_textField, line.c_str());
    return true;
}

bool AboutBoxController::startAboutBoxModalLoop() {
    if (m_window == nullptr) return Fail(__LINE__, true);
    mRun.Run(m_window);
    return true;
}

void AboutBoxController::setAboutBoxCallback(Callback callback) {
    // A null callback leaves the earlier one in place.
    if (callback != nullptr) m_callback = callback;
}

// Both failures pass false to Fail: in the first there is no callback to call, in the second it
// has already run.
void AboutBoxController::onOK() {
    if (m_callback == nullptr) {
        Fail(__LINE__, false);
        return;
    }
    m_callback();
    if (!mRun.IsRunning() || m_window == nullptr) {
        Fail(__LINE__, false);
        return;
    }
    mRun.Stop();
    gtk_widget_hide(GTK_WIDGET(m_window));
}
