/*
 * Draws the pixels of an offscreen world into the port or the Quartz context. Both image
 * operations check for a pending drawing error, lock the pixels, draw, unlock and then check
 * again. In Quartz mode both go through DrawIntoContext, which cuts the source to the pixels that
 * exist, and then DrawBitmapToCGContext, which copies them into an image. That copy belongs to the
 * image's data provider, which frees it through the release callback.
 */
#include "Drawlib/d_screen_image.h"

#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_quartz.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <cstring>

namespace {

constexpr size_t kPixelBytes = 4;
constexpr SInt16 kImageDepth = 32;
constexpr RGBColor kBlack = {0, 0, 0};
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// CopyBits tints the pixels with the port's colours unless these are black on white, so they are
// set for the copy and put back afterwards.
SInt16 CopyIntoPort(PixMapHandle pm, const Rect& source, const Rect& destination, SInt16 mode,
                    RgnHandle mask) {
    GrafPtr port;
    GetPort(&port);
    if (port == nullptr) return kDrawFailed;
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    RGBForeColor(&kBlack);
    RGBBackColor(&kWhite);
    CopyBits(*pm, GetPortBitMapForCopyBits(port), &source, &destination, mode, mask);
    RGBForeColor(&fore);
    RGBBackColor(&back);
    return kDrawDone;
}

// The part of the source within the world's pixels, drawn where it maps to in the destination.
SInt16 DrawIntoContext(PixMapHandle pm, const Rect& source, const Rect& destination,
                       RgnHandle mask) {
    // The address arithmetic below and the image format both assume 4 bytes to a pixel.
    if (GetPixDepth(pm) != kImageDepth) return kDrawFailed;
    Rect bounds, part;
    GetPixBounds(pm, &bounds);
    // A source wholly outside the pixels leaves nothing to draw, which is not a failure.
    if (!SectRect(&source, &bounds, &part)) return kDrawDone;
    // Only the target of the cut part is drawn, so the scale stays that of the full rectangles. A
    // source 0 to 100 wide with pixels only up to 50, sent to 200 to 400, draws at 200 to 300.
    Rect target = part;
    MapRect(&target, &source, &destination);
    const size_t rowBytes = size_t(GetPixRowBytes(pm));
    // The first pixel of the part, counted from the bounds' corner, which need not be at 0. With
    // rows of 400 bytes, 2 rows down and 3 pixels in give 2 * 400 + 3 * 4 = 812.
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                       size_t(part.top - bounds.top) * rowBytes +
                       size_t(part.left - bounds.left) * kPixelBytes;
    const bool masked = mask != nullptr;
    if (masked) {
        Rect portBounds;
        GetPortBounds(thePort, &portBounds);
        // A Quartz clip can only be widened again by restoring a saved state, so the mask is set
        // inside one.
        CGContextSaveGState(theContext);
        ClipCGContextToRegion(theContext, &portBounds, mask);
    }
    SInt16 result = DrawBitmapToCGContext(base, Rect2CGRect(target), size_t(part.right - part.left),
                                          size_t(part.bottom - part.top), rowBytes, theContext);
    if (masked) CGContextRestoreGState(theContext);
    return result;
}

} // namespace

SInt16 Q_FlexImage(GWorldPtr world, const Rect* source, const Rect* destination, SInt16 mode,
                   RgnHandle mask) {
    if (SInt16 error = DrawError(); error != kDrawDone) return error;
    if (world == nullptr || source == nullptr || destination == nullptr) return kDrawFailed;
    PixMapHandle pm = GetGWorldPixMap(world);
    if (pm == nullptr || !LockPixels(pm)) return kDrawFailed;
    // Both branches return here with their result and do not leave early, so the lock is matched
    // by one unlock.
    SInt16 result = theContext != nullptr ? DrawIntoContext(pm, *source, *destination, mask)
                                          : CopyIntoPort(pm, *source, *destination, mode, mask);
    UnlockPixels(pm);
    return result != kDrawDone ? result : DrawError();
}

SInt16 DrawBitmapToCGContext(const void* base, CGRect rect, size_t width, size_t height,
                             size_t rowBytes, CGContextRef context) {
    if (base == nullptr || width == 0 || height == 0) return kDrawDone;
    // The copy is packed without row padding: 10 pixels take 40 bytes even when the world's rows
    // are longer. The image below is given this row length, not rowBytes.
    const size_t row = width * kPixelBytes;
    const size_t size = row * height;
    // The image reads this copy, so it does not depend on the world's pixels staying locked after
    // the return.
    Ptr copy = NewPtr(Size(size));
    if (copy == nullptr) return kDrawFailed;
    // Row by row: the last row of a part of the pixels ends before rowBytes does.
    for (size_t y = 0; y < height; ++y)
        std::memcpy(copy + y * row, static_cast<const UInt8*>(base) + y * rowBytes, row);
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, copy, size, OurDataProviderReleaseDataCallback);
    // Without a provider nothing else would free the copy. Once there is one, its callback does,
    // and freeing it here as well would be a double free.
    if (provider == nullptr) {
        DisposePtr(copy);
        return kDrawFailed;
    }
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    // The world's pixels are 0xFFRRGGBB words in the host's byte order.
    CGImageRef image = CGImageCreate(width, height, 8, 32, row, space,
                                     kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    if (image != nullptr) CGContextDrawImage(context, rect, image);
    // Releasing a null image is allowed. The image holds its own reference to the provider, so
    // dropping ours frees the pixels only when the image is done with them.
    CGImageRelease(image);
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(space);
    return image != nullptr ? kDrawDone : kDrawFailed;
}

void OurDataProviderReleaseDataCallback(void*, const void* data, size_t) {
    DisposePtr(static_cast<Ptr>(const_cast<void*>(data)));
}

// Turns the context and then draws as usual, with the world's full bounds as the source. The
// rotation lives in a saved state, so later drawing is not turned.
SInt16 Q_FlexImageRotate(GWorldPtr world, const Rect* destination, SInt16, RgnHandle,
                         UInt16 angle) {
    if (theContext == nullptr) return kDrawFailed;
    const CGFloat radians = angle != 0 ? GetAngleInRadians(angle) : 0;
    if (SInt16 error = DrawError(); error != kDrawDone) return error;
    if (world == nullptr || destination == nullptr) return kDrawFailed;
    PixMapHandle pm = GetGWorldPixMap(world);
    if (pm == nullptr || !LockPixels(pm)) return kDrawFailed;
    CGContextSaveGState(theContext);
    if (angle != 0) {
        const CGRect r = Rect2CGRect(*destination);
        const CGFloat cx = r.origin.x + r.size.width / 2, cy = r.origin.y + r.size.height / 2;
        // Quartz applies the last transform to a point first: the centre moves to the origin, the
        // turn is made there, and the centre moves back. For a destination at x = 100 and 40 wide,
        // cx is 120. Without the two moves the image would swing about the context's origin.
        CGContextTranslateCTM(theContext, cx, cy);
        CGContextRotateCTM(theContext, radians);
        CGContextTranslateCTM(theContext, -cx, -cy);
    }
    Rect bounds;
    GetPixBounds(pm, &bounds);
    SInt16 result = DrawIntoContext(pm, bounds, *destination, nullptr);
    CGContextRestoreGState(theContext);
    UnlockPixels(pm);
    return result != kDrawDone ? result : DrawError();
}
