/*
 * Runs a modal GTK dialog that asks for a disc and polls the file system until its folder appears.
 * The constructor binds the widgets and shares the object only once all of that has worked; the
 * setters then supply folder, text and callbacks before startModalLoop. OK goes through onOK to
 * waitForCD, which keeps asking isCDReady while events are pumped, so mWaiting and the disabled
 * buttons keep a second OK or a close from cutting in. Failures go through Fail, which keeps the
 * line of the latest one for getErrorLine.
 */
#include "BMCocoa/InstallCDGraphics/InstallCDGraphicsController.h"

#include "BMCocoa/DialogSupport/BMNib.h"
#include "Platform/Files/VolumeTable.h"

#include <sys/stat.h>

namespace {

void OnOKClicked(GtkButton*, gpointer self) {
    static_cast<InstallCDGraphicsController*>(self)->onOK();
}

void OnCancelClicked(GtkButton*, gpointer self) {
    static_cast<InstallCDGraphicsController*>(self)->onCancel();
}

// Answering TRUE stops GTK from destroying the window on close; onCancel hides it instead, so
// m_window stays valid for the destructor.
gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<InstallCDGraphicsController*>(self)->windowWillClose();
    return TRUE;
}

// Gives null both for a missing object and for one of another type, so the constructor needs only
// null checks.
template <typename Type> Type* Outlet(GtkBuilder* nib, const char* name, GType type) {
    GObject* object = gtk_builder_get_object(nib, name);
    return G_TYPE_CHECK_INSTANCE_TYPE(object, type) ? reinterpret_cast<Type*>(object) : nullptr;
}

} // namespace

InstallCDGraphicsController::InstallCDGraphicsController() {
    if (!gtk_init_check(nullptr, nullptr)) {
        Fail(__LINE__);
        return;
    }
    GtkBuilder* nib = BMLoadNib("InstallCDGraphics");
    if (nib == nullptr) {
        Fail(__LINE__);
        return;
    }
    m_window = Outlet<GtkWindow>(nib, "window", GTK_TYPE_WINDOW);
    m_buttonOK = Outlet<GtkButton>(nib, "buttonOK", GTK_TYPE_BUTTON);
    m_buttonCancel = Outlet<GtkButton>(nib, "buttonCancel", GTK_TYPE_BUTTON);
    m_image = Outlet<GtkImage>(nib, "image", GTK_TYPE_IMAGE);
    m_tabView = Outlet<GtkNotebook>(nib, "tabView", GTK_TYPE_NOTEBOOK);
    m_textFieldError = Outlet<GtkLabel>(nib, "textFieldError", GTK_TYPE_LABEL);
    m_textFieldInsert = Outlet<GtkLabel>(nib, "textFieldInsert", GTK_TYPE_LABEL);
    // The image is left out of this test, so the dialog still opens without it.
    if (m_window == nullptr || m_buttonOK == nullptr || m_buttonCancel == nullptr ||
        m_tabView == nullptr || m_textFieldError == nullptr || m_textFieldInsert == nullptr) {
        // Releasing the builder does not destroy a top-level window, so it is destroyed here, and
        // m_window is cleared to keep the destructor from doing it again.
        GObject* window = gtk_builder_get_object(nib, "window");
        if (GTK_IS_WIDGET(window)) gtk_widget_destroy(GTK_WIDGET(window));
        m_window = nullptr;
        g_object_unref(nib);
        Fail(__LINE__);
        return;
    }
    // The handler names must be registered before the signals are connected, or the builder could
    // not resolve them.
    gtk_builder_add_callback_symbols(nib, "onOK", G_CALLBACK(OnOKClicked), "onCancel",
                                     G_CALLBACK(OnCancelClicked), "windowWillClose",
                                     G_CALLBACK(OnDeleteEvent), nullptr);
    gtk_builder_connect_signals(nib, this);
    g_object_unref(nib);
    gtk_notebook_set_current_page(m_tabView, kInsertPage);
    gtk_window_set_title(m_window, m_stringTitle.c_str());
    gtk_widget_set_can_default(GTK_WIDGET(m_buttonOK), TRUE);
    gtk_widget_grab_default(GTK_WIDGET(m_buttonOK));
    MakeShared();
}

InstallCDGraphicsController::~InstallCDGraphicsController() {
    mRun.Stop();
    if (m_window != nullptr) gtk_widget_destroy(GTK_WIDGET(m_window));
}

bool InstallCDGraphicsController::Fail(int line) {
    m_nErrorLine = line;
    m_bError = true;
    return false;
}

bool InstallCDGraphicsController::startModalLoop() {
    if (m_window == nullptr) return Fail(__LINE__);
    mRun.Run(m_window);
    return true;
}

bool InstallCDGraphicsController::stopModalLoop() {
    if (!mRun.IsRunning()) return Fail(__LINE__);
    mRun.Stop();
    return true;
}

// Without a cancel callback this fails and the window stays open. The callback runs before the
// loop ends, and the window is hidden even if no loop was running.
bool InstallCDGraphicsController::onCancel() {
    if (m_callbackCancel == nullptr) return Fail(__LINE__);
    m_callbackCancel();
    stopModalLoop();
    gtk_widget_hide(GTK_WIDGET(m_window));
    return true;
}

void InstallCDGraphicsController::windowWillClose() {
    if (!mWaiting) onCancel();
}

// A fully transparent widget still takes clicks, so the buttons are made insensitive too. Opacity,
// unlike hiding, keeps their place in the layout.
void InstallCDGraphicsController::ShowButtons(bool shown) {
    for (GtkButton* button : {m_buttonOK, m_buttonCancel}) {
        gtk_widget_set_sensitive(GTK_WIDGET(button), shown);
        gtk_widget_set_opacity(GTK_WIDGET(button), shown ? 1.0 : 0.0);
        gtk_widget_queue_draw(GTK_WIDGET(button));
    }
}

void InstallCDGraphicsController::onOK() {
    ShowButtons(false);
    gtk_notebook_set_current_page(m_tabView, kWaitingPage);
    // On a retry the title is still the one set for the not-found page, so it is put back.
    gtk_window_set_title(m_window, m_stringTitle.c_str());
    gtk_widget_queue_draw(GTK_WIDGET(m_window));
    if (waitForCD()) {
        stopModalLoop();
        gtk_widget_hide(GTK_WIDGET(m_window));
        return;
    }
    gtk_notebook_set_current_page(m_tabView, kNotFoundPage);
    gtk_window_set_title(m_window, m_stringAlternateTitle.c_str());
    gtk_widget_queue_draw(GTK_WIDGET(m_window));
    ShowButtons(true);
}

bool InstallCDGraphicsController::waitForCD() {
    mWaiting = true;
    // The folder is tested before each pause, so a disc already in costs no wait. After the
    // fifteenth pause the return line tests once more, which catches a disc that came in during
    // that last second.
    for (int pause = 0; pause < kMaxPauses && !isCDReady(); ++pause)
        BMPumpFor(kPauseMilliseconds);
    mWaiting = false;
    return isCDReady();
}

bool InstallCDGraphicsController::isCDReady() const {
    if (!mHasSourceFolder) return false;
    // The path is worked out anew on each call, so a volume mounted during the wait can be found.
    const std::string path = VolumesPathToPOSIX(m_stringSourceFolder);
    struct stat facts {};
    return !path.empty() && stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

void InstallCDGraphicsController::setCallback(Callback callback) {
    // A null leaves the earlier callback in place and records no error, unlike the other setters.
    if (callback != nullptr) m_callback = callback;
}

bool InstallCDGraphicsController::setCancelCallback(Callback callback) {
    if (callback == nullptr) return Fail(__LINE__);
    m_callbackCancel = callback;
    return true;
}

bool InstallCDGraphicsController::setTextField(const char* text) {
    if (text == nullptr) return Fail(__LINE__);
    gtk_label_set_text(m_textFieldInsert, BMDisplayText(text).c_str());
    return true;
}

bool InstallCDGraphicsController::setSourceFolder(const char* path) {
    if (path == nullptr) return Fail(__LINE__);
    m_stringSourceFolder = path;
    mHasSourceFolder = true;
    return true;
}
