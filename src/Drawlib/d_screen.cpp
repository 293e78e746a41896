/*
 * Draws polylists and lines into the current port with QuickDraw, or into theContext when a Quartz
 * context is current. An open records the screens and whether their depths differ, and the drawing
 * operations read that record from theMainDevice. With mixed depths they pass their work as a
 * lambda to DrawOnEachScreen, which runs it under a clip and colours set for one screen at a time.
 * RecordScreens must therefore have run first, because it makes the clip region that this drawing
 * needs.
 */
#include "Drawlib/d_screen.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_dispatch.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_pencolor.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_rounded.h"
#include "Drawlib/d_screen_cache.h"
#include "Drawlib/d_screen_image.h"
#include "Drawlib/d_screen_path.h"
#include "Drawlib/d_screen_region.h"
#include "Drawlib/d_settings.h"
#include "Drawlib/d_shims.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

RgnHandle sDeviceClip = nullptr;

namespace {

UInt16 AtLeastOne(UInt16 v) {
    return v == 0 ? 1 : v;
}

// Half of v, rounded up: 5 gives 3 and 4 gives 2. The sum is formed as an int, so v + 1 does not
// wrap at 65535.
SInt16 HalfUp(UInt16 v) {
    return SInt16((v + 1) / 2);
}

// Converts the two corners through the current port, so the port to be drawn into must be set
// before the screens are recorded.
Rect LocalRect(const Rect& global) {
    Point topLeft = {global.top, global.left}, bottomRight = {global.bottom, global.right};
    GlobalToLocal(&topLeft);
    GlobalToLocal(&bottomRight);
    return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

// Rebuilds the screen list from nothing at each open or reset. Depths are compared as pixel depths
// and not as indexes: a 16-bit and a 32-bit screen count as mixed although both have the index for
// 8 bits and more. With the monochrome flag each depth reads as 1, so mixedDepths stays 0.
void RecordScreens(const ScreenDeviceFlags& flags) {
    DrawDevice& d = theMainDevice;
    d.allBlack = UInt8(flags.allBlack);
    d.screenCount = 0;
    d.mixedDepths = 0;
    SInt16 previousDepth = 0;
    for (GDHandle gd = GetDeviceList(); gd != nullptr && d.screenCount < kDeviceScreenLimit;
         gd = GetNextDevice(gd)) {
        const SInt16 depth = flags.monochrome != 0 ? 1 : GetPixDepth((*gd)->gdPMap);
        DeviceScreen& screen = d.screens[d.screenCount];
        screen.rect = LocalRect((*gd)->gdRect);
        screen.depthIndex = ConvertDepth2Index(depth);
        if (d.screenCount > 0 && depth != previousDepth && !d.mixedDepths) {
            d.mixedDepths = 1;
            // Made once and kept over later opens; ResetScreenDeviceState frees it.
            if (sDeviceClip == nullptr) sDeviceClip = NewRgn();
        }
        previousDepth = depth;
        ++d.screenCount;
    }
    // Drawing that is not split by screen uses the first screen's depth, or full colour when no
    // screen was found.
    d.depthIndex = d.screenCount > 0 ? d.screens[0].depthIndex : SInt16(kDepthIndex8BitsAndMore);
}

// Draws once for each recorded screen that meets the drawing bounds, clipped to it and coloured
// for its depth, then gives the port its clip back. A Quartz context draws in full colour on
// every screen, and its clip is saved around each screen, since a Quartz clip only shrinks.
// The last screen's result, or the first failure when stopAtFailure.
template <typename Draw> SInt16 DrawOnEachScreen(bool stopAtFailure, Draw draw) {
    // Both regions are needed: one keeps the port's clip, the other is rebuilt for each screen.
    if (saveClip == nullptr || sDeviceClip == nullptr) return kDrawFailed;
    ASM_GetClip(saveClip);
    SInt16 result = kDrawDone;
    const DrawDevice& d = theMainDevice;
    for (SInt16 i = 0; i < std::min<SInt16>(d.screenCount, kDeviceScreenLimit); ++i) {
        Rect part;
        // A screen outside the drawing bounds is skipped. When none meets them, nothing is drawn
        // and the result is still kDrawDone.
        if (!SectRect(&d.screens[i].rect, &d.drawingBounds, &part)) continue;
        if (theContext != nullptr) CGContextSaveGState(theContext);
        RectRgn(sDeviceClip, &part);
        // Intersected with the saved clip and not with the current one, which still holds the
        // previous screen's part.
        SectRgn(sDeviceClip, saveClip, sDeviceClip);
        ASM_SetClip(sDeviceClip);
        SetRGBColorsAndPattern(theContext != nullptr ? SInt16(kDepthIndex8BitsAndMore)
                                                     : d.screens[i].depthIndex);
        result = draw();
        if (theContext != nullptr) CGContextRestoreGState(theContext);
        if (stopAtFailure && result != kDrawDone) break;
    }
    // Also reached after the break, so a failure does not leave the port clipped to one screen.
    ASM_SetClip(saveClip);
    return result;
}

// One band of a line. A Quartz pen is centred on its line, so the bands are moved to tile the
// pen's whole height about the line, as QuickDraw's pen hanging below it tiles it below.
void StrokeBand(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1, SInt16 width, SInt16 height,
                SInt16 offset, SInt16 band, bool widest) {
    // Distance of the band's middle below the line. For a pen 100 high, the band at offset 0 (64
    // high) gets 0 + 32 - 50 = -18 and covers -50 to 14; the band at offset 64 (36 high) gets 64 +
    // 18 - 50 = 32 and covers 14 to 50. It is subtracted from y below because Quartz's y grows
    // upwards.
    const CGFloat shift = offset + band / CGFloat(2) - height / CGFloat(2);
    const CGPoint from = Coords2CGPoint(x0, y0), to = Coords2CGPoint(x1, y1);
    CGContextSaveGState(theContext);
    CGContextSetLineWidth(theContext, widest ? std::max(width, band) : width);
    CGContextBeginPath(theContext);
    CGContextMoveToPoint(theContext, from.x, from.y - shift);
    CGContextAddLineToPoint(theContext, to.x, to.y - shift);
    CGContextSaveGState(theContext);
    // Quartz transforms points as they are added to the path, so scaling now changes the pen and
    // not the line. A pen 10 wide with a band of 64 is scaled by 6.4 vertically, which makes it 10
    // wide and 64 high. The test for a width above 0 avoids a division by zero.
    if (!widest && band != width && width > 0)
        CGContextScaleCTM(theContext, 1, CGFloat(band) / width);
    CGContextClosePath(theContext);
    CGContextSetAlpha(theContext, 1);
    CGContextStrokePath(theContext);
    CGContextRestoreGState(theContext);
    CGContextRestoreGState(theContext);
}

// Cuts the pen's height into bands from the top: 100 gives one of 64 and one of 36. A pen of
// height 0 draws nothing. In QuickDraw mode this changes the port's pen size and position, which
// the caller has to restore.
void DrawBands(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1, Point pen, bool perScreen) {
    const SInt16 width = pen.h, height = pen.v;
    for (SInt16 offset = 0; offset < height;) {
        const SInt16 band = std::min<SInt16>(kLineBandHeight, SInt16(height - offset));
        if (theContext != nullptr) {
            StrokeBand(x0, y0, x1, y1, width, height, offset, band, perScreen);
        } else {
            PenSize(width, band);
            // The sum is made in 32 bits and saturated, so a line near the coordinate limit does
            // not wrap to the other side.
            MoveTo(x0, SaturateSigned(SInt32(y0) + offset));
            LineTo(x1, SaturateSigned(SInt32(y1) + offset));
        }
        offset = SInt16(offset + band);
    }
}

// Frames the polylist through a region; Q_BrushPolylist calls it only for a brush of 1 by 1. The
// region is disposed of and the pen set back to 1 by 1 on success and on failure, except when no
// region could be made, where the pen is not yet touched.
SInt16 BrushRegion(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                   const UInt16* counts) {
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return kDrawFailed;
    PenSize(SInt16(width), SInt16(height));
    SInt16 result;
    if (theMainDevice.mixedDepths && theContext != nullptr) {
        // Quartz strokes while converting, so each screen converts in its own colours.
        result = DrawOnEachScreen(true, [&] {
            SInt16 r = Polylist2Region(rgn, xs, ys, counts, 0);
            return r != kDrawDone ? r : SafeFrameRgn(rgn);
        });
    } else {
        // Without a context the region does not depend on the screen, so one conversion serves
        // them all and only the framing is repeated.
        result = Polylist2Region(rgn, xs, ys, counts, 0);
        if (result == kDrawDone) {
            if (theMainDevice.mixedDepths)
                result = DrawOnEachScreen(true, [&] { return SafeFrameRgn(rgn); });
            else if (theContext != nullptr)
                result = FramePolylistWithOffset(0, 0, xs, ys, 0, nullptr, counts);
            else
                result = SafeFrameRgn(rgn);
        }
    }
    DisposeRgn(rgn);
    PenSize(1, 1);
    return result;
}

} // namespace

// Tested from the deepest down, so each test needs only its lower limit: 16 stops at the first, 4
// at the second, 2 at the third, and 1 falls through.
SInt16 ConvertDepth2Index(SInt16 depth) {
    if (depth > 7) return kDepthIndex8BitsAndMore;
    if (depth >= 4) return kDepthIndex4To7Bits;
    if (depth >= 2) return kDepthIndex2To3Bits;
    return kDepthIndex1Bit;
}

SInt16 Q_GetRGBColor(UInt32 color, RGBColor* rgb) {
    // Must come first: the palette branch looks up the drawing colour that this call sets. The
    // colour stays current after the return.
    DrawWithDrawingColor(color);
    if (TSDraw_DirectColor() != 0) {
        *rgb = UnpackDirectColor(color);
        return 1;
    }
    // The mask keeps the index within 0 to 255; without a palette the answer is black.
    const RGBColor* palette = theMainDevice.palette;
    *rgb = palette != nullptr ? palette[theMainDevice.drawingColor & 0xFF] : RGBColor{0, 0, 0};
    return 0;
}

// A null block counts as one with all flags 0: neither all black nor monochrome.
void Q_InitDrawScreen(void* flags) {
    const ScreenDeviceFlags none = {};
    RecordScreens(flags != nullptr ? *static_cast<const ScreenDeviceFlags*>(flags) : none);
}

void Q_ResetDrawScreen(void* flags) {
    if (flags != nullptr) Q_InitDrawScreen(flags);
}

// Unlike the brush, a failure on one screen does not stop the fill on the next ones, and the last
// screen drawn gives the result.
SInt16 Q_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    RgnHandle rgn = NewRgn();
    if (rgn == nullptr) return kDrawFailed;
    SInt16 result;
    if (theMainDevice.mixedDepths && theContext != nullptr) {
        // Quartz paints while converting, so each screen converts in its own colours.
        result = DrawOnEachScreen(false, [&] {
            SInt16 r = Polylist2Region(rgn, xs, ys, counts, 1);
            return r != kDrawDone ? r : SafePaintRgn(rgn);
        });
    } else {
        result = Polylist2Region(rgn, xs, ys, counts, 1);
        if (result == kDrawDone)
            result = theMainDevice.mixedDepths
                         ? DrawOnEachScreen(false, [&] { return SafePaintRgn(rgn); })
                         : SafePaintRgn(rgn);
    }
    DisposeRgn(rgn);
    return result;
}

SInt16 Q_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                       const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    width = AtLeastOne(width);
    height = AtLeastOne(height);
    // Added in 32 bits, since 65535 + 1 would be 0 in 16 bits and take the wrong branch. A brush
    // of 8 by 8 gives 16 and still uses the pen; 9 by 8 gives 17 and is rounded.
    const SInt32 sum = SInt32(width) + height;
    if (sum > kRoundedBrushThreshold) return RoundedPolylistOutline(counts, xs, ys, width, height);
    if (sum == 2) return BrushRegion(width, height, xs, ys, counts);
    PenSize(SInt16(width), SInt16(height));
    const bool quartz = theContext != nullptr;
    // QuickDraw's pen hangs below and to the right of its point, so the outline moves up and left
    // by half the brush: a width of 5 moves it by -3. Quartz centres its pen on the line and needs
    // no offset.
    SInt16 result =
        FramePolylistWithOffset(quartz ? 0 : SInt16(-HalfUp(width)),
                                quartz ? 0 : SInt16(-HalfUp(height)), xs, ys, 0, nullptr, counts);
    PenSize(1, 1);
    return result;
}

SInt16 Q_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    if (SInt16 error = DrawError(); error != kDrawDone) return error;
    // DrawBands resizes and moves the pen, so the whole pen state is kept here and put back at the
    // end. The bands take their size from this copy.
    PenState saved;
    GetPenState(&saved);
    if (theMainDevice.mixedDepths) {
        DrawOnEachScreen(false, [&] {
            DrawBands(x0, y0, x1, y1, saved.pnSize, true);
            return kDrawDone;
        });
    } else {
        DrawBands(x0, y0, x1, y1, saved.pnSize, false);
    }
    SetPenState(&saved);
    return kDrawDone;
}

SInt16 Q_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    const UInt16 width = AtLeastOne(theMainDevice.brushWidth);
    const UInt16 height = AtLeastOne(theMainDevice.brushHeight);
    if (SInt32(width) + height > kRoundedBrushThreshold)
        return RoundedDrawLine(x0, y0, x1, y1, width, height);
    PenSize(SInt16(width), SInt16(height));
    return DrawLine(x0, y0, x1, y1);
}

// The entries are positional, so their order must match the fields of the device table.
// Q_FlexImage fills two neighbouring entries, and a null marks an operation this device does not
// supply.
void RegisterScreenDevice() {
    RegisterDrawDevice(kScreenDevice,
                       {Q_ResetDrawScreen, Q_InitDrawScreen, nullptr, StdDrawColoring,
                        Q_FillPolylist, Q_BrushPolylist, Q_DrawLine, Q_BrushLine, Q_DrawPathQuery,
                        Q_DrawPathStart, Q_DrawPathMoveto, Q_DrawPathLineto, Q_DrawPathCurveto,
                        Q_DrawPathClose, Q_DrawPathStop, Q_FlexImage, Q_FlexImage, nullptr});
}

void ResetScreenDeviceState() {
    if (sDeviceClip != nullptr) DisposeRgn(sDeviceClip);
    // Cleared so that the next open with mixed depths makes a new region. Until then
    // DrawOnEachScreen returns kDrawFailed.
    sDeviceClip = nullptr;
    ResetPolylistCache();
    ResetScreenPath();
}
