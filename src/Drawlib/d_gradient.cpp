/*
 * Reads the fill style, colours and angle from the drawing settings and passes them to the linear
 * and radial painters as a start colour, component deltas and an angle. The fill bounds in the
 * settings are shared state: the radial painter takes no rectangle and reads them, so the region
 * and path entry points set them first. The PostScript entry points use the bounds already set.
 * Each clip or graphics state changed on the way is put back before returning.
 */
#include "Drawlib/d_gradient.h"

#include "Drawlib/d_pstext.h"
#include "Drawlib/d_quartz.h"
#include "Drawlib/d_settings.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <utility>

namespace {

constexpr SInt16 kHalfTurn = 180;

bool IsGradient(FillStyle style) {
    return style == kLinearGradientFill || style == kRadialGradientFill;
}

struct GradientSettings {
    RGBColor start;
    RGBColor end;
    SInt16 angle;
    GradientDeltas Deltas() const { return GradientDeltasBetween(start, end); }
};

// The settings' colours and angle; a linear gradient past a half turn runs the other way round
// with its colours swapped.
GradientSettings CurrentGradient(FillStyle style) {
    GradientSettings g = {TSDraw_GradientStart(), TSDraw_GradientEnd(),
                          GradientDegrees(TSDraw_GradientAngle())};
    // The painters then see 0 to 180 only. A setting of -90 becomes 270 and then 90 with the
    // colours swapped, while exactly 180 stays as it is.
    if (style == kLinearGradientFill && g.angle > kHalfTurn) {
        g.angle = SInt16(g.angle - kHalfTurn);
        std::swap(g.start, g.end);
    }
    return g;
}

// The region's gradient, painted where the port's clip (already cut to the region) lets it;
// with a Quartz context the context is cut to the same clip while it paints.
SInt16 PaintClipped(RgnHandle region, RgnHandle clip) {
    const FillStyle style = TSDraw_FillStyle();
    if (!IsGradient(style)) return 2;
    const GradientSettings g = CurrentGradient(style);
    if (theContext != nullptr) {
        Rect portBounds;
        GetPortBounds(thePort, &portBounds);
        // A Quartz clip can only be narrowed, so the saved state is the only way back to the wider
        // one.
        CGContextSaveGState(theContext);
        ClipCGContextToRegion(theContext, &portBounds, clip);
    }
    SInt16 result;
    if (style == kLinearGradientFill) {
        result = LinearGradient(region, g.start, g.Deltas(), g.angle);
    } else {
        Rect bounds;
        // RadialGradient gets no region, so its extent has to be stored here; LinearGradient
        // stores its own.
        TSDraw_Set_FillBounds(*GetRegionBounds(region, &bounds));
        result = RadialGradient(g.start, g.Deltas(), 0);
    }
    if (theContext != nullptr) CGContextRestoreGState(theContext);
    return result;
}

} // namespace

GradientDeltas GradientDeltasBetween(const RGBColor& start, const RGBColor& end) {
    // A difference spans -65535 to 65535, which needs more than 16 bits: from red 65535 to red 0
    // the delta is -65535.
    return {SInt32(end.red) - start.red, SInt32(end.green) - start.green,
            SInt32(end.blue) - start.blue};
}

RGBColor GradientColorAfter(const RGBColor& start, const GradientDeltas& deltas) {
    return {UInt16(start.red + deltas.red), UInt16(start.green + deltas.green),
            UInt16(start.blue + deltas.blue)};
}

SInt16 GradientDegrees(SInt32 angle) {
    // C++ remainders keep the sign, hence the added turn: -90 gives -90, then 270. The second
    // remainder brings 0 + 360 back to 0.
    return SInt16((angle % 360 + 360) % 360);
}

SInt16 FillGradient(RgnHandle region) {
    if (region == nullptr) return 2;
    RgnHandle saved = NewRgn();
    RgnHandle clip = NewRgn();
    SInt16 result = 2;
    if (saved != nullptr && clip != nullptr) {
        GetClip(saved);
        SectRgn(saved, region, clip);
        // If the intersection failed, the port's clip has not been touched yet and 2 is returned.
        if (QDError() == noErr) {
            SetClip(clip);
            // The whole region sets the extent of the gradient and the clip only hides parts of
            // it, so the colours do not shift when the region is partly covered.
            result = PaintClipped(region, clip);
            SetClip(saved);
        }
    }
    if (clip != nullptr) DisposeRgn(clip);
    if (saved != nullptr) DisposeRgn(saved);
    return result;
}

SInt16 FillPathWithGradient() {
    if (theContext == nullptr) return 2;
    const FillStyle style = TSDraw_FillStyle();
    const bool empty = CGContextIsPathEmpty(theContext);
    // The box has to be read before CGContextClip, which clears the current path. An empty path
    // leaves the fill bounds as they were.
    if (!empty) TSDraw_Set_FillBounds(CGRect2Rect(CGContextGetPathBoundingBox(theContext)));
    CGContextSaveGState(theContext);
    // Clipping comes before the style test, so the path is used up even when the result is 2.
    CGContextClip(theContext);
    SInt16 result = 2;
    if (IsGradient(style)) {
        const GradientSettings g = CurrentGradient(style);
        if (empty)
            result = 0;
        else if (style == kLinearGradientFill)
            result = LinearGradientCG(g.start, g.Deltas(), g.angle);
        else
            result = RadialGradient(g.start, g.Deltas(), 0);
    }
    CGContextRestoreGState(theContext);
    return result;
}

SInt16 FillGradient() {
    const FillStyle style = TSDraw_FillStyle();
    // Tested before any text is sent, so an unknown style writes nothing.
    if (!IsGradient(style)) return 2;
    const GradientSettings g = CurrentGradient(style);
    if (style == kLinearGradientFill) return DoLinearGradient(g.start, g.Deltas(), g.angle);
    return DoRadialGradient(g.start, g.Deltas());
}

SInt16 FrameGradient(RgnHandle region) {
    if (region == nullptr) return 0;
    PenState saved;
    GetPenState(&saved);
    const SInt16 width = TSDraw_GradientOutlineWidth();
    PenSize(width, width);
    const RGBColor outline = TSDraw_GradientOutline();
    // A PenState holds no colour, so the foreground colour stays the outline colour after the pen
    // is restored.
    RGBForeColor(&outline);
    FrameRgn(region);
    SetPenState(&saved);
    return 0;
}

SInt16 LinearGradient(RgnHandle region, RGBColor start, const GradientDeltas& deltas,
                      SInt16 angle) {
    if (region == nullptr) return 2;
    Rect bounds;
    GetRegionBounds(region, &bounds);
    TSDraw_Set_FillBounds(bounds);
    const RGBColor end = GradientColorAfter(start, deltas);
    // Q_FillLine only takes effect without a Quartz context; with one, LinearFill paints a shading
    // instead.
    return LinearFill(&bounds, &start, &end, angle, Q_FillLine);
}

SInt16 LinearGradientCG(RGBColor start, const GradientDeltas& deltas, SInt16 angle) {
    const Rect bounds = TSDraw_FillBounds();
    const RGBColor end = GradientColorAfter(start, deltas);
    return LinearFill(&bounds, &start, &end, angle, Q_FillLine);
}

SInt16 DoLinearGradient(RGBColor start, const GradientDeltas& deltas, SInt16 angle) {
    SendPostScript(" gsave eoclip\r");
    const Rect bounds = TSDraw_FillBounds();
    const RGBColor end = GradientColorAfter(start, deltas);
    const SInt16 result = LinearFill(&bounds, &start, &end, angle, PS_FillLine);
    // Sent after an abort as well, so the gsave above is matched whatever LinearFill returns.
    SendPostScript("grestore W m\r");
    return result;
}

SInt16 DoRadialGradient(RGBColor start, const GradientDeltas& deltas) {
    SendPostScript(" gsave eoclip\r");
    const SInt16 result = RadialGradient(start, deltas, 1);
    SendPostScript("grestore W m\r");
    return result;
}
