/*
 * Makes drawing contexts over pixel memory, the caller's or its own, by wrapping it in a Cairo
 * image surface. Creation checks the layout and size, builds the surface and passes it to
 * CGContext::Create with a flip that puts the origin at the bottom left. The getters then report
 * what creation stored in the record.
 */
#include "Platform/Quartz/CGBitmapContext.h"

#include "Platform/Quartz/CGContextRecord.h"

#include <new>

namespace {

bool Format(CGColorSpaceRef space, size_t bitsPerComponent, CGBitmapInfo info,
            cairo_format_t* format) {
    if (space == nullptr || space->components != 3 || bitsPerComponent != 8) return false;
    if ((info & kCGBitmapByteOrderMask) != kCGBitmapByteOrder32Host) return false;
    switch (info & ~kCGBitmapByteOrderMask) {
    case kCGImageAlphaPremultipliedFirst:
        *format = CAIRO_FORMAT_ARGB32;
        return true;
    case kCGImageAlphaNoneSkipFirst:
        *format = CAIRO_FORMAT_RGB24;
        return true;
    default:
        return false;
    }
}

} // namespace

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space,
                                   CGBitmapInfo bitmapInfo) {
    cairo_format_t format;
    // Format comes first in the test, so format is set whenever the later checks are reached.
    if (!Format(space, bitsPerComponent, bitmapInfo, &format) || width == 0 || height == 0 ||
        width > 32767 || height > 32767)
        return nullptr;
    if (data == nullptr && bytesPerRow == 0) bytesPerRow = width * 4;
    // The upper bound keeps the row length within the int that Cairo takes as its stride.
    if (bytesPerRow < width * 4 || bytesPerRow % 4 != 0 || bytesPerRow > 0x7FFFFFFF) return nullptr;
    std::unique_ptr<UInt8[]> owned;
    if (data == nullptr) {
        // The trailing parentheses zero the memory, so an ARGB32 context starts fully transparent.
        owned.reset(new (std::nothrow) UInt8[bytesPerRow * height]());
        if (!owned) return nullptr;
        data = owned.get();
    }
    CairoSurface surface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(data), format, int(width), int(height), int(bytesPerRow)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    CGContext* c = CGContext::Create(surface.get(), CGFlipFor(double(height)));
    if (c == nullptr) return nullptr;
    // Moving the pointer leaves the buffer where it is, so the surface and data stay valid; on the
    // earlier returns, owned frees it.
    c->ownedData = std::move(owned);
    c->data = data;
    c->width = width;
    c->height = height;
    c->bytesPerRow = bytesPerRow;
    return c;
}

void* CGBitmapContextGetData(CGContextRef c) {
    if (c == nullptr) return nullptr;
    // Cairo may still hold drawing back, so it is flushed before the caller reads the pixels.
    c->WriteBack();
    return c->data;
}

size_t CGBitmapContextGetWidth(CGContextRef c) {
    return c != nullptr ? c->width : 0;
}

size_t CGBitmapContextGetHeight(CGContextRef c) {
    return c != nullptr ? c->height : 0;
}

size_t CGBitmapContextGetBytesPerRow(CGContextRef c) {
    return c != nullptr ? c->bytesPerRow : 0;
}
