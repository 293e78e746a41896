/*
 * Draws one level of the application's thumbnail centred in a drawing area. The zoom gives the
 * preview's side, the side picks the level, and each draw asks the application for that level's
 * image anew, so a queued redraw is enough to show a change. mBounds follows the widget's size and
 * feeds the centring and, above zoom 99, the preview's size.
 */
#include "BMCocoa/DocThumbnailPreview/dtp_ThumbZoomView.h"

#include "BMCocoa/ChooseProject/cp_Easing.h"
#include "BMCocoa/ChooseProject/cp_Image.h"
#include "BMCocoa/ChooseProject/cp_Shadow.h"

#include <algorithm>
#include <cmath>

dtp_ThumbZoomView::dtp_ThumbZoomView(GtkWidget* area) : mArea(area) {
    if (mArea == nullptr) return;
    g_signal_connect(mArea, "draw", G_CALLBACK(OnDraw), this);
    g_signal_connect(mArea, "size-allocate", G_CALLBACK(OnSizeAllocate), this);
    mBounds = {double(gtk_widget_get_allocated_width(mArea)),
               double(gtk_widget_get_allocated_height(mArea))};
}

dtp_ThumbZoomView::~dtp_ThumbZoomView() {
    if (mArea != nullptr) g_signal_handlers_disconnect_by_data(mArea, this);
}

void dtp_ThumbZoomView::setZoom(double zoom) {
    // The comparison is with the last stored zoom, so small steps add up: from 50, a move to 50.05
    // is dropped and a move on to 50.15 is taken.
    if (std::fabs(zoom - mZoom) <= 0.1) return;
    mZoom = zoom;
    if (mArea != nullptr) gtk_widget_queue_draw(mArea);
}

cp_Size dtp_ThumbZoomView::thumbPreviewDimensions() const {
    if (mZoom > 99.0) return mBounds;
    const double side = cp_ZoomCellSide(mZoom);
    return {side, side};
}

cp_Rect dtp_ThumbZoomView::thumbPlacement() const {
    const cp_Size size = thumbPreviewDimensions();
    return {(mBounds.width - size.width) / 2, (mBounds.height - size.height) / 2, size.width,
            size.height};
}

unsigned dtp_ThumbZoomView::displayedMipLevel() const {
    dtp_IApplication* application = mAppController.Get();
    if (application == nullptr) return 0;
    const uint32_t levels = application->GetNumberOfMipLevels();
    if (levels == 0) return 0;
    // In doubles: a zero size gives an infinite logarithm, which the bounds below take in.
    const double level = std::ceil(std::log2(double(application->GetDimensions()))) -
                         std::ceil(std::log2(thumbPreviewDimensions().width));
    // Written as a negation so that NaN, from two infinite logarithms, gives level 0 too, as does
    // an edge smaller than the preview.
    if (!(level >= 0)) return 0;
    return unsigned(std::min(level, double(levels - 1)));
}

unsigned dtp_ThumbZoomView::displayedMipDimension() const {
    dtp_IApplication* application = mAppController.Get();
    if (application == nullptr) return 0;
    const unsigned level = displayedMipLevel();
    // Shifting by a value's full width or more is undefined, so the shift is kept below 32.
    return level < 32 ? application->GetDimensions() >> level : 0;
}

void dtp_ThumbZoomView::drawRect(cairo_t* cr, const cp_Rect& dirty) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, dirty.x, dirty.y, dirty.width, dirty.height);
    cairo_fill(cr);
    dtp_IApplication* application = mAppController.Get();
    CGImageRef image = application != nullptr
                           ? application->GetThumbnailForMipLevel(displayedMipLevel())
                           : nullptr;
    const cp_Rect place = thumbPlacement();
    const auto picture = cp_Image::FromQuartz(image);
    // The image is released once FromQuartz has run; from here on only picture is used.
    if (image != nullptr) CGImageRelease(image);
    cairo_surface_t* scaled = nullptr;
    if (picture && picture->Surface() != nullptr) {
        // The smaller ratio keeps the proportions: a 200x100 picture in a 100x100 placement gets
        // 0.5, so it is drawn 100x50, 25 below the top.
        const double scale =
            std::min(place.width / picture->Width(), place.height / picture->Height());
        const double width = picture->Width() * scale, height = picture->Height() * scale;
        const cp_Rect drawn = IntegralRect({place.x + (place.width - width) / 2,
                                            place.y + (place.height - height) / 2, width, height});
        scaled = picture->CreateScaled(int(drawn.width), int(drawn.height));
        if (scaled != nullptr) {
            cp_Shadow::GetInstance().Draw(cr, scaled, drawn.x, drawn.y);
            cairo_set_source_surface(cr, scaled, drawn.x, drawn.y);
            cairo_paint(cr);
            cairo_surface_destroy(scaled);
        }
    }
    // After the destroy above the pointer only tells whether a picture was drawn. Black thus also
    // covers an image that could not be converted or scaled.
    if (scaled == nullptr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, place.x, place.y, place.width, place.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

gboolean dtp_ThumbZoomView::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
    auto* view = static_cast<dtp_ThumbZoomView*>(self);
    view->mBounds = {double(gtk_widget_get_allocated_width(widget)),
                     double(gtk_widget_get_allocated_height(widget))};
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    view->drawRect(cr, {x1, y1, x2 - x1, y2 - y1});
    return TRUE;
}

void dtp_ThumbZoomView::OnSizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer self) {
    static_cast<dtp_ThumbZoomView*>(self)->mBounds = {double(allocation->width),
                                                      double(allocation->height)};
}
