/*
 * Turns colour, polylist and line calls into PostScript text that uses the short procedures
 * defined in d_psprolog.cpp. Polylists go out as relative path text, and painting one puts
 * thePSOutput.current back at the origin, in step with the printer. Lines are absolute and leave
 * that state alone. A colour is sent by its own call, ahead of the solid fills and lines that use
 * it.
 */
#include "Drawlib/d_psdraw.h"

#include "Drawlib/d_gradient.h"
#include "Drawlib/d_pencolor.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pstext.h"
#include "Drawlib/d_settings.h"

#include <algorithm>

namespace {

bool IsGradient(FillStyle style) {
    return style == kLinearGradientFill || style == kRadialGradientFill;
}

// The rectangle that the polylist's points span.
Rect PolylistBounds(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    // The counts end with a zero. An empty list returns early because the minimum and maximum of
    // no points could not be dereferenced.
    UInt32 points = 0;
    for (const UInt16* count = counts; *count != 0; ++count)
        points += *count;
    if (points == 0) return {0, 0, 0, 0};
    const auto [left, right] = std::minmax_element(xs, xs + points);
    const auto [top, bottom] = std::minmax_element(ys, ys + points);
    return {*top, *left, *bottom, *right};
}

void SendLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1, long width) {
    // S ends by moving to the origin pair, so thePSOutput.current stays right without an update
    // here.
    SendFormattedPostScript("%d %d m %d %d l %ld S\r", x0, y0, x1, y1, width);
}

} // namespace

void PS_DrawColoring(UInt32 color) {
    theMainDevice.drawingColor = color;
    // Black stands when the device has neither direct colour nor a palette.
    RGBColor rgb = {0, 0, 0};
    if (TSDraw_DirectColor() != 0)
        rgb = UnpackDirectColor(color);
    else if (theMainDevice.palette != nullptr)
        rgb = theMainDevice.palette[color & 0xFF];
    PS_SendColor(rgb);
}

SInt16 PS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    const FillStyle style = TSDraw_FillStyle();
    // Tested before any text goes out, so a refused style leaves no open path behind for the next
    // fill to paint.
    if (style != kSolidFill && !IsGradient(style)) return kDrawFailed;
    PS_SendContours(xs, ys, counts);
    if (style == kSolidFill) {
        SendPostScript("F\r");
        // F moves the printer back to the origin; the next relative move is measured from here and
        // would be misplaced without this.
        thePSOutput.current = thePSOutput.origin;
        return kDrawDone;
    }
    // The gradient paints over the bounds it is given, clipped to the contours.
    TSDraw_Set_FillBounds(PolylistBounds(xs, ys, counts));
    const SInt16 result = FillGradient();
    PS_SendDiscardPath();
    return result;
}

SInt16 PS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                        const UInt16* counts) {
    if (counts == nullptr) return kDrawFailed;
    PS_SendContours(xs, ys, counts);
    // The sum is taken in 32 bits and the half rounds down: 3 by 4 gives 3.
    SInt32 lineWidth = (SInt32(width) + height) / 2;
    if (IsGradient(TSDraw_FillStyle())) {
        PS_SendRGBColor(TSDraw_GradientOutline());
        lineWidth = TSDraw_GradientOutlineWidth();
    }
    PS_SendStroke(lineWidth);
    thePSOutput.current = thePSOutput.origin;
    return kDrawDone;
}

SInt16 PS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    if (x0 != x1 || y0 != y1) SendLine(x0, y0, x1, y1, 1);
    return kDrawDone;
}

SInt16 PS_BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    const unsigned long width =
        (unsigned long)(theMainDevice.brushWidth + theMainDevice.brushHeight) >> 1;
    if (x0 != x1 || y0 != y1) SendLine(x0, y0, x1, y1, long(width));
    return kDrawDone;
}
