#pragma once
// The thumbnail viewer's preview: the front project's thumbnail at the level a zoom would show,
// drawn with the chooser's shadow in a square whose side follows the chooser's grid cells at the
// same zoom (0 to 100; above 99 the preview fills the view). A level without a thumbnail shows
// as a black square. The view is flipped: y grows downwards.

#include "BMCocoa/ChooseProject/cp_Geometry.h"
#include "BMCocoa/TInterfaceRef.h"
#include "Toolbox/Includes/dtp_IApplication.h"

#include <gtk/gtk.h>

class dtp_ThumbZoomView {
public:
    static constexpr double kInitialZoom = 50.0;

    // Over a drawing area, whose allocation is the view's bounds (null: a view whose bounds
    // are set by setBoundsSize).
    explicit dtp_ThumbZoomView(GtkWidget* area);
    ~dtp_ThumbZoomView();
    dtp_ThumbZoomView(const dtp_ThumbZoomView&) = delete;
    dtp_ThumbZoomView& operator=(const dtp_ThumbZoomView&) = delete;

    // Retains the new object, then releases the old.
    void setAppController(dtp_IApplication* application) { mAppController.Set(application); }
    dtp_IApplication* appController() const { return mAppController.Get(); }
    GtkWidget* widget() const { return mArea; }
    static bool isFlipped() { return true; }

    // Stores the zoom and redraws when it moved by more than 0.1.
    void setZoom(double zoom);
    double zoom() const { return mZoom; }
    cp_Size bounds() const { return mBounds; }
    void setBoundsSize(cp_Size size) { mBounds = size; }

    // The preview's size: the bounds above 99, else the grid cell's square at the zoom.
    cp_Size thumbPreviewDimensions() const;
    // The preview centred in the bounds.
    cp_Rect thumbPlacement() const;
    // The level whose size best fits the preview: 0 without an application or levels.
    unsigned displayedMipLevel() const;
    unsigned displayedMipDimension() const;

    // White over the dirty rectangle, then the level's thumbnail fitted into the placement with
    // its shadow, or the placement in black when the level has none.
    void drawRect(cairo_t* cr, const cp_Rect& dirty);

private:
    static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
    static void OnSizeAllocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self);

    GtkWidget* mArea;
    double mZoom = kInitialZoom;
    cp_Size mBounds;
    TInterfaceRef<dtp_IApplication> mAppController;
};
