// The Quartz path of bitmap graphics: the site's image drawn into the library's context, cut,
// turned and fitted.
#include "GUI/Sites/SVexGraphic.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_quartz.h"
#include "Toolbox/PortRectToCGRect.h"

#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const char* const kSource = "GUI/Sites/SVexGraphic";
constexpr CGBitmapInfo kPixelLayout = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host;

// A failure of the Quartz path: the number that the error log gets.
struct QuartzFailure {
    // A literal given at the throw, so it stays the same when the code around it moves.
    int line;
};

// The smallest rectangle with whole edges that holds r. The far edges are rounded, not the size: x
// 10.4 with width 5.2 ends at 15.6, so the result runs from 10 to 16 and is 6 wide.
CGRect Integral(const CGRect& r) {
    const float x0 = std::floor(r.origin.x);
    const float y0 = std::floor(r.origin.y);
    const float x1 = std::ceil(r.origin.x + r.size.width);
    const float y1 = std::ceil(r.origin.y + r.size.height);
    return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

// A pixel count truncated towards zero and kept within 0 to limit (0 for what is no number).
long WholePixels(float value, long limit) {
    if (!std::isfinite(value)) return 0;
    // The inner clamp keeps the conversion to long within range. With a limit of 100, -3.7 gives 0
    // and 250.9 gives 100.
    return std::clamp(long(std::trunc(std::clamp(value, -1.0e9f, 1.0e9f))), 0L, limit);
}

// Frees the pixel memory behind an image: the block as allocated, whatever part of it the
// image shows.
void FreePixelBlock(void* block, const void*, size_t) {
    std::free(block);
}

// The largest w by h of the image's proportions within the frame.
void FitProportions(long imageWidth, long imageHeight, long frameWidth, long frameHeight, long& w,
                    long& h) {
    // An image without pixels takes the whole frame, which also keeps zero out of the divisions
    // below.
    if (imageWidth <= 0 || imageHeight <= 0) {
        w = frameWidth;
        h = frameHeight;
    } else if (imageWidth * frameHeight <= imageHeight * frameWidth) {
        // The proportions are compared by cross-multiplying, without fractions. A 400 by 200 image
        // in a 100 by 100 frame compares 40000 with 20000, takes the last branch and becomes 100
        // by 50.
        h = frameHeight;
        w = imageWidth * frameHeight / imageHeight;
    } else {
        w = frameWidth;
        h = imageHeight * frameWidth / imageWidth;
    }
}

} // namespace

// Answers true only once the image has been drawn. A graphic without an image answers false
// silently; the other failures are reported first.
bool SVexGraphic::DrawCGImage(VexGraphic* graphic, RgnHandle) {
    if (graphic->image == nullptr) return false;
    try {
        if (CFGetRetainCount(graphic->image) < 1) throw QuartzFailure{509};
        if (thePort == nullptr) throw QuartzFailure{528};
        if (theContext == nullptr) throw QuartzFailure{539};
        const Placement& placement = graphic->placement;
        Rect frame;
        if (placement.baselineAngle == 0)
            BoundPlacement(&frame, placement);
        else
            BoundRightedPlacement(&frame, placement);
        Rect portBounds;
        GetPortBounds(thePort, &portBounds);
        CGRect r;
        // QuickDraw counts y downwards and Quartz upwards, so the frame is converted with the
        // port's bounds before Quartz sees it.
        PortRectToCGRect(frame, r, portBounds);
        const float angle =
            placement.baselineAngle == 0 ? 0.0f : GetAngleInRadians(placement.baselineAngle);
        // This must come before the isReplacing test below, because cutting a new image sets that
        // flag. A cut that fails has already been reported by GetCroppedImage when 563 is reported
        // here.
        CGImageRef image = mSite->hasCrop != 0 ? GetCroppedImage(graphic, r) : graphic->image;
        if (image == nullptr) throw QuartzFailure{563};
        const bool turned = angle != 0.0f;
        if (turned) {
            // The turn changes the context's matrix for whatever is drawn next, so the state is
            // saved here and restored right after the image.
            CGContextSaveGState(theContext);
            RotateContext(theContext, r, angle);
        }
        // When replacing, the image keeps its proportions and is centred in the frame; otherwise
        // it is stretched to fill r.
        if (mSite->isReplacing != 0) {
            const long frameWidth = frame.right - frame.left;
            const long frameHeight = frame.bottom - frame.top;
            long w = 0;
            long h = 0;
            FitProportions(long(CGImageGetWidth(image)), long(CGImageGetHeight(image)), frameWidth,
                           frameHeight, w, h);
            // Half of the space left over, in whole units: a height of 50 in a frame of 100 moves
            // the image by 25, and a leftover of 25 moves it by 12.
            r.origin.x += float((frameWidth - w) / 2);
            r.origin.y += float((frameHeight - h) / 2);
            r.size = CGSize{float(w), float(h)};
        }
        CGContextDrawImage(theContext, r, image);
        if (turned) CGContextRestoreGState(theContext);
        return true;
    } catch (const QuartzFailure& failure) {
        CReportError::ReportError(kSource, failure.line);
    } catch (...) {
        CReportError::ReportError(kSource, 623);
    }
    return false;
}

// The first successful cut is kept in the site's cropImage. Later calls answer that image without
// looking at the frame or gCGCrop again, so a changed crop needs cropImage emptied first. The
// caller must not release the answer.
CGImageRef SVexGraphic::GetCroppedImage(VexGraphic* graphic, CGRect frame) {
    if (theContext == nullptr) return nullptr;
    if (mSite->cropImage.Get() != nullptr) return mSite->cropImage.Get();
    try {
        mSite->isReplacing = 1;
        const CGRect c = Integral(gCGCrop);
        // Image pixels per frame unit: 800 pixels across a frame 200 wide give 4. A frame of no
        // width gives no finite scale, which WholePixels turns into 0, and the cut then fails.
        const float sx = float(CGImageGetWidth(graphic->image)) / frame.size.width;
        const float sy = float(CGImageGetHeight(graphic->image)) / frame.size.height;
        const float frameTop = frame.origin.y + frame.size.height;
        const float cropTop = c.origin.y + c.size.height;
        // Image rows count down from the top, so y is the distance between the two top edges. With
        // the frame's top at 300, the crop's at 250 and sy 2, the cut starts at row 100.
        const CGRect pixels = CGRectMake((c.origin.x - frame.origin.x) * sx,
                                         std::trunc(std::fabs(frameTop - cropTop)) * sy,
                                         c.size.width * sx, c.size.height * sy);
        CGImageRef cut = GetCroppedImagePreTiger(graphic->image, pixels);
        if (cut == nullptr) throw QuartzFailure{470};
        mSite->cropImage = CGImageAutoRef(cut, false);
        return cut;
    } catch (const QuartzFailure& failure) {
        CReportError::ReportError(kSource, failure.line);
    } catch (...) {
        CReportError::ReportError(kSource, 484);
    }
    return nullptr;
}

// Draws the whole image into a 32-bit block, then makes an image that shows a part of that same
// block, without a second copy. The caller owns the answer; null means a failure that has been
// reported.
CGImageRef SVexGraphic::GetCroppedImagePreTiger(CGImageRef image, CGRect pixels) {
    void* memory = nullptr;
    CGContextRef context = nullptr;
    CGColorSpaceRef rgb = nullptr;
    CGDataProviderRef provider = nullptr;
    CGImageRef cut = nullptr;
    try {
        const long w0 = long(CGImageGetWidth(image));
        const long h0 = long(CGImageGetHeight(image));
        const long stride = w0 * 4;
        const size_t size = size_t(stride) * size_t(h0);
        // The block starts zeroed, so transparent parts of the image stay transparent when it is
        // drawn over it.
        if (size == 0 || (memory = std::calloc(size, 1)) == nullptr) throw QuartzFailure{308};
        rgb = CGColorSpaceCreateDeviceRGB();
        context = CGBitmapContextCreate(memory, size_t(w0), size_t(h0), 8, size_t(stride), rgb,
                                        kPixelLayout);
        if (context == nullptr) throw QuartzFailure{324};
        const CGRect whole = CGRectMake(0, 0, float(w0), float(h0));
        CGContextClipToRect(context, whole);
        CGContextDrawImage(context, whole, image);

        // The rectangle is cut to the image, so the new image reads inside the block only.
        const long x0 = WholePixels(pixels.origin.x, w0);
        const long y0 = WholePixels(pixels.origin.y, h0);
        // The width is limited by what remains to the right of x0: with 100 columns, x0 at 80 and
        // 50 asked for, 20 are left.
        const long w = std::min(WholePixels(pixels.size.width, w0), w0 - x0);
        const long h = std::min(WholePixels(pixels.size.height, h0), h0 - y0);
        if (w <= 0 || h <= 0) throw QuartzFailure{392};
        auto* data = static_cast<UInt8*>(CGBitmapContextGetData(context));
        if (data == nullptr) throw QuartzFailure{344};
        // With 100 columns the stride is 400, so column 10 of row 5 starts at byte 2040.
        const size_t offset = size_t(y0 * stride + x0 * 4);
        // The block's start travels as the info argument, since FreePixelBlock cannot free the
        // inner address that the image reads from.
        provider =
            CGDataProviderCreateWithData(memory, data + offset, size - offset, FreePixelBlock);
        if (provider == nullptr) throw QuartzFailure{366};
        memory = nullptr; // the provider's now
        // The stride stays that of the whole image, so each row of the cut steps over the pixels
        // outside it.
        cut = CGImageCreate(size_t(w), size_t(h), 8, 32, size_t(stride), rgb, kPixelLayout,
                            provider, nullptr, false, kCGRenderingIntentDefault);
        if (cut == nullptr) throw QuartzFailure{378};
    } catch (const QuartzFailure& failure) {
        CReportError::ReportError(kSource, failure.line);
    } catch (...) {
        CReportError::ReportError(kSource, 392);
    }
    // These run on success and failure alike. The new image holds its own references to the
    // provider and the colour space, so the pixels live as long as it does.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(rgb);
    CGContextRelease(context);
    std::free(memory);
    return cut;
}

// Points are moved so that the centre of r is the origin, turned and moved back, which leaves the
// centre in place. Around centre (30, 30), a quarter turn takes (50, 30) to (30, 50).
CGAffineTransform SVexGraphic::GetRotationTransform(CGRect r, float angle) {
    const float cx = r.origin.x + r.size.width / 2;
    const float cy = r.origin.y + r.size.height / 2;
    return CGAffineTransformTranslate(
        CGAffineTransformRotate(CGAffineTransformMakeTranslation(cx, cy), angle), -cx, -cy);
}

// Makes the same turn as GetRotationTransform, but in the context's matrix, where the call made
// last acts first on the points. Nothing is restored here; the caller saves the state beforehand.
OSStatus SVexGraphic::RotateContext(CGContextRef context, CGRect r, float angle) {
    if (context == nullptr) return noErr;
    const float cx = r.origin.x + r.size.width / 2;
    const float cy = r.origin.y + r.size.height / 2;
    CGContextTranslateCTM(context, cx, cy);
    CGContextRotateCTM(context, angle);
    CGContextTranslateCTM(context, -cx, -cy);
    return noErr;
}
