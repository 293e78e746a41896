/*
 * Maps six radio buttons to codec qualities through one table whose index is the row. A pick
 * stores the row's quality in the application and then calls the target, which can thus read the
 * new value. In the other direction the view selects a row from the application's quality, with
 * mSelecting set so that the toggle this raises stores nothing.
 */
#include "BMCocoa/DocThumbnailPreview/dtp_JpegOptionsView.h"

namespace {

constexpr uint32_t kCodecQualities[dtp_JpegOptionsView::kRows] = {0, 256, 512, 768, 1023, 1024};
constexpr uint32_t kNormalQuality = 512;

} // namespace

dtp_JpegOptionsView::dtp_JpegOptionsView(GtkWidget* view,
                                         const std::array<GtkRadioButton*, kRows>& radios)
    : mView(view), mQualityRadios(radios) {
    if (mView != nullptr) g_object_ref(mView); // kept while it moves in and out of the box
    for (GtkRadioButton* radio : mQualityRadios)
        if (radio != nullptr) g_signal_connect(radio, "toggled", G_CALLBACK(OnToggled), this);
}

dtp_JpegOptionsView::~dtp_JpegOptionsView() {
    // The buttons may outlive this object, and a later toggle would then reach OnToggled with a
    // dead pointer.
    for (GtkRadioButton* radio : mQualityRadios)
        if (radio != nullptr) g_signal_handlers_disconnect_by_data(radio, this);
    if (mView != nullptr) g_object_unref(mView);
}

void dtp_JpegOptionsView::setTarget(void* target, Selector selector) {
    mTarget = target;
    mTargetSelector = selector;
}

// Only exact values match: 768 gives row 3, while 700 gives -1.
int dtp_JpegOptionsView::codecQToQualityIndex(uint32_t quality) {
    for (int row = 0; row < kRows; ++row)
        if (kCodecQualities[row] == quality) return row;
    return -1;
}

uint32_t dtp_JpegOptionsView::qualityIndexToCodecQ(int row) {
    return row >= 0 && row < kRows ? kCodecQualities[row] : kNormalQuality;
}

int dtp_JpegOptionsView::selectedRow() const {
    for (int row = 0; row < kRows; ++row)
        if (mQualityRadios[row] != nullptr &&
            gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(mQualityRadios[row])))
            return row;
    return -1;
}

void dtp_JpegOptionsView::OnToggled(GtkToggleButton* button, gpointer self) {
    auto* view = static_cast<dtp_JpegOptionsView*>(self);
    // A group sends one toggle for the button let go and one for the button picked.
    if (view->mSelecting || !gtk_toggle_button_get_active(button)) return;
    view->onQualityChanged();
}

void dtp_JpegOptionsView::onQualityChanged() {
    if (dtp_IApplication* application = mAppController.Get())
        application->SetQuality(qualityIndexToCodecQ(selectedRow()));
    if (mTarget != nullptr && mTargetSelector != nullptr) mTargetSelector(mTarget, *this);
}

void dtp_JpegOptionsView::viewDidMoveToSuperview() {
    dtp_IApplication* application = mAppController.Get();
    if (application == nullptr || mView == nullptr || gtk_widget_get_parent(mView) == nullptr)
        return;
    int row = codecQToQualityIndex(application->GetQuality());
    // The fallback to 512, row 2, concerns the display only; the application keeps its own quality
    // until a button is picked.
    if (row < 0) row = codecQToQualityIndex(kNormalQuality);
    if (mQualityRadios[row] == nullptr) return;
    mSelecting = true;
    // GTK sends "toggled" during this call, so the flag has to be set around it.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(mQualityRadios[row]), TRUE);
    mSelecting = false;
}
