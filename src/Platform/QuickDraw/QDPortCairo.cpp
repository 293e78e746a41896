/*
 * Links pixel maps to Cairo image surfaces, sharing the surface where there is one and converting
 * pixel by pixel where there is none. A port made for a surface keeps that surface in its pixel
 * map, which later hands out the same one. A map without a surface is copied into a new one
 * through its colours, and an indexed map can take its pixels back by matching them to its table.
 * Regions leave as lists of rectangles.
 */
#include "Platform/QuickDraw/QDPortCairo.h"

#include "Platform/QuickDraw/QDCoordinates.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

namespace {

bool IsPixelSurface(cairo_surface_t* surface) {
    // Cairo reports a failed creation through the status of a non-null surface, so the null test
    // alone is not enough.
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    return format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32;
}

UInt32* SurfaceRow(cairo_surface_t* surface, SInt32 row) {
    UInt8* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<UInt32*>(data +
                                     size_t(row) * size_t(cairo_image_surface_get_stride(surface)));
}

// A surface may be larger than the pixel map; only its top left part is then used.
bool Fits(const PixMap& pm, cairo_surface_t* surface) {
    return cairo_image_surface_get_width(surface) >= pm.Width() &&
           cairo_image_surface_get_height(surface) >= pm.Height();
}

} // namespace

CGrafPtr QDCreatePortForSurface(cairo_surface_t* surface, const Rect* bounds) {
    if (!IsPixelSurface(surface) || bounds->right <= bounds->left || bounds->bottom <= bounds->top)
        return nullptr;
    PixMap pm;
    pm.pixelSize = 32;
    pm.bounds = *bounds;
    if (!Fits(pm, surface)) return nullptr;
    // Cairo may pad its rows, so the distance between them is taken from the surface and not
    // worked out from the width.
    pm.rowBytes = cairo_image_surface_get_stride(surface);
    pm.surface = CairoSurface::Share(surface);
    return QDPortRecord::New(*bounds, std::move(pm));
}

void QDDisposePort(CGrafPtr port) {
    // A port that belongs to an offscreen world is left alone here.
    if (port != nullptr && !port->isGWorld) QDPortRecord::Dispose(port);
}

cairo_surface_t* QDPixMapSurface(const PixMap* pm) {
    return pm != nullptr ? pm->surface.get() : nullptr;
}

CairoSurface QDPixMapToSurface(const PixMap* pm) {
    if (pm == nullptr || pm->base == nullptr) return {};
    // Here the caller gets the map's own surface, so drawing on it changes the map. The copy made
    // below is separate, and changes to it reach an indexed map only through QDPixMapFromSurface.
    if (pm->surface) return CairoSurface::Share(pm->surface.get());
    CairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pm->Width(), pm->Height()));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return {};
    // Cairo needs the flush before its memory is written directly and the dirty mark after, or it
    // may go on using what it had cached.
    cairo_surface_flush(copy.get());
    for (SInt32 row = 0; row < pm->Height(); ++row) {
        UInt32* line = SurfaceRow(copy.get(), row);
        for (SInt32 col = 0; col < pm->Width(); ++col) {
            RGBColor c = QDPixels::ToRGB(*pm, QDPixels::Read(*pm, col, row));
            line[col] = 0xFF000000 | QDPixels::PackRGB24(c);
        }
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

void QDPixMapFromSurface(PixMap* pm, cairo_surface_t* surface) {
    // A map that is not indexed, or a surface that is too small or of another format, leaves the
    // pixels as they were without an error.
    if (pm == nullptr || !QDPixels::IsIndexed(*pm) || pm->base == nullptr ||
        !IsPixelSurface(surface) || !Fits(*pm, surface))
        return;
    cairo_surface_flush(surface);
    for (SInt32 row = 0; row < pm->Height(); ++row) {
        const UInt32* line = SurfaceRow(surface, row);
        for (SInt32 col = 0; col < pm->Width(); ++col) {
            // A colour missing from the table becomes its nearest entry, so a copy out and back
            // keeps only what the table can show.
            QDPixels::Write(*pm, col, row,
                            QDPixels::FromRGB(*pm, QDPixels::UnpackRGB24(line[col])));
        }
    }
}

std::vector<Rect> QDRegionRects(RgnHandle rgn) {
    std::vector<Rect> rects;
    if (rgn == nullptr) return rects;
    // Rect lists top and left before bottom and right, so each y goes before its x.
    for (const pixman_box32_t& box : QDRegionPixels::Boxes(rgn))
        rects.push_back({PinCoordinate(box.y1), PinCoordinate(box.x1), PinCoordinate(box.y2),
                         PinCoordinate(box.x2)});
    return rects;
}
