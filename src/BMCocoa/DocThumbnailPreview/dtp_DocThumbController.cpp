/*
 * Binds the window's GTK controls to the application object, which holds the settings. A control's
 * signal runs an action that writes one value to the application, and refreshInfoAndThumb then
 * reads the edge, the level count and the stored sizes back for display. Values the code itself
 * puts into input controls are set under Quietly, whose mQuiet flag makes the actions ignore the
 * signals this raises. LoadNib must succeed before the widgets are used, so the constructor makes
 * the controller the shared one only after it. OK and closing the window both stop the modal run
 * and hide the window, which the destructor takes down.
 */
#include "BMCocoa/DocThumbnailPreview/dtp_DocThumbController.h"

#include "BMCocoa/DialogSupport/BMNib.h"

#include <cstdio>
#include <string>

namespace {

// A format's position here is its popup row, so the order must match the popup's entries. Entry 0
// is also the one syncOptionsWithFormat treats as JPEG.
constexpr uint32_t kFormats[] = {0x4A504547 /* JPEG */, 0x504E4766 /* PNGf */};
constexpr int kFormatCount = int(sizeof kFormats / sizeof kFormats[0]);
constexpr const char* kQualityRadioIds[dtp_JpegOptionsView::kRows] = {
    "qualityRadio0", "qualityRadio1", "qualityRadio2",
    "qualityRadio3", "qualityRadio4", "qualityRadio5"};

// Pads each number to at least four places: 256 and 256 give " 256x 256". Two ints of full length
// with their signs still fit the 32 bytes.
std::string Dimensions(int width, int height) {
    char text[32];
    std::snprintf(text, sizeof text, "%4dx%4d", width, height);
    return text;
}

void SetNumber(GtkLabel* label, unsigned long long value) {
    gtk_label_set_text(label, std::to_string(value).c_str());
}

// Runs the controller's action when the object sends the signal.
template <void (dtp_DocThumbController::*Action)()>
void Connect(GObject* object, const char* signal, dtp_DocThumbController* self) {
    // The swapped connection hands self to the handler as its first argument, so one lambda serves
    // signals with different arguments. The action is a template argument because only a lambda
    // without captures converts to a plain C callback.
    g_signal_connect_swapped(
        object, signal,
        G_CALLBACK(+[](dtp_DocThumbController* controller) { (controller->*Action)(); }), self);
}

} // namespace

dtp_DocThumbController::dtp_DocThumbController(dtp_IApplication* application) {
    // When GTK can't start, the controller is left without a window and does not become the shared
    // one, which InitWithAppController takes as failure and answers by deleting it.
    if (!gtk_init_check(nullptr, nullptr)) return;
    mAppController.Set(application);
    if (LoadNib()) {
        // The controls are filled first, so whoever finds the shared controller finds its window
        // already showing the application's values.
        awakeFromNib();
        MakeShared();
    } else {
        Teardown();
    }
}

dtp_DocThumbController::~dtp_DocThumbController() {
    mRun.Stop();
    Teardown();
    // The views let go of their widgets before the window takes the widgets it holds down.
    mJpegOptionsView.reset();
    mZoomView.reset();
    if (mWindow != nullptr) gtk_widget_destroy(GTK_WIDGET(mWindow));
    // Balances the reference taken in LoadNib. The view may be outside the window at this point,
    // when the JPEG options are in the box instead.
    if (mNoOptionsView != nullptr) g_object_unref(mNoOptionsView);
}

// Drops the references that this object and both views hold on the application. It also runs after
// a failed LoadNib, when the views were never made, hence the checks.
void dtp_DocThumbController::Teardown() {
    mAppController.Set(nullptr);
    if (mZoomView) mZoomView->setAppController(nullptr);
    if (mJpegOptionsView) mJpegOptionsView->setAppController(nullptr);
}

// GTK raises the change signals inside the setter call, so the flag is still set when the action
// runs. The old value is restored rather than false, so a nested call does not end the outer one's
// quiet.
template <typename Work> void dtp_DocThumbController::Quietly(Work work) {
    const bool was = mQuiet;
    mQuiet = true;
    work();
    mQuiet = was;
}

// Looks up the objects by id and checks their types before the first member is assigned, so a
// window description that lacks one leaves the members null. The signals are connected last, once
// the views and widgets they act on are in place.
bool dtp_DocThumbController::LoadNib() {
    GtkBuilder* nib = BMLoadNib("DocThumbnailPreview");
    if (nib == nullptr) return false;
    auto object = [nib](const char* id) { return gtk_builder_get_object(nib, id); };
    std::array<GtkRadioButton*, dtp_JpegOptionsView::kRows> radios{};
    bool complete = true;
    for (int row = 0; row < dtp_JpegOptionsView::kRows; ++row) {
        GObject* radio = object(kQualityRadioIds[row]);
        complete = complete && GTK_IS_RADIO_BUTTON(radio);
        if (GTK_IS_RADIO_BUTTON(radio)) radios[size_t(row)] = GTK_RADIO_BUTTON(radio);
    }
    GObject* window = object("window");
    GObject *format = object("formatPopup"), *color = object("blankColorWell");
    GObject *base = object("baseMipDimension"), *levels = object("mipLevelCount");
    GObject *levelDimensions = object("infoCurrentMipDimensions"),
            *level = object("infoCurrentMipLevel"), *levelSize = object("infoCurrentMipSize"),
            *display = object("infoDisplayDimensions"), *total = object("infoTotalThumbSize"),
            *zoomInfo = object("infoZoom");
    GObject *options = object("optionsGroup"), *slider = object("zoomSlider"),
            *zoomView = object("zoomView"), *jpeg = object("jpegOptionsView"),
            *none = object("noOptionsView"), *ok = object("okButton");
    complete = complete && GTK_IS_WINDOW(window) && GTK_IS_COMBO_BOX_TEXT(format) &&
               GTK_IS_COLOR_BUTTON(color) && GTK_IS_SPIN_BUTTON(base) &&
               GTK_IS_SPIN_BUTTON(levels) && GTK_IS_LABEL(levelDimensions) && GTK_IS_LABEL(level) &&
               GTK_IS_LABEL(levelSize) && GTK_IS_LABEL(display) && GTK_IS_LABEL(total) &&
               GTK_IS_LABEL(zoomInfo) && GTK_IS_BIN(options) && GTK_IS_RANGE(slider) &&
               GTK_IS_DRAWING_AREA(zoomView) && GTK_IS_WIDGET(jpeg) && GTK_IS_WIDGET(none) &&
               GTK_IS_BUTTON(ok);
    if (!complete) {
        // GTK itself holds a reference on a top-level window, so releasing the builder alone would
        // leave the window alive.
        if (GTK_IS_WIDGET(window)) gtk_widget_destroy(GTK_WIDGET(window));
        g_object_unref(nib);
        return false;
    }
    mWindow = GTK_WINDOW(window);
    mFormatPopup = GTK_COMBO_BOX_TEXT(format);
    mBlankColorWell = GTK_COLOR_BUTTON(color);
    mBaseMipDimension = mBaseMipDimensionStepper = GTK_SPIN_BUTTON(base);
    mMipLevelCount = mMipLevelCountStepper = GTK_SPIN_BUTTON(levels);
    mInfoCurrentMipDimensions = GTK_LABEL(levelDimensions);
    mInfoCurrentMipLevel = GTK_LABEL(level);
    mInfoCurrentMipSize = GTK_LABEL(levelSize);
    mInfoDisplayDimensions = GTK_LABEL(display);
    mInfoTotalThumbSize = GTK_LABEL(total);
    mInfoZoom = GTK_LABEL(zoomInfo);
    mOptionsGroup = GTK_CONTAINER(options);
    mZoomSlider = GTK_RANGE(slider);
    mZoomView = std::make_unique<dtp_ThumbZoomView>(GTK_WIDGET(zoomView));
    mJpegOptionsView = std::make_unique<dtp_JpegOptionsView>(GTK_WIDGET(jpeg), radios);
    // syncOptionsWithFormat takes this view out of its container, which drops the container's
    // reference; this one keeps the widget alive until it is put back.
    mNoOptionsView = GTK_WIDGET(g_object_ref(none));

    Connect<&dtp_DocThumbController::onBaseDimensionsChanged>(base, "value-changed", this);
    Connect<&dtp_DocThumbController::onMipLevelsChanged>(levels, "value-changed", this);
    Connect<&dtp_DocThumbController::onFormatChanged>(format, "changed", this);
    Connect<&dtp_DocThumbController::onBlankColorChanged>(color, "color-set", this);
    Connect<&dtp_DocThumbController::onZoomChanged>(slider, "value-changed", this);
    Connect<&dtp_DocThumbController::onOk>(ok, "clicked", this);
    g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) {
                         static_cast<dtp_DocThumbController*>(self)->windowWillClose();
                         return TRUE; // the window stays for the controller to take down
                     }),
                     this);
    // From here the window's widget tree and the references taken on the two option views keep the
    // widgets alive.
    g_object_unref(nib);
    return true;
}

RGBColor dtp_DocThumbController::convertNSColorToRGBColor(const GdkRGBA& color) {
    // The cast truncates: 1.0 gives 65535, and 0.5 gives 32767 from 32767.5. Components must lie
    // between 0 and 1, because converting a float outside the range of UInt16 is undefined.
    auto component = [](double value) { return UInt16(float(value) * 65535.0f); };
    return {component(color.red), component(color.green), component(color.blue)};
}

GdkRGBA dtp_DocThumbController::convertRGBColorToNSColor(const RGBColor& color) {
    auto component = [](UInt16 value) { return double(float(value) / 65535.0f); };
    return {component(color.red), component(color.green), component(color.blue), 1.0};
}

// GTK reads -1 as "no active row", so a format the table lacks leaves the popup without a
// selection.
int dtp_DocThumbController::formatIdToIndex(uint32_t format) {
    for (int index = 0; index < kFormatCount; ++index)
        if (kFormats[index] == format) return index;
    return -1;
}

// The popup reports -1 when no row is active, which the range check turns into 0.
uint32_t dtp_DocThumbController::indexToFormatId(int index) {
    return index >= 0 && index < kFormatCount ? kFormats[index] : 0;
}

// Needs the widgets from LoadNib. The views get the application before the refresh at the end,
// because the refresh asks the zoom view for a level that depends on it.
void dtp_DocThumbController::awakeFromNib() {
    dtp_IApplication* application = mAppController.Get();
    mJpegOptionsView->setAppController(application);
    mJpegOptionsView->setTarget(this, [](void* self, dtp_JpegOptionsView&) {
        static_cast<dtp_DocThumbController*>(self)->onJpegQualityChanged();
    });
    mZoomView->setAppController(application);
    if (application != nullptr) {
        // Without the quiet flag, setting the first control would already run its action and write
        // to the application while the other controls are still unfilled.
        Quietly([&] {
            gtk_spin_button_set_value(mBaseMipDimension, application->GetDimensions());
            gtk_spin_button_set_value(mMipLevelCount, application->GetNumberOfMipLevels());
            gtk_combo_box_set_active(GTK_COMBO_BOX(mFormatPopup),
                                     formatIdToIndex(application->GetFormat()));
            syncOptionsWithFormat();
            const GdkRGBA color = convertRGBColorToNSColor(application->GetBlankColor());
            gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(mBlankColorWell), &color);
        });
    }
    refreshInfoAndThumb();
}

// The format is asked of the application, not read from the popup, so the options follow what was
// actually stored. Both views are removed first because the box is a GtkBin, which holds a single
// child. The references held on both views keep them alive while they have no parent.
void dtp_DocThumbController::syncOptionsWithFormat() {
    GtkWidget* jpeg = mJpegOptionsView->widget();
    for (GtkWidget* view : {jpeg, mNoOptionsView})
        if (GtkWidget* parent = gtk_widget_get_parent(view))
            gtk_container_remove(GTK_CONTAINER(parent), view);
    dtp_IApplication* application = mAppController.Get();
    const bool isJpeg = application != nullptr && application->GetFormat() == kFormats[0];
    GtkWidget* shown = isJpeg ? jpeg : mNoOptionsView;
    // Centred in the box's border rectangle.
    gtk_widget_set_halign(shown, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(shown, GTK_ALIGN_CENTER);
    gtk_container_add(mOptionsGroup, shown);
    gtk_widget_show_all(shown);
    // Must follow the add: the view selects no row while its widget has no parent.
    if (isJpeg) mJpegOptionsView->viewDidMoveToSuperview();
}

// Brings the whole window up to date after any change. The spin buttons are set again from the
// application, so they show the values it kept even if these differ from the ones entered.
void dtp_DocThumbController::refreshInfoAndThumb() {
    dtp_IApplication* application = mAppController.Get();
    if (application == nullptr) return;
    Quietly([&] {
        gtk_spin_button_set_value(mBaseMipDimension, application->GetDimensions());
        gtk_spin_button_set_value(mMipLevelCount, application->GetNumberOfMipLevels());
    });
    const double zoom = gtk_range_get_value(mZoomSlider);
    // Comes before the queries below, since the level, its edge and the preview's size are all
    // worked out from the zoom the view has stored.
    mZoomView->setZoom(zoom);
    char zoomText[32];
    std::snprintf(zoomText, sizeof zoomText, "%g", zoom);
    gtk_label_set_text(mInfoZoom, zoomText);
    const unsigned level = mZoomView->displayedMipLevel();
    SetNumber(mInfoCurrentMipLevel, level);
    const int side = int(mZoomView->displayedMipDimension());
    gtk_label_set_text(mInfoCurrentMipDimensions, Dimensions(side, side).c_str());
    const cp_Size preview = mZoomView->thumbPreviewDimensions();
    gtk_label_set_text(mInfoDisplayDimensions,
                       Dimensions(int(preview.width), int(preview.height)).c_str());
    SetNumber(mInfoCurrentMipSize, application->GetThumbnailSizeForMipLevel(level));
    // Adds up the stored sizes of levels 0 to count - 1; with no levels the total shows 0.
    unsigned long long total = 0;
    for (uint32_t i = 0, levels = application->GetNumberOfMipLevels(); i < levels; ++i)
        total += application->GetThumbnailSizeForMipLevel(i);
    SetNumber(mInfoTotalThumbSize, total);
    // setZoom asks for a redraw only when the zoom moved, so a new format, quality, edge or colour
    // depends on this one to become visible.
    gtk_widget_queue_draw(mZoomView->widget());
}

// The second hide covers each way the run can end; hiding a window that OK or closing has already
// hidden does nothing.
int dtp_DocThumbController::runModal() {
    if (mWindow == nullptr) return -1;
    mRun.Run(mWindow);
    gtk_widget_hide(GTK_WIDGET(mWindow));
    return 0;
}

// Reached from the delete-event handler, which returns TRUE to keep GTK from destroying the
// window. mWindow therefore stays valid for the code after the run and for the destructor.
void dtp_DocThumbController::windowWillClose() {
    if (mRun.IsRunning()) mRun.Stop();
    if (mWindow != nullptr) gtk_widget_hide(GTK_WIDGET(mWindow));
}

// The quiet check comes first because refreshInfoAndThumb sets this same spin button; without it
// the refresh would start this action again.
void dtp_DocThumbController::onBaseDimensionsChanged() {
    if (mQuiet) return;
    if (dtp_IApplication* application = mAppController.Get())
        application->SetDimensions(
            static_cast<unsigned long>(gtk_spin_button_get_value_as_int(mBaseMipDimension)));
    refreshInfoAndThumb();
}

void dtp_DocThumbController::onMipLevelsChanged() {
    if (mQuiet) return;
    if (dtp_IApplication* application = mAppController.Get())
        application->SetNumberOfMipLevels(
            static_cast<unsigned long>(gtk_spin_button_get_value_as_int(mMipLevelCount)));
    refreshInfoAndThumb();
}

void dtp_DocThumbController::onFormatChanged() {
    if (mQuiet) return;
    if (dtp_IApplication* application = mAppController.Get())
        application->SetFormat(
            indexToFormatId(gtk_combo_box_get_active(GTK_COMBO_BOX(mFormatPopup))));
    // Follows the write because it reads the format back from the application, and precedes the
    // refresh.
    syncOptionsWithFormat();
    refreshInfoAndThumb();
}

void dtp_DocThumbController::onBlankColorChanged() {
    if (mQuiet) return;
    GdkRGBA color;
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(mBlankColorWell), &color);
    if (dtp_IApplication* application = mAppController.Get())
        application->SetBlankColor(convertNSColorToRGBColor(color));
    refreshInfoAndThumb();
}

// The options view has stored the quality before it calls this, so only the display is left to
// update. No quiet check is needed, as the view suppresses its own selection with mSelecting.
void dtp_DocThumbController::onJpegQualityChanged() {
    refreshInfoAndThumb();
}

// The zoom is a matter of the preview alone, so nothing is written to the application.
void dtp_DocThumbController::onZoomChanged() {
    if (mQuiet) return;
    refreshInfoAndThumb();
}

void dtp_DocThumbController::onOk() {
    mRun.Stop();
    if (mWindow != nullptr) gtk_widget_hide(GTK_WIDGET(mWindow));
}
