#include "GUI/MacVantrel/MacBitmap.h"

#include "Drawlib/d_coloring.h"
#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_edit.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_screen_image.h"
#include "Drawlib/v_typefunctions.h"
#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Utility/SSpinCursorCallback.h"
#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/PortRectToCGRect.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace MacBitmap {

namespace {

constexpr char kSource[] = "GUI/MacVantrel/MacBitmap";
// Lines of the error log: the failure codes of drawing a Quartz image, any other exception
// there, and a turned bitmap that the device cannot draw.
constexpr int kImageReleased = 86;
constexpr int kNoPort = 105;
constexpr int kNoContext = 116;
constexpr int kImageException = 162;
constexpr int kTurnedNotDrawn = 330;

constexpr UInt16 kAborted = 1;
constexpr UInt16 kNoPicture = 7;
constexpr UInt16 kNoMemory = 13;

constexpr UInt16 kFlipHorizontal = 0x0200;
constexpr UInt16 kFlipVertical = 0x0001;
constexpr UInt16 kTransformColors = 0x8000;
constexpr UInt16 kLightenColors = 0x4000;
constexpr UInt16 kReverseColors = 0x2000;

constexpr SInt16 kDitherCopy = 64;
constexpr SInt16 kFirstSpinCursor = 1030;
constexpr SInt16 kSpinCursors = 8;
constexpr UInt32 kSpinInterval = 30;

// The colour model of the drawing, set for a block and put back after it.
class StBitmapColorModel {
public:
    explicit StBitmapColorModel(SBitmap::ColorModel model) : mSaved(SBitmap::KolorModel()) {
        SBitmap::SetKolorModel(model);
    }
    ~StBitmapColorModel() { SBitmap::SetKolorModel(mSaved); }
    StBitmapColorModel(const StBitmapColorModel&) = delete;
    StBitmapColorModel& operator=(const StBitmapColorModel&) = delete;

private:
    SBitmap::ColorModel mSaved;
};

// The library's code for a failure thrown as a 32-bit code: 13 for a missing object, else the
// code's low 16 bits; a code without any there is still a failure, given as otherwise.
UInt16 CodeOf(SInt32 code, UInt16 otherwise) {
    if (code == err_NilPointer) return kNoMemory;
    return (code & 0xFFFF) != 0 ? UInt16(code & 0xFFFF) : otherwise;
}

bool Failed(int line) {
    CReportError::ReportError(kSource, line);
    return false;
}

// The placement's bounds, upright when it is turned.
Rect DestinationOf(const Placement& placement) {
    Rect r;
    if (placement.baselineAngle != 0)
        BoundRightedPlacement(&r, placement);
    else
        BoundPlacement(&r, placement);
    return r;
}

struct ColorTreatment {
    const UInt32* transform = nullptr; // transform colours, which rule out the other two
    bool reversed = false;
    bool lightened = false;
    bool exact = false;
};

ColorTreatment TreatmentOf(UInt16 colorSpecial) {
    ColorTreatment t;
    if (colorSpecial & kTransformColors) {
        t.transform = graphicTransformColors;
    } else {
        t.reversed = (colorSpecial & kReverseColors) != 0;
        t.lightened = (colorSpecial & kLightenColors) != 0;
    }
    t.exact = (colorSpecial & (kTransformColors | kLightenColors | kReverseColors)) != 0;
    return t;
}

UInt16 Lightened(UInt16 value) {
    return UInt16((value >> 1) + 0x8000);
}

// Gives the bitmap's own colour table a fresh seed and the colour treatment. Entries past the
// end of the table's block are left alone.
void TreatColorTable(CTabHandle table, const ColorTreatment& t) {
    if (table == nullptr || *table == nullptr) return;
    const long bytes = long(GetHandleSize(Handle(table)));
    const long header = long(offsetof(ColorTable, ctTable));
    const long held = bytes > header ? (bytes - header) / long(sizeof(ColorSpec)) : 0;
    const long last = std::min(long((**table).ctSize), held - 1);
    (**table).ctSeed = GetCTSeed();
    for (long i = 0; i <= last; ++i) {
        RGBColor& rgb = (**table).ctTable[i].rgb;
        if (t.transform != nullptr) {
            const SInt16 grey = MonoMapVexcolor(Vexcolor(i));
            rgb = MatchDefaultIndexToColorPalette(SInt16(t.transform[grey] & 0xFFFF));
            continue;
        }
        if (t.reversed) {
            rgb.red = UInt16(~rgb.red);
            rgb.green = UInt16(~rgb.green);
            rgb.blue = UInt16(~rgb.blue);
        }
        if (t.lightened) {
            rgb.red = Lightened(rgb.red);
            rgb.green = Lightened(rgb.green);
            rgb.blue = Lightened(rgb.blue);
        }
    }
}

// Gives the placement the picture's proportions, keeping the side that fits.
void FitToPicture(Typegraphic* graphic, const MRect& bounds) {
    Placement& p = graphic->placement;
    const UInt16 W = UInt16(bounds.Width()), H = UInt16(bounds.Height());
    const UInt16 w = p.length, h = p.breadth;
    if (W == 0 || H == 0 || w == 0 || h == 0) return;
    UInt16 width = w, height = h;
    if (DivideUnsignedLong(UInt32(W) << 16, w) < DivideUnsignedLong(UInt32(H) << 16, h))
        width = ScaleUnsignedRounded(h, W, H);
    else
        height = ScaleUnsignedRounded(w, H, W);
    ResizePlacement(&p, width, height, graphic->alignment);
}

// Copies the expanded world into the device: upright with the device's image function, turned
// through the Quartz context when the device draws paths; the upright copy's result, 0 for a
// turned one. lost tells that a turned copy did not reach the device.
UInt16 CopyToDevice(LGWorld& world, const MRect& crop, const Placement& placement, RgnHandle clip,
                    bool& lost) {
    const Rect destination = DestinationOf(placement);
    GWorldPtr pixels = world.GetMacGWorld();
    const Rect source = crop;
    if (placement.baselineAngle == 0) {
        SetTSRestoreRgn(clip);
        if (DrawPathQuery() != 0)
            return UInt16(PathFlexImage(pixels, &source, &destination, kDitherCopy, nullptr));
        return UInt16(FlexImage(pixels, &source, &destination, kDitherCopy, nullptr));
    }
    lost = true;
    if (DrawPathQuery() != 0) {
        SetTSRestoreRgn(clip);
        lost = Q_FlexImageRotate(pixels, &destination, kDitherCopy, nullptr,
                                 placement.baselineAngle) != kDrawDone;
    }
    return 0;
}

} // namespace

bool DrawCGImage(Typegraphic* graphic, VexGraphic* record, RgnHandle) {
    try {
        CGImageRef image = record->image;
        if (image == nullptr) return false;
        if (CFGetRetainCount(image) <= 0) return Failed(kImageReleased);
        const Placement& placement = graphic->placement;
        const Rect r = DestinationOf(placement);
        if (thePort == nullptr) return Failed(kNoPort);
        Rect portBounds;
        GetPortBounds(thePort, &portBounds);
        CGRect q;
        PortRectToCGRect(r, q, portBounds);
        if (theContext == nullptr) return Failed(kNoContext);
        const bool turned = placement.baselineAngle != 0;
        if (turned) {
            const CGFloat cx = q.origin.x + q.size.width / 2, cy = q.origin.y + q.size.height / 2;
            CGContextSaveGState(theContext);
            CGContextTranslateCTM(theContext, cx, cy);
            CGContextRotateCTM(theContext, GetAngleInRadians(placement.baselineAngle));
            CGContextTranslateCTM(theContext, -cx, -cy);
        }
        CGContextDrawImage(theContext, q, image);
        if (turned) CGContextRestoreGState(theContext);
        return true;
    } catch (SInt32 code) {
        return Failed(code);
    } catch (...) {
        return Failed(kImageException);
    }
}

UInt16 DrawBitmapGraphic(Typegraphic* graphic, VexGraphic* record, RgnHandle clip) {
    const Placement& placement = graphic->placement;
    ImportBitmapSpec spec{};
    spec.data = static_cast<char*>(graphic->graphicData);
    spec.dataSize = graphic->graphicSize;
    spec.width = placement.length;
    spec.height = placement.breadth;
    spec.angle = placement.baselineAngle;
    spec.flipHorizontal = (graphic->modifiers & kFlipHorizontal) != 0;
    spec.flipVertical = (graphic->modifiers & kFlipVertical) != 0;
    spec.mirrored = placement.stretch < 0;
    if (record->doLevel == 0) return 0;
    if (record->image != nullptr && DrawCGImage(graphic, record, clip)) return 0;
    const ColorTreatment treatment = TreatmentOf(record->colorSpecial);
    UInt16 result = 0;
    bool lost = false;
    try {
        SSpinCursorCallback callback(kFirstSpinCursor, kSpinCursors, kSpinInterval);
        std::unique_ptr<SBitmap> bitmap;
        {
            StBitmapColorModel model(0);
            bitmap.reset(SBitmap::ResurrectBitmap(spec.data, spec, treatment.exact, &callback,
                                                  graphic->abortFunction));
        }
        SInt16 mode = treatment.reversed ? 5 : 1;
        if (treatment.lightened) mode = SInt16(mode + 2);
        TreatColorTable(bitmap->GetImageClut(), treatment);
        HORef<LGWorld> world(nullptr);
        MRect bounds;
        MRect crop;
        result = UInt16(bitmap->Expand(world, bounds, crop, graphic->abortFunction, mode));
        if (result == 0) {
            FitToPicture(graphic, bounds);
            result = CopyToDevice(*world, crop, graphic->placement, clip, lost);
        }
    } catch (SInt32 code) {
        result = CodeOf(code, kAborted);
    } catch (const LException& e) {
        result = CodeOf(e.GetErrorCode(), kAborted);
    } catch (const std::bad_alloc&) {
        result = kNoMemory;
    } catch (...) {
        result = kAborted;
    }
    if (result == 0 && lost) {
        // A turned bitmap that this device cannot draw: nothing is lost for the pass, and the
        // graphic stays to be drawn by a device that can.
        CReportError::ReportError(kSource, kTurnedNotDrawn);
        return 0;
    }
    if (result == 0) graphic->doLevel = 0;
    return result;
}

UInt16 GetBitmapGraphicData(ImportBitmap*, GraphicData* data, const void* graphic, UInt32 size,
                            UInt16, SInt16, UInt8) {
    data->secondCount = 0;
    try {
        SSpinCursorCallback callback(kFirstSpinCursor, kSpinCursors, kSpinInterval);
        BitmapHeaderFields header{};
        // A block too short for the header holds no picture.
        if (graphic == nullptr || !ReadBitmapHeader(graphic, size, header)) return kNoPicture;
        ImportBitmapSpec spec{};
        spec.dataSize = size;
        char* bytes = static_cast<char*>(const_cast<void*>(graphic));
        std::unique_ptr<SBitmap> bitmap(
            SBitmap::ResurrectBitmap(bytes, spec, true, nullptr, nullptr));
        Rect bounds;
        bitmap->GetBounds(bounds);
        // Bounds turned inside out describe no picture.
        if (bounds.right < bounds.left || bounds.bottom < bounds.top) return kNoPicture;
        data->width = UInt16(bounds.right - bounds.left);
        data->height = UInt16(bounds.bottom - bounds.top);
        return 0;
    } catch (SInt32 code) {
        return CodeOf(code, kNoPicture);
    } catch (const LException& e) {
        return CodeOf(e.GetErrorCode(), kNoPicture);
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (...) {
        return kNoPicture;
    }
}

void InstallBitmapDrawing() {
    installedBitmapGraphicData = &GetBitmapGraphicData;
    installedTypeObjectFunctions.bitmapDrawer = &DrawBitmapGraphic;
}

} // namespace MacBitmap
