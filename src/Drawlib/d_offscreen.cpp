/*
 * Draws lines and polylists into an offscreen port as one of the drawing devices.
 * OSQ_InitOffScreen describes the port in theMainDevice as a single screen, and has to run before
 * drawing because OffscreenStep reads its depth and noClip. The fill and line functions hold an
 * OffscreenStep on the stack only around the drawing itself, after any region has been built.
 */
#include "Drawlib/d_offscreen.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_pencolor.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen.h"
#include "Drawlib/d_screen_image.h"
#include "Drawlib/d_screen_region.h"
#include "Drawlib/d_shims.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"

namespace {

// A monochrome offscreen draws as a port of 2 or 3 bits.
constexpr SInt16 kMonochromeDepthIndex = kDepthIndex2To3Bits;

SInt16 HalfUp(UInt16 v) {
    return SInt16((v + 1) / 2);
}

// Clips to the drawing bounds within the port's clip and sets the pens for the depth, for the
// length of one drawing; the port's clip comes back at the end.
class OffscreenStep {
public:
    // The decision is kept in mClipped, so the destructor undoes exactly what was done here even
    // if the device's noClip changes in between.
    OffscreenStep() : mClipped(theMainDevice.noClip == 0 && saveClip != nullptr) {
        if (mClipped) {
            // A Quartz clip only shrinks: the context's state comes back with the port's clip.
            if (theContext != nullptr) CGContextSaveGState(theContext);
            // saveClip is a single shared region, so two steps must not be alive at once: the
            // inner one would overwrite the clip that the outer one has to restore.
            ASM_GetClip(saveClip);
            Rect bounds, part;
            GetRegionBounds(saveClip, &bounds);
            SectRect(&bounds, &theMainDevice.drawingBounds, &part);
            // If the two rectangles do not meet, SectRect gives an empty one and nothing is drawn.
            ASM_ClipRect(&part);
        }
        const SInt16 index = theMainDevice.offscreenDepthIndex;
        // Done without clipping too. The destructor does not undo it; each step sets the pens
        // afresh.
        SetRGBColorsAndPattern(index < kDepthIndex4To7Bits ? SInt16(kDepthIndex1Bit) : index);
    }
    ~OffscreenStep() {
        if (!mClipped) return;
        ASM_SetClip(saveClip);
        if (theContext != nullptr) CGContextRestoreGState(theContext);
    }
    // A copy would restore the clip and the Quartz state a second time.
    OffscreenStep(const OffscreenStep&) = delete;
    OffscreenStep& operator=(const OffscreenStep&) = delete;

private:
    bool mClipped;
};

SInt16 FrameRegion(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                   const UInt16* counts) {
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return kDrawFailed;
    PenSize(SInt16(width), SInt16(height));
    SInt16 result = Polylist2Region(rgn, xs, ys, counts, 0);
    if (result == kDrawDone) {
        // The inner block ends the step, and so restores the clip, before the region is disposed
        // of and the pen reset.
        OffscreenStep step;
        result = SafeFrameRgn(rgn);
    }
    DisposeRgn(rgn);
    PenSize(1, 1);
    return result;
}

} // namespace

void OSQ_InitOffScreen(void* flags) {
    // Null flags act as all zeros: depth 0, not monochrome, with clipping on.
    const ScreenDeviceFlags none = {};
    const ScreenDeviceFlags& f =
        flags != nullptr ? *static_cast<const ScreenDeviceFlags*>(flags) : none;
    DrawDevice& d = theMainDevice;
    const SInt16 index = f.monochrome != 0 ? kMonochromeDepthIndex : ConvertDepth2Index(f.depth);
    d.offscreenDepthIndex = index;
    d.depthIndex = index;
    d.screens[0].depthIndex = index;
    GrafPtr port;
    GetPort(&port);
    // Takes the bounds of the current port, so the offscreen port must be current when this is
    // called.
    GetPortBounds(port, &d.screens[0].rect);
    d.screenCount = 1;
    d.mixedDepths = 0;
    d.noClip = UInt8(f.noClip);
    d.allBlack = UInt8(f.allBlack);
}

void OSQ_ResetOffScreen(void* flags) {
    // Null keeps the present set-up here, whereas OSQ_InitOffScreen would replace it with zeros.
    if (flags != nullptr) OSQ_InitOffScreen(flags);
}

SInt16 OSQ_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    OffscreenStep step;
    MoveTo(x0, y0);
    LineTo(x1, y1);
    return kDrawDone;
}

SInt16 OSQ_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return kDrawFailed;
    SInt16 result = Polylist2Region(rgn, xs, ys, counts, 1);
    if (result == kDrawDone) {
        OffscreenStep step;
        result = SafePaintRgn(rgn);
    }
    DisposeRgn(rgn);
    return result;
}

SInt16 OSQ_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                         const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    // Widened first, as two 16-bit sizes can add up to more than 16 bits hold.
    const SInt32 sum = SInt32(width) + height;
    if (sum > kRoundedBrushThreshold) return RoundedPolylistOutline(counts, xs, ys, width, height);
    // A 1 x 1 brush adds up to 2 and is framed as a region; 2 x 1 adds up to 3 and goes on to the
    // pen below.
    if (sum < 3) return FrameRegion(width, height, xs, ys, counts);
    PenSize(SInt16(width), SInt16(height));
    // A QuickDraw pen hangs below and to the right of its position, so the outline is shifted back
    // by half the pen to centre it: width 4 shifts by -2, width 5 by -3.
    SInt16 result = FramePolylistWithOffset(SInt16(-HalfUp(width)), SInt16(-HalfUp(height)), xs, ys,
                                            0, nullptr, counts);
    PenSize(1, 1);
    return result;
}

void RegisterOffscreenDevice() {
    // The entries are positional, so their order must follow the fields of the device record.
    RegisterDrawDevice(kOffscreenDevice,
                       {OSQ_ResetOffScreen, OSQ_InitOffScreen, nullptr, StdDrawColoring,
                        OSQ_FillPolylist, Q_BrushPolylist, OSQ_DrawLine, OSQ_DrawLine, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Q_FlexImage, nullptr,
                        nullptr});
}
