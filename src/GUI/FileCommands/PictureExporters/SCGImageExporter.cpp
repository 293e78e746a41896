/*
 * Turns the world its base class has already rendered into a Quartz image. Drawing happens in the
 * constructor; Render only checks that the world exists, can be locked and is 32 bits deep, then
 * copies its pixels into a block handed to the image's data provider, so the image does not depend
 * on the exporter afterwards. While the program's statics are set up, a hook is also installed
 * that draws site thumbnails through a short-lived exporter.
 */
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"

#include "GUI/FileCommands/ExportDrawers/SSiteExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SiteThumbnailDrawing.h"
#include "GUI/Serialization/svr_Thumbnail.h"

#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"

#include <cstring>
#include <new>

namespace {

constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int kOtherRenderFailure = 633;

// The world's pixels readable for the length of a block.
class StPixelsLocked {
public:
    explicit StPixelsLocked(PixMapHandle pixels) : mPixels(pixels) {
        mLocked = ::LockPixels(mPixels);
    }
    ~StPixelsLocked() {
        // A refused LockPixels leaves nothing to undo, so only a successful lock is matched here.
        if (mLocked) ::UnlockPixels(mPixels);
    }
    StPixelsLocked(const StPixelsLocked&) = delete;
    StPixelsLocked& operator=(const StPixelsLocked&) = delete;
    bool Locked() const { return mLocked; }

private:
    PixMapHandle mPixels;
    bool mLocked = false;
};

CGImageRef ImageOfPixels(PixMapHandle pixels) {
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    const size_t width = size_t(SInt32(bounds.right) - bounds.left);
    const size_t height = size_t(SInt32(bounds.bottom) - bounds.top);
    const size_t rowBytes = size_t(GetPixRowBytes(pixels));
    const size_t size = height * rowBytes;
    // Whole rows are copied, padding included, so the image can keep the world's rowBytes: 50 rows
    // of 416 bytes take 20800 bytes. The nothrow form turns a lack of memory into a null answer.
    auto* block = new (std::nothrow) UInt8[size];
    if (block == nullptr) return nullptr;
    std::memcpy(block, GetPixBaseAddr(pixels), size);
    CGDataProviderRef provider = CGDataProviderCreateWithData(block, block, size, ReleaseImageData);
    // Without a provider nothing would ever call ReleaseImageData, so the block is freed by hand;
    // after this point it belongs to the provider.
    if (provider == nullptr) {
        delete[] block;
        return nullptr;
    }
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(width, height, 8, 32, rowBytes, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, false, kCGRenderingIntentDefault);
    // A made image holds its own references to both. If none was made, this drops the provider's
    // last reference, which releases the block.
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(space);
    return image;
}

// The graphics collections' thumbnails of graphics that are no JPEG or PNG picture: the site
// drawn on white.
CGImageRef DrawSiteThumbnail(SSite& site, const Mapping& mapping, SInt16 depth) {
    SSiteExportDrawer drawer(site, mapping, depth, nullptr, nullptr);
    // The temporary exporter ends with this statement; the image lives on because it has its own
    // copy of the pixels.
    return SCGImageExporter(drawer).Render();
}

struct SiteThumbnailInstaller {
    SiteThumbnailInstaller() { SiteThumbnailDrawing::sDraw = DrawSiteThumbnail; }
} sSiteThumbnailInstaller;

} // namespace

SCGImageExporter::SCGImageExporter(SExportDrawer& drawer) : SGWorldExporter(drawer, &kWhite) {}

SCGImageExporter::SCGImageExporter(SExportDrawer& drawer, const RGBColor* background)
    : SGWorldExporter(drawer, background) {}

CGImageRef SCGImageExporter::Render() const {
    try {
        if (mWorld == nullptr || !mWorld->LockPixels()) return nullptr;
        PixMapHandle pixels = GetGWorldPixMap(mWorld->GetMacGWorld());
        if (GetPixDepth(pixels) != 32) return nullptr;
        const StPixelsLocked locked(pixels);
        return locked.Locked() ? ImageOfPixels(pixels) : nullptr;
    } catch (...) {
        LogExporterFailure(kOtherRenderFailure);
        return nullptr;
    }
}
