/*
 * Converts between a stored thumbnail, a handle with an eight-byte head followed by JPEG or PNG
 * data, and a CGImage, and scales images to a given longer side. Each public method runs its
 * worker inside Logged, which turns a thrown failure number into a log entry and a null result, so
 * callers see only null. Compress writes the same head that Extract reads, and the two must change
 * together. Pixel and file buffers are handed to data providers, which free them through
 * ReleaseImageData once the last user is gone.
 */
#include "GUI/Serialization/svr_Thumbnail.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/GraphicsExport/GraphicsExport.h"
#include "Platform/GraphicsImport/CGImageDecoding.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/UtilityClasses/StHandleLocker.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

const char ThumbnailLogSource[] = "GUI/Serialization/svr_Thumbnail";

namespace {

// Failures, logged with these numbers in place of the line.
enum Failure : int {
    kNoHandle = 186,
    kEmptyHandle = 194,
    kCountPastEnd = 201,
    kNoProvider = 215,
    kUnknownFormat = 233,
    kNotDecoded = 236,
    kExtractOther = 260,
    kNoImageToCompress = 310,
    kNoExporterForFormat = 353,
    kExporterNotOpened = 356,
    kInputNotSet = 364,
    kOutputNotSet = 372,
    kQualityNotSet = 382,
    kExportFailed = 391,
    kNothingExported = 416,
    kNoItemMemory = 421,
    kCompressOther = 459,
    kNoImageToResize = 503,
    kEmptyImage = 515,
    // Also logged when the requested size is refused, before any context is tried.
    kNoContext = 545,
    kNoScaledImage = 587,
    kResizeOther = 600,
};

// Four bytes of format code, then four bytes giving the length of the image data, both big-endian.
constexpr size_t kHeadSize = 8;
constexpr size_t kMaxSide = 32767;

void Log(int failure) {
    CReportError::ReportError(ThumbnailLogSource, failure);
}

// Built byte by byte, so the result does not depend on the host's byte order: 00 00 01 02 gives
// 258. The casts come before the shifts so that a high first byte is not shifted into an int's
// sign bit.
UInt32 ReadBig(const UInt8* p) {
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
}

void WriteBig(UInt8* p, UInt32 value) {
    p[0] = UInt8(value >> 24), p[1] = UInt8(value >> 16), p[2] = UInt8(value >> 8);
    p[3] = UInt8(value);
}

// Closes the exporter however the block ends.
class Exporter {
public:
    ~Exporter() {
        if (mInstance != nullptr) CloseComponent(mInstance);
    }
    // Gives the address of the wrapped instance, so the object can be passed where
    // OpenADefaultComponent writes its result. The destructor then closes whatever was written.
    GraphicsExportComponent* operator&() { return &mInstance; }
    operator GraphicsExportComponent() const { return mInstance; }

private:
    GraphicsExportComponent mInstance = nullptr;
};

// Disposes of the handle unless it is handed out.
class OwnedHandle {
public:
    explicit OwnedHandle(Handle h) : mHandle(h) {}
    ~OwnedHandle() {
        if (mHandle != nullptr) DisposeHandle(mHandle);
    }
    // Copying is barred because two owners would dispose of the same handle twice.
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    Handle Get() const { return mHandle; }
    // Clears the member while returning it, so the destructor finds null and leaves the handle to
    // the caller.
    Handle Release() { return std::exchange(mHandle, nullptr); }

private:
    Handle mHandle;
};

CGImageRef Extract(Handle thumbnail) {
    if (thumbnail == nullptr || *thumbnail == nullptr) throw int(kNoHandle);
    const Size size = GetHandleSize(thumbnail);
    if (size <= 0) throw int(kEmptyHandle);
    // This has to precede the subtraction of kHeadSize below, which would wrap around for a
    // shorter handle.
    if (size_t(size) < kHeadSize) throw int(kCountPastEnd);
    // The image may read its data long after this call, so it gets a copy of its own instead of
    // the caller's handle, which can move or be disposed of. The lock holds the handle still
    // during the copy.
    auto* buffer = new UInt8[size_t(size)];
    {
        StHandleLocker lock(thumbnail);
        std::memcpy(buffer, *thumbnail, size_t(size));
    }
    const UInt32 format = ReadBig(buffer), count = ReadBig(buffer + 4);
    // The stored length may be smaller than the room available but not larger: in a 20-byte handle
    // it can be at most 12. Bytes beyond it are ignored.
    if (count > size_t(size) - kHeadSize) {
        delete[] buffer;
        throw int(kCountPastEnd);
    }
    // The provider owns the buffer from here on.
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(buffer, buffer + kHeadSize, count, ReleaseImageData);
    // Without a provider there is nobody to call ReleaseImageData, so the buffer is freed by hand.
    if (provider == nullptr) {
        delete[] buffer;
        throw int(kNoProvider);
    }
    CGImageRef image = nullptr;
    if (format == kThumbnailJPEG)
        image =
            CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
    else if (format == kThumbnailPNG)
        image =
            CGImageCreateWithPNGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
    // Released ahead of both checks so that neither throw leaks it. An image that was made keeps
    // its own reference; if none was, this release frees the buffer.
    CGDataProviderRelease(provider);
    if (format != kThumbnailJPEG && format != kThumbnailPNG) throw int(kUnknownFormat);
    if (image == nullptr) throw int(kNotDecoded);
    return image;
}

Handle Compress(THUMBNAIL_FORMAT format, THUMBNAIL_QUALITY quality, CGImageRef image) {
    if (image == nullptr) throw int(kNoImageToCompress);
    if (format != kThumbnailJPEG && format != kThumbnailPNG) throw int(kNoExporterForFormat);
    Exporter exporter;
    // The format code doubles as the component subtype, so it selects the exporter as well as
    // being written into the head.
    if (OpenADefaultComponent(GraphicsExporterComponentType, format, &exporter) != noErr)
        throw int(kExporterNotOpened);
    if (GraphicsExportSetInputCGImage(exporter, image) != noErr) throw int(kInputNotSet);
    OwnedHandle output(NewHandle(0));
    if (output.Get() == nullptr || GraphicsExportSetOutputHandle(exporter, output.Get()) != noErr)
        throw int(kOutputNotSet);
    // Quality is set for JPEG only; for PNG the argument is ignored.
    if (format == kThumbnailJPEG && GraphicsExportSetCompressionQuality(exporter, quality) != noErr)
        throw int(kQualityNotSet);
    unsigned long written = 0;
    if (GraphicsExportDoExport(exporter, &written) != noErr) throw int(kExportFailed);
    // The reported count must be positive, must lie within the output handle, because that many
    // bytes are copied from it, and must leave room for the head in 32 bits. An export of 1000
    // bytes makes an item of 1008.
    if (written == 0 || written > size_t(GetHandleSize(output.Get())) ||
        written > 0xFFFFFFFFul - kHeadSize)
        throw int(kNothingExported);
    OwnedHandle item(NewHandleClear(Size(written + kHeadSize)));
    if (item.Get() == nullptr) throw int(kNoItemMemory);
    {
        // The handle is locked because `bytes` points straight into its block, which could
        // otherwise move.
        StHandleLocker lock(item.Get());
        auto* bytes = reinterpret_cast<UInt8*>(*item.Get());
        WriteBig(bytes, format);
        WriteBig(bytes + 4, UInt32(written));
        std::memcpy(bytes + kHeadSize, *output.Get(), written);
    }
    return item.Release();
}

CGImageRef Resize(CGImageRef image, size_t side) {
    if (image == nullptr) throw int(kNoImageToResize);
    const size_t width = CGImageGetWidth(image), height = CGImageGetHeight(image);
    const size_t longer = std::max(width, height);
    if (longer == 0) throw int(kEmptyImage);
    // The longer side becomes exactly `side`; a very thin image keeps one pixel across.
    const size_t newWidth = std::max<size_t>(side * width / longer, side > 0 ? 1 : 0);
    // For a 640 by 480 image and a side of 128 this gives 128 by 96. For 1000 by 2 and a side of
    // 100 the height would round down to 0 and is raised to 1. A side of 0 leaves both at 0, which
    // is refused below.
    const size_t newHeight = std::max<size_t>(side * height / longer, side > 0 ? 1 : 0);
    // A bitmap holds at most 32767 pixels a side: a larger thumbnail is refused before its
    // memory is asked for.
    if (newWidth == 0 || newHeight == 0 || newWidth > kMaxSide || newHeight > kMaxSide)
        throw int(kNoContext);
    // Four bytes a pixel, rounded up to a multiple of 16: a width of 101 needs 404 bytes and gets
    // 416.
    const size_t rowBytes = (4 * newWidth + 15) & ~size_t(15);
    const CGBitmapInfo info = kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    // The buffer is zeroed, so parts that a transparent image does not cover stay clear. The
    // nothrow form turns lack of memory into the same kNoContext failure as a refused context.
    auto* buffer = new (std::nothrow) UInt8[rowBytes * newHeight + 1]();
    CGContextRef context = buffer == nullptr ? nullptr
                                             : CGBitmapContextCreate(buffer, newWidth, newHeight, 8,
                                                                     rowBytes, space, info);
    if (context == nullptr) {
        delete[] buffer;
        CGColorSpaceRelease(space);
        throw int(kNoContext);
    }
    CGContextDrawImage(context, CGRectMake(0, 0, CGFloat(newWidth), CGFloat(newHeight)), image);
    // The context goes before the image is built, so nothing draws into the pixels after they pass
    // to the provider.
    CGContextRelease(context);
    // The provider owns the buffer from here on.
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(buffer, buffer, rowBytes * newHeight, ReleaseImageData);
    CGImageRef scaled = CGImageCreate(newWidth, newHeight, 8, 32, rowBytes, space, info, provider,
                                      nullptr, false, kCGRenderingIntentDefault);
    // The new image holds its own references to the provider and colour space, so these calls drop
    // only the local ones.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(space);
    if (scaled == nullptr) throw int(kNoScaledImage);
    return scaled;
}

// The workers throw int(...) because a thrown enumerator would not match catch (int) and would be
// logged under the general number. Any other exception, such as a failed new, gets otherFailure.
// Result must be a pointer type, since failure returns nullptr.
template <class Result, class Body> Result Logged(int otherFailure, Body body) {
    try {
        return body();
    } catch (int failure) {
        Log(failure);
    } catch (...) {
        Log(otherFailure);
    }
    return nullptr;
}

} // namespace

// The image is returned with the reference it was created with, which the caller has to release.
CGImageRef svr_Thumbnail::ExtractThumbnail(Handle thumbnail) {
    return Logged<CGImageRef>(kExtractOther, [&] { return Extract(thumbnail); });
}

Handle svr_Thumbnail::CompressThumbnail(THUMBNAIL_FORMAT format, THUMBNAIL_QUALITY quality,
                                        CGImageRef image) {
    return Logged<Handle>(kCompressOther, [&] { return Compress(format, quality, image); });
}

CGImageRef svr_Thumbnail::ResizeImage(CGImageRef image, size_t side) {
    return Logged<CGImageRef>(kResizeOther, [&] { return Resize(image, side); });
}

void ReleaseImageData(void* info, const void*, size_t) {
    // Frees through `info`, not the data pointer: Extract's data starts kHeadSize bytes into the
    // allocation, and delete[] needs the address that new[] returned. Buffers given to this
    // callback must therefore be UInt8 arrays made with new[].
    delete[] static_cast<UInt8*>(info);
}
