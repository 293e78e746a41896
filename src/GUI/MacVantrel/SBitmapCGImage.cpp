// Reading a bitmap's picture again from its source file as a Quartz image.

#include "GUI/MacVantrel/SBitmap.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/GraphicsImport/GraphicsImport.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

namespace {

constexpr const char* kSourceFile = "GUI/MacVantrel/SBitmap";
constexpr SInt16 kGraphicsImporterKind = 239;
constexpr SInt16 kJPEGKind = 242;
constexpr SInt16 kPNGKind = 246;
// The log lines of a source file that cannot be found, of a file no reader knows, and of a
// failure that carries no code.
constexpr int kNoFileLine = 925;
constexpr int kNoReaderLine = 934;
constexpr int kOtherFailureLine = 963;

class StImporter {
public:
    explicit StImporter(ComponentInstance importer) : mImporter(importer) {}
    ~StImporter() { CloseComponent(mImporter); }
    StImporter(const StImporter&) = delete;
    StImporter& operator=(const StImporter&) = delete;

private:
    ComponentInstance mImporter;
};

void ThrowIfFailed(SInt32 err) {
    if (err != noErr) throw err;
}

// The picture of the file decoded by its own format, whatever kind the bitmap was stored
// under: a PNG kept under the JPEG kind is read as the PNG it is.
CGImageRef DecodeFile(const FSSpec& file) {
    ComponentInstance importer = nullptr;
    const OSErr found = GetGraphicsImporterForFile(&file, &importer);
    if (found == fnfErr) throw SInt32(kNoFileLine);
    if (found != noErr || importer == nullptr) {
        CReportError::ReportError(kSourceFile, kNoReaderLine);
        return nullptr;
    }
    StImporter closer(importer);
    ImageDescriptionHandle description = nullptr;
    ThrowIfFailed(GraphicsImportGetImageDescription(importer, &description));
    const SInt16 width = (**description).width;
    const SInt16 height = (**description).height;
    DisposeHandle(reinterpret_cast<Handle>(description));

    LGWorld world(Rect{0, 0, height, width}, 32);
    if (world.GetMacGWorld() == nullptr) throw SInt32(paramErr);
    ThrowIfFailed(GraphicsImportSetGWorld(importer, world.GetMacGWorld(), nullptr));
    ThrowIfFailed(GraphicsImportDraw(importer));

    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    LockPixels(pixels);
    const size_t rowBytes = size_t(GetPixRowBytes(pixels));
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, GetPixBaseAddr(pixels),
                                                              rowBytes * size_t(height), nullptr);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    // The image copies the pixels when it is made, so the world may go afterwards.
    CGImageRef image = provider != nullptr && space != nullptr
                           ? CGImageCreate(size_t(width), size_t(height), 8, 32, rowBytes, space,
                                           kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Host,
                                           provider, nullptr, false, kCGRenderingIntentDefault)
                           : nullptr;
    CGColorSpaceRelease(space);
    CGDataProviderRelease(provider);
    UnlockPixels(pixels);
    if (image == nullptr) throw SInt32(memFullErr);
    return image;
}

} // namespace

CGImageRef SBitmap::ResurrectCGBitmap(char* data, ImportBitmapSpec& spec, bool, SProgressCallback*,
                                      DrawAbortProc) {
    BitmapHeaderFields header{};
    if (data == nullptr || !ReadBitmapHeader(data, spec.dataSize, header)) return nullptr;
    if (header.kind != kGraphicsImporterKind && header.kind != kJPEGKind && header.kind != kPNGKind)
        return nullptr;
    try {
        return DecodeFile(header.file);
    } catch (SInt32 code) {
        CReportError::ReportError(kSourceFile, int(code));
    } catch (const LException& e) {
        CReportError::ReportError(kSourceFile, int(e.GetErrorCode()));
    } catch (...) {
        CReportError::ReportError(kSourceFile, kOtherFailureLine);
    }
    return nullptr;
}
