#pragma once
// The thumbnail viewer's JPEG options: six radio buttons, one per codec quality of the table
// (minimum, low, normal, high, maximum, lossless). Picking one stores its quality in the
// application and tells the target; put into the options box, the view selects the row of the
// application's quality (normal for a quality the table lacks) without storing anything.

#include "BMCocoa/TInterfaceRef.h"
#include "Toolbox/Includes/dtp_IApplication.h"

#include <gtk/gtk.h>

#include <array>

class dtp_JpegOptionsView {
public:
    static constexpr int kRows = 6;
    // The action told after a quality change; the target is not retained.
    using Selector = void (*)(void* target, dtp_JpegOptionsView& sender);

    // Over the view's widget and its radio buttons in table order (all null: a view without
    // widgets, which keeps its state only).
    dtp_JpegOptionsView(GtkWidget* view, const std::array<GtkRadioButton*, kRows>& radios);
    ~dtp_JpegOptionsView();
    dtp_JpegOptionsView(const dtp_JpegOptionsView&) = delete;
    dtp_JpegOptionsView& operator=(const dtp_JpegOptionsView&) = delete;

    void setTarget(void* target, Selector selector);
    // Retains the new object, then releases the old.
    void setAppController(dtp_IApplication* application) { mAppController.Set(application); }
    dtp_IApplication* appController() const { return mAppController.Get(); }
    GtkWidget* widget() const { return mView; }

    // The row of a codec quality, or -1 when the table lacks it.
    static int codecQToQualityIndex(uint32_t quality);
    // The codec quality of a row; 512 (normal) for a row outside the table.
    static uint32_t qualityIndexToCodecQ(int row);

    // The row selected, or -1.
    int selectedRow() const;
    // The radio buttons' action: the selected row's quality to the application, then the target.
    void onQualityChanged();
    // Selects the row of the application's quality once the view is in a box.
    void viewDidMoveToSuperview();

private:
    static void OnToggled(GtkToggleButton* button, gpointer self);

    GtkWidget* mView;
    std::array<GtkRadioButton*, kRows> mQualityRadios;
    void* mTarget = nullptr;
    Selector mTargetSelector = nullptr;
    TInterfaceRef<dtp_IApplication> mAppController;
    bool mSelecting = false; // the view's own selection sends no action
};
