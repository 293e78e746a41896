/*
 * Runs the copying dialog on the main thread while another thread feeds it. update and
 * stopModalLoop do not touch the widgets; they post idle callbacks, ShowStep and EndPendingRun,
 * which the main loop runs later. An end request travels in the static sEndRequested flag, so it
 * survives when no controller or run exists yet, and whoever exchanges it back to false has
 * consumed it. Cancel tells the callback and records an error line but does not itself stop the
 * run.
 */
#include "BMCocoa/ProgressDialog/ProgressDialogController.h"

#include "BMCocoa/DialogSupport/BMNib.h"

#include <algorithm>
#include <string>

std::atomic<bool> ProgressDialogController::sEndRequested{false};

namespace {

void OnCancelClicked(GtkButton*, gpointer self) {
    static_cast<ProgressDialogController*>(self)->onCancel();
}

gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
    // Closing the window while the copying goes on asks for the copying to stop, as Cancel
    // does; the run ends with the copying.
    static_cast<ProgressDialogController*>(self)->onCancel();
    return TRUE;
}

// One shown step, posted to the main thread.
struct ShownStep {
    std::weak_ptr<ProgressDialogController::Widgets> widgets;
    std::string text;
    int advance = 0;
};

gboolean ShowStep(gpointer data) {
    // Takes ownership at once, so the step is freed even when the dialog has gone and lock gives
    // nothing.
    std::unique_ptr<ShownStep> step(static_cast<ShownStep*>(data));
    if (const auto widgets = step->widgets.lock()) {
        gtk_label_set_text(widgets->update, step->text.c_str());
        // The last step is capped: with a range of 10 and steps of 3 the bar goes 3, 6, 9, 10.
        widgets->value = std::min(widgets->max, widgets->value + step->advance);
        gtk_progress_bar_set_fraction(widgets->bar,
                                      widgets->max > 0 ? widgets->value / widgets->max : 0);
    }
    return G_SOURCE_REMOVE;
}

} // namespace

std::mutex& ProgressDialogController::SharedLock() {
    static std::mutex lock;
    return lock;
}

ProgressDialogController::ProgressDialogController() {
    if (!gtk_init_check(nullptr, nullptr)) return;
    GtkBuilder* nib = BMLoadNib("ProgressDialog");
    if (nib == nullptr) return;
    GObject* window = gtk_builder_get_object(nib, "window");
    GObject* bar = gtk_builder_get_object(nib, "progressIndicator");
    GObject* message = gtk_builder_get_object(nib, "textFieldMessage");
    GObject* update = gtk_builder_get_object(nib, "textFieldUpdate");
    if (GTK_IS_WINDOW(window) && GTK_IS_PROGRESS_BAR(bar) && GTK_IS_LABEL(message) &&
        GTK_IS_LABEL(update)) {
        mWidgets = std::make_shared<Widgets>();
        mWidgets->window = GTK_WINDOW(window);
        mWidgets->bar = GTK_PROGRESS_BAR(bar);
        mWidgets->message = GTK_LABEL(message);
        mWidgets->update = GTK_LABEL(update);
        gtk_progress_bar_set_fraction(mWidgets->bar, 0);
        gtk_builder_add_callback_symbols(nib, "onCancel", G_CALLBACK(OnCancelClicked),
                                         "windowWillClose", G_CALLBACK(OnDeleteEvent), nullptr);
        gtk_builder_connect_signals(nib, this);
        // Reached only with a complete window, so a failed load never becomes the shared
        // controller.
        MakeShared();
    } else if (GTK_IS_WIDGET(window)) {
        // A top-level window is kept alive by GTK itself and would outlive the builder.
        gtk_widget_destroy(GTK_WIDGET(window));
    }
    g_object_unref(nib);
}

ProgressDialogController::~ProgressDialogController() {
    mRun.Stop();
    if (mWidgets) gtk_widget_destroy(GTK_WIDGET(mWidgets->window));
}

bool ProgressDialogController::Fail(int line) {
    m_nErrorLine = line;
    m_bError = true;
    return false;
}

bool ProgressDialogController::setProgressIndicatorRange(int max) {
    if (!mWidgets) return Fail(__LINE__);
    mWidgets->max = max;
    mWidgets->value = 0;
    gtk_progress_bar_set_fraction(mWidgets->bar, 0);
    return true;
}

bool ProgressDialogController::setInstallSpeed(int n) {
    m_nInstallSpeed = n;
    return true;
}

bool ProgressDialogController::startModalLoop() {
    if (!mWidgets) return Fail(__LINE__);
    m_bModal = true;
    // An end asked for before the run ends it at once.
    if (!sEndRequested.exchange(false)) mRun.Run(mWidgets->window);
    m_bModal = false;
    return true;
}

void ProgressDialogController::onCancel() {
    if (m_callbackCancel != nullptr) m_callbackCancel();
    Fail(__LINE__);
}

bool ProgressDialogController::stopModalLoop() {
    sEndRequested = true;
    // The flag is already up when this is posted, so the callback can find it whenever it runs.
    g_idle_add(
        [](gpointer) {
            EndPendingRun();
            return gboolean(G_SOURCE_REMOVE);
        },
        nullptr);
    return true;
}

void ProgressDialogController::EndPendingRun() {
    // On the main thread: the run of the shared controller, when one is up, takes the request.
    ProgressDialogController* shared = sharedController();
    // The exchange comes last so that a request is consumed only when a run is there to stop;
    // otherwise the flag stays up for startModalLoop.
    if (shared != nullptr && shared->m_bModal && shared->mRun.IsRunning() &&
        sEndRequested.exchange(false))
        shared->mRun.Stop();
}

bool ProgressDialogController::exit() {
    if (m_bModal || !mWidgets) return Fail(__LINE__);
    gtk_widget_hide(GTK_WIDGET(mWidgets->window));
    return true;
}

void ProgressDialogController::setCallback(Callback callback) {
    if (callback != nullptr) m_callback = callback;
}

bool ProgressDialogController::setCallbackCancel(Callback callback) {
    if (callback == nullptr) return Fail(__LINE__);
    m_callbackCancel = callback;
    return true;
}

bool ProgressDialogController::update(const char* text) {
    // At least 1, because the count is divided by it below.
    const int n = std::max(1, m_nInstallSpeed.load());
    if (++m_nUpdateCount % n != 0) return true;
    m_nUpdateCount = 0;
    if (text == nullptr || !mWidgets) return Fail(__LINE__);
    // With a speed of 3, calls one and two return early and the third posts its text with an
    // advance of 3, so skipped items still move the bar.
    auto* step = new ShownStep{mWidgets, BMDisplayText(text), n};
    g_idle_add(ShowStep, step);
    return true;
}
