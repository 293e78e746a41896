/*
 * Moves pixels between pixel maps and PNG files by way of Cairo image surfaces. Writing gets a
 * surface from QDPixMapToSurface and hands it to Cairo's encoder; reading paints the decoded image
 * over white in an opaque surface, then copies that out row by row without the top byte.
 */
#include "Platform/QuickDraw/QDPortPNG.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDPortCairo.h"
#include "Platform/QuickDraw/QDPortRecord.h"

OSErr QDWritePixMapPNG(PixMapHandle pm, const char* path) {
    if (pm == nullptr || path == nullptr) return paramErr;
    CairoSurface surface = QDPixMapToSurface(*pm);
    if (!surface) return paramErr;
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), path) != CAIRO_STATUS_SUCCESS) return ioErr;
    return noErr;
}

OSErr QDReadPNG(const char* path, QDPNGImage* image) {
    if (path == nullptr || image == nullptr) return paramErr;
    CairoSurface png(cairo_image_surface_create_from_png(path));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return fnfErr;
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    CairoSurface flat(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(flat.get()) != CAIRO_STATUS_SUCCESS) return memFullErr;
    {
        CairoContext cr(cairo_create(flat.get()));
        // White goes down first, so a half-transparent black pixel comes out mid grey instead of
        // black.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_set_source_surface(cr.get(), png.get(), 0, 0);
        cairo_paint(cr.get());
    }
    // Cairo asks for a flush before its memory is read directly.
    cairo_surface_flush(flat.get());
    const UInt8* data = cairo_image_surface_get_data(flat.get());
    const size_t stride = size_t(cairo_image_surface_get_stride(flat.get()));
    image->width = width;
    image->height = height;
    image->pixels.resize(size_t(width) * size_t(height));
    for (int row = 0; row < height; ++row) {
        // Rows are found by the stride, which may be larger than four bytes times the width.
        const auto* line = reinterpret_cast<const UInt32*>(data + size_t(row) * stride);
        for (int col = 0; col < width; ++col)
            image->pixels[size_t(row) * size_t(width) + col] = line[col] & 0xFFFFFF;
    }
    return noErr;
}
