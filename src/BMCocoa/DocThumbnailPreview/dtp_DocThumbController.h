#pragma once
// The document thumbnail viewer: the thumbnail settings of saved projects (format, base edge,
// number of levels, JPEG quality, blank colour) shown from the application object and changed
// in it at once, and the front project's thumbnail at the level the zoom shows, with the
// level's and the preview's dimensions and the stored sizes of that level and of all levels.
// There is no Cancel: OK or closing the window ends the run with every change kept.

#include "BMCocoa/DialogSupport/BMModalRun.h"
#include "BMCocoa/DocThumbnailPreview/dtp_JpegOptionsView.h"
#include "BMCocoa/DocThumbnailPreview/dtp_ThumbZoomView.h"
#include "BMCocoa/TInterfaceRef.h"
#include "BMCocoa/TSharedController.h"

#include <memory>

class dtp_DocThumbController : public TSharedController<dtp_DocThumbController> {
public:
    // Retains the application and loads the window; the controller becomes the shared one
    // only when the window loaded.
    explicit dtp_DocThumbController(dtp_IApplication* application);
    ~dtp_DocThumbController() override;

    // The platform colour of an application colour (each component ÷ 65535, opaque), and back
    // (each component × 65535, truncated).
    static RGBColor convertNSColorToRGBColor(const GdkRGBA& color);
    static GdkRGBA convertRGBColorToNSColor(const RGBColor& color);
    // The popup row of a format code (-1 for a code the table lacks), and back (0 for a row
    // outside the table).
    static int formatIdToIndex(uint32_t format);
    static uint32_t indexToFormatId(int index);

    // Fills the controls from the application and shows the first preview.
    void awakeFromNib();
    // Puts the format's option view into the options box, centred.
    void syncOptionsWithFormat();
    void refreshInfoAndThumb();
    int runModal();
    // Closing the window ends a running run.
    void windowWillClose();

    void onBaseDimensionsChanged();
    void onMipLevelsChanged();
    void onFormatChanged();
    void onBlankColorChanged();
    void onJpegQualityChanged();
    void onZoomChanged();
    void onOk();

    GtkWindow* window() const { return mWindow; }
    dtp_ThumbZoomView* zoomView() const { return mZoomView.get(); }
    dtp_JpegOptionsView* jpegOptionsView() const { return mJpegOptionsView.get(); }
    GtkWidget* noOptionsView() const { return mNoOptionsView; }

private:
    bool LoadNib();
    void Teardown();
    // Sets a control without the control's action running.
    template <typename Work> void Quietly(Work work);

    GtkWindow* mWindow = nullptr;
    GtkComboBoxText* mFormatPopup = nullptr;
    GtkColorButton* mBlankColorWell = nullptr;
    GtkSpinButton* mBaseMipDimension = nullptr;
    GtkSpinButton* mBaseMipDimensionStepper = nullptr; // the field's own arrows
    GtkSpinButton* mMipLevelCount = nullptr;
    GtkSpinButton* mMipLevelCountStepper = nullptr;
    GtkLabel* mInfoCurrentMipDimensions = nullptr;
    GtkLabel* mInfoCurrentMipLevel = nullptr;
    GtkLabel* mInfoCurrentMipSize = nullptr;
    GtkLabel* mInfoDisplayDimensions = nullptr;
    GtkLabel* mInfoTotalThumbSize = nullptr;
    GtkLabel* mInfoZoom = nullptr;
    GtkContainer* mOptionsGroup = nullptr;
    GtkRange* mZoomSlider = nullptr;
    std::unique_ptr<dtp_ThumbZoomView> mZoomView;
    std::unique_ptr<dtp_JpegOptionsView> mJpegOptionsView;
    GtkWidget* mNoOptionsView = nullptr;
    TInterfaceRef<dtp_IApplication> mAppController;
    BMModalRun mRun;
    bool mQuiet = false;
};
