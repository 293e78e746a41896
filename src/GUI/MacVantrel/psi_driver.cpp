#include "GUI/MacVantrel/psi_driver.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_drawpath_eps.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

stPS_CONFIG gConfig = {};

// Frees the recorded folder when the program ends.
struct ConfigOwner {
    ~ConfigOwner() { delete[] gConfig.resourceFolder; }
} gConfigOwner;

char* CopyOf(const char* text) {
    if (text == nullptr) return nullptr;
    const size_t length = std::strlen(text);
    auto* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

constexpr const char* kDriverSource = "GUI/MacVantrel/psi_driver";

// Error numbers written to the log, as the log's line.
enum : int {
    kStrokeTooLong = 730,
    kStrokeRefused = 855,
    kStrokeFailed = 874,
    kFillTooLong = 985,
    kFillFailed = 1083,
};

// The most points a stroke or fill may have.
constexpr SInt32 kMostPoints = kEPSPointLimit - 1;

bool bReallyDraw = true;
SInt16 sBitDepth = 8;
Rect gObservedBounds = {0, 0, 0, 0};
bool bReset = false;
CTabHandle mHCTab = nullptr;
GWorldPtr gImage = nullptr;
Rect gImageBounds = {0, 0, 0, 0};
Rect gDestBounds = {0, 0, 0, 0};
SInt32 mRowNum = 0;
// The kind of the image being received and, for the kit's images with coverage, each pixel's
// coverage, which becomes the mask the image is copied through.
SInt32 gImageKind = 0;
std::vector<UInt8> gCoverage;
EPSOutline gOutline = {};

// The interpreter's run state: started between its start and its finish, the hook of the
// current run, and whether the hook stopped the run inside the device.
bool bInitialized = false;
PSIInterruptHook gInterruptFunction = nullptr;
bool gInterrupted = false;

// True when the run's hook says stop; the device then stops the run.
bool HookSaysStop() {
    if (gInterruptFunction == nullptr || gInterruptFunction() == 0) return false;
    gInterrupted = true;
    return true;
}

// The clip of the device, made empty when first needed and disposed when the program ends.
struct ClipRegion {
    ~ClipRegion() {
        if (region != nullptr) DisposeRgn(region);
    }
    RgnHandle region = nullptr;
};

RgnHandle CurrentClip() {
    static ClipRegion clip;
    if (clip.region == nullptr) clip.region = NewRgn();
    return clip.region;
}

// A colour of the drawing library from three components; black is 0x1000000, as 0 means none.
UInt32 PackedColor(const UInt16 (&color)[3]) {
    const UInt32 packed = (UInt32(color[0]) << 16) | (UInt32(color[1]) << 8) | UInt32(color[2]);
    return packed != 0 ? packed : 0x1000000;
}

void StartBounds(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    gObservedBounds = Rect{top, left, bottom, right};
}

// Copies the points into the outline, growing the observed bounds by `half` on the side a point
// passes; false when the hook stopped the run on the way.
bool TakePoints(const PSPoint* points, const UInt8* commands, SInt32 count, SInt16 half) {
    Rect& b = gObservedBounds;
    for (SInt32 i = 0; i < count; ++i) {
        if (HookSaysStop()) return false;
        const auto x = SInt16(points[i].x);
        const auto y = SInt16(points[i].y);
        gOutline.xs[i] = x;
        gOutline.ys[i] = y;
        gOutline.kinds[i] = commands[i];
        if (x < b.left) b.left = SInt16(x - half);
        if (x > b.right) b.right = SInt16(x + half);
        if (y < b.top) b.top = SInt16(y - half);
        if (y > b.bottom) b.bottom = SInt16(y + half);
    }
    gOutline.count = UInt16(count);
    return true;
}

// Result 1 when the hook stopped the run, else 0.
SInt32 Stroke(const PSDVLINE& line) {
    if (line.count > kMostPoints) throw int(kStrokeTooLong);
    if (line.count <= 0) return 0;
    if (line.points == nullptr || line.commands == nullptr) throw int(kStrokeFailed);
    const auto half = SInt16(line.width / 2);
    if (bReset) {
        bReset = false;
        const auto x = SInt16(SInt16(line.points[0].x) - half);
        const auto y = SInt16(SInt16(line.points[0].y) - half);
        StartBounds(x, y, x, y);
    }
    if (!TakePoints(line.points, line.commands, line.count, half)) return 1;
    if (!bReallyDraw) return 0;
    if (DrawPolyPathCmds(&gOutline, PackedColor(line.color), UInt16(line.width)) != 0)
        throw int(kStrokeRefused);
    return 0;
}

SInt32 Fill(const PSDVPOLY& poly) {
    if (bReset && poly.count > 0 && poly.points != nullptr) {
        bReset = false;
        const auto x = SInt16(poly.points[0].x);
        const auto y = SInt16(poly.points[0].y);
        StartBounds(x, y, x, y);
    }
    if (poly.count > kMostPoints) throw int(kFillTooLong);
    if (poly.count <= 0) return 0;
    if (poly.points == nullptr || poly.commands == nullptr) throw int(kFillFailed);
    if (!TakePoints(poly.points, poly.commands, poly.count, 0)) return 1;
    if (!bReallyDraw) return 0;
    const ColorPair colors[1] = {{PackedColor(poly.color), 0}};
    DrawPolylistAsPathCmds(colors, 1, &gOutline);
    return 0;
}

// Runs a stroke or fill; an error number or any other failure goes to the log and the
// interpreter goes on.
template <typename Operation> SInt32 Logged(int otherFailure, Operation operation) {
    try {
        return operation();
    } catch (int error) {
        CReportError::ReportError(kDriverSource, error);
    } catch (...) {
        CReportError::ReportError(kDriverSource, otherFailure);
    }
    return 0;
}

void DropImage() {
    if (gImage != nullptr) DisposeGWorld(gImage);
    gImage = nullptr;
}

SInt32 ImageStart(const PSDVIMGSTR* image) {
    if (image == nullptr) return 0;
    const PSPoint* c = image->corners;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[2].x || c[1].x != c[3].x) return -1;
    gDestBounds = Rect{SInt16(c[0].y), SInt16(c[0].x), SInt16(c[3].y), SInt16(c[3].x)};
    if (bReset) {
        bReset = false;
        gObservedBounds = gDestBounds;
    }
    Rect& b = gObservedBounds;
    b.left = std::min(b.left, gDestBounds.left);
    b.top = std::min(b.top, gDestBounds.top);
    b.right = std::max(b.right, gDestBounds.right);
    b.bottom = std::max(b.bottom, gDestBounds.bottom);
    // An image whose start came without its end leaves no world behind.
    DropImage();
    if (image->kind <= 0) return -1;
    if (image->columns <= 0 || image->rows <= 0 || image->columns > 0x7FFF || image->rows > 0x7FFF)
        return -1;
    gImageBounds = Rect{0, 0, SInt16(image->rows), SInt16(image->columns)};
    mRowNum = 0;
    gImageKind = image->kind;
    if (gImageKind == kPSImageWithCoverage)
        gCoverage.assign(size_t(image->columns) * size_t(image->rows), 0);
    else
        gCoverage.clear();
    return NewGWorld(&gImage, sBitDepth, &gImageBounds, mHCTab, nullptr, 4);
}

// Writes the next row of the image; rows past the image and samples past its width are dropped,
// so nothing is written outside the world.
// A 32-bit pixel as the worlds hold them: one word, alpha (or 0) in its top byte, then red,
// green and blue, in the host's byte order.
void StorePixel(UInt8* pixel, UInt8 alpha, UInt8 red, UInt8 green, UInt8 blue) {
    const UInt32 value = (UInt32(alpha) << 24) | (UInt32(red) << 16) | (UInt32(green) << 8) | blue;
    std::memcpy(pixel, &value, sizeof value);
}

void ImageRow(const PSDVIMGROW* row) {
    if (gImage == nullptr || row == nullptr || row->samples == nullptr) return;
    if (mRowNum >= gImageBounds.bottom) return;
    PixMapHandle pixels = GetGWorldPixMap(gImage);
    LockPixels(pixels);
    auto* start = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels)) +
                  mRowNum * (GetPixRowBytes(pixels) & 0x3FFF);
    const SInt32 count = std::min<SInt32>(std::max<SInt32>(row->count, 0), gImageBounds.right);
    // The world's own depth, which a device opened again since the image started cannot change.
    const bool indexed = GetPixDepth(pixels) == 8;
    if (gImageKind == kPSImageWithCoverage) {
        // Coverage first in each sample: kept for the mask, and as the pixel's alpha at 32 bits.
        UInt8* coverage = gCoverage.data() + size_t(mRowNum) * size_t(gImageBounds.right);
        for (SInt32 i = 0; i < count; ++i) {
            if (indexed) {
                coverage[i] = row->samples[2 * i];
                start[i] = row->samples[2 * i + 1];
            } else {
                const UInt8* sample = row->samples + 4 * i;
                coverage[i] = sample[0];
                StorePixel(start + 4 * i, sample[0], sample[1], sample[2], sample[3]);
            }
        }
        UnlockPixels(pixels);
        ++mRowNum;
        return;
    }
    for (SInt32 i = 0; i < count; ++i) {
        if (indexed) {
            start[i] = row->samples[2 * i + 1];
        } else {
            const UInt8* sample = row->samples + 3 * i;
            StorePixel(start + 4 * i, 0, sample[0], sample[1], sample[2]);
        }
    }
    UnlockPixels(pixels);
    ++mRowNum;
}

// The pixels of at least half coverage as a region of the destination.
RgnHandle CoverageMask() {
    RgnHandle mask = NewRgn();
    RgnHandle run = NewRgn();
    const SInt16 columns = gImageBounds.right;
    for (SInt16 y = 0; y < gImageBounds.bottom; ++y) {
        const UInt8* coverage = gCoverage.data() + size_t(y) * size_t(columns);
        for (SInt16 x = 0; x < columns;) {
            if (coverage[x] < 128) {
                ++x;
                continue;
            }
            const SInt16 first = x;
            while (x < columns && coverage[x] >= 128)
                ++x;
            SetRectRgn(run, first, y, x, SInt16(y + 1));
            UnionRgn(mask, run, mask);
        }
    }
    DisposeRgn(run);
    MapRgn(mask, &gImageBounds, &gDestBounds);
    return mask;
}

SInt32 ImageEnd() {
    if (gImage == nullptr) return 0;
    SInt32 result = 0;
    if (bReallyDraw) {
        RgnHandle mask = gImageKind == kPSImageWithCoverage ? CoverageMask() : nullptr;
        if (mask == nullptr || !EmptyRgn(mask))
            result = DrawPathQuery() != 0
                         ? PathFlexImage(gImage, &gImageBounds, &gDestBounds, 0, mask)
                         : FlexImage(gImage, &gImageBounds, &gDestBounds, 0, mask);
        if (mask != nullptr) DisposeRgn(mask);
    }
    DropImage();
    return result;
}

void Clip(const PSDVCLIP* clip) {
    if (clip == nullptr || clip->count < 1 || clip->segments == nullptr) return;
    const PSClipSegment& first = clip->segments[0];
    RgnHandle region = CurrentClip();
    SetRectRgn(region, SInt16(first.x1), SInt16(first.y1), SInt16(first.x2), SInt16(first.y2));
    if (!EmptyRgn(region)) SetClip(region);
}

SInt32 Open(PSDVOPEN* open) {
    if (open == nullptr || open->device == nullptr) return 0;
    if (SBitmap::DirectColor())
        SetupTrueColor(open);
    else
        SetupIndexedColor(open);
    if (mHCTab != nullptr) DisposeCTable(mHCTab);
    mHCTab = SBitmap::GetDrawLibCTable();
    SetEmptyRgn(CurrentClip());
    open->device->capabilities |= 0x20000000 | 0x10000000 | 0x08000000;
    return 0;
}

} // namespace

SInt32 QL_PSI_Init_Screen(const char* resourceFolder) {
    // The previous copy goes only after the new one was made, which may be made from it.
    std::unique_ptr<char[]> previous(gConfig.resourceFolder);
    gConfig = stPS_CONFIG{};
    gConfig.device = ql_driver;
    gConfig.resourceFolder = CopyOf(resourceFolder);
    gConfig.scale = 1.0f;
    return 0;
}

void PSI_ResetGlobals() {
    QL_PSI_Init_Screen(gConfig.resourceFolder);
}

const stPS_CONFIG& PSI_GetConfig() {
    return gConfig;
}

void PSI_SetDrawMode(bool reallyDraw) {
    bReallyDraw = reallyDraw;
    // Observing alone, the interpreter measures the ink through its bbox device.
    PSKitSetMeasuring(!reallyDraw);
}

bool PSI_GetDrawMode() {
    return bReallyDraw;
}

void PSI_ResetObservations() {
    bReset = true;
}

Rect PSI_GetObservedBounds() {
    return gObservedBounds;
}

bool PSI_ObservationsArmed() {
    return bReset;
}

void SplamPalette(PSDVOPEN* open) {
    PSPaletteEntry* palette = open->device->palette;
    if (palette == nullptr) return;
    for (SInt16 i = 0; i < 256; ++i) {
        const RGBColor color = GetDrawLibColor(i);
        palette[i].red = UInt16(color.red >> 8);
        palette[i].green = UInt16(color.green >> 8);
        palette[i].blue = UInt16(color.blue >> 8);
    }
}

void SetupIndexedColor(PSDVOPEN* open) {
    SplamPalette(open);
    open->device->colorMode &= ~UInt32(0x01000000 | 0x02000000);
    sBitDepth = 8;
}

void SetupTrueColor(PSDVOPEN* open) {
    sBitDepth = 32;
    open->device->colorMode |= 0x01000000 | 0x02000000;
}

SInt32 ql_driver(PS_DEVFNC operation, void* record, stPS_CONFIG*) {
    switch (operation) {
    case DvOpen:
        return Open(static_cast<PSDVOPEN*>(record));
    case DvClose:
        if (mHCTab != nullptr) DisposeCTable(mHCTab);
        mHCTab = nullptr;
        return 0;
    case DvClip:
        Clip(static_cast<const PSDVCLIP*>(record));
        return 0;
    case DvLine:
        if (record == nullptr) return 0;
        return Logged(kStrokeFailed, [&] { return Stroke(*static_cast<const PSDVLINE*>(record)); });
    case DvPoly:
        if (record == nullptr) return 0;
        return Logged(kFillFailed, [&] { return Fill(*static_cast<const PSDVPOLY*>(record)); });
    case DvImgStr:
        return ImageStart(static_cast<const PSDVIMGSTR*>(record));
    case DvImgEnd:
        return ImageEnd();
    case DvImgRow:
        ImageRow(static_cast<const PSDVIMGROW*>(record));
        return 0;
    default:
        // Pages, colours and text need nothing of the device.
        return 0;
    }
}

SInt32 InitializePSIEngine() {
    if (bInitialized) return 0;
    if (psiint(&gConfig, 0, nullptr) != 0) return 7;
    bInitialized = true;
    return 0;
}

SInt32 ShutdownPSIEngine(stPS_CONFIG config) {
    if (!bInitialized) return 0;
    const SInt32 result = psifin(&config);
    bInitialized = false;
    PSI_ResetGlobals();
    return result;
}

namespace {

// Finishes the interpreter of a run that stops early and sets the configuration up again.
SInt32 StopEarly(SInt32 result) {
    psifin(&gConfig);
    bInitialized = false;
    PSI_ResetGlobals();
    return gInterrupted ? 1 : result;
}

enum class Monitored { Finished, Interrupted, Failed };

// Time slices until the interpreter finished its work (a negative answer), the hook says stop
// or the interpreter fails.
Monitored Monitor() {
    gConfig.monitorRequest = 1;
    for (;;) {
        const SInt32 answer = psimon(&gConfig);
        if (answer < 0) return Monitored::Finished;
        if (answer > 0) return gInterrupted ? Monitored::Interrupted : Monitored::Failed;
        if (gInterruptFunction != nullptr && gInterruptFunction() != 0)
            return Monitored::Interrupted;
    }
}

SInt32 StopAfter(Monitored monitored) {
    return StopEarly(monitored == Monitored::Interrupted ? 1 : 7);
}

} // namespace

SInt32 PSI_Process_Resident(char* text, unsigned long length, char* path, PSIInterruptHook hook,
                            OpaqueRgnHandle*, float, float) {
    gInterruptFunction = hook;
    gInterrupted = false;
    SInt32 kitResult = 0;
    if (text == nullptr || length == 0) {
        PSKitSetReadableFile(nullptr);
        char* files[1] = {path};
        kitResult = psisys(&gConfig, path != nullptr ? 1 : 0, files);
        PSI_ResetGlobals();
    } else {
        SetEmptyRgn(CurrentClip());
        PSKitSetReadableFile(path);
        InitializePSIEngine();
        if (Monitored m = Monitor(); m != Monitored::Finished) return StopAfter(m);
        PSBoundFileSystem* fileSystem = FFsBufBind(gFFsBuf);
        PSStream* stream =
            fileSystem != nullptr ? fileSystem->open(fileSystem, text, length) : nullptr;
        if (stream == nullptr) return StopEarly(7);
        PSObject object{};
        if (ps_file(&object, stream) != 0) return StopEarly(7);
        object.attributes |= kPSExecutable;
        if (PSExecutionStackPush(gConfig.executionStack, &object) != 0) return StopEarly(7);
        if (Monitored m = Monitor(); m != Monitored::Finished) return StopAfter(m);
        kitResult = ShutdownPSIEngine(gConfig);
    }
    if (gInterrupted) return 1;
    return kitResult != 0 ? 7 : 0;
}

SInt32 PSI_Process(char* first, char* second) {
    char startup[] = "startup.ps";
    char* files[3] = {startup, first, second};
    if (first == nullptr) files[1] = second;
    PSKitSetReadableFile(nullptr);
    const SInt32 result = psisys(&gConfig, first == nullptr ? 2 : 3, files);
    PSI_ResetGlobals();
    return result;
}
