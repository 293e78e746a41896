#include "Drawlib/d_pencolor.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colortables.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_settings.h"
#include "GUI/ObjectCommands/ColorCodes/ColorCodes.h"

namespace {

constexpr SInt16 kFirstColorCode = 35;
constexpr SInt16 kPatternlessCodes = 256;
constexpr CGFloat kComponentScale = 65535.0f;

void SetQuickDrawColor(const RGBColor& color) {
    RGBForeColor(&color);
    RGBBackColor(&whiteRGBColor);
    PenPat(&blackPat);
}

void SetQuartzColors(const RGBColor& c, CGFloat alpha) {
    const CGFloat r = c.red / kComponentScale, g = c.green / kComponentScale,
                  b = c.blue / kComponentScale;
    CGContextSetRGBStrokeColor(theContext, r, g, b, alpha);
    CGContextSetRGBFillColor(theContext, r, g, b, alpha);
}

// The grey of a direct colour, itself a direct colour: no colour stays none, and black keeps
// the high byte that tells it from none.
Vexcolor GreyOfDirectColor(Vexcolor color) {
    if (color == kNoColor) return kNoColor;
    const UInt32 r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    const UInt32 grey = (299 * r + 587 * g + 114 * b + 500) / 1000;
    return grey == 0 ? 0x01000000u : (grey << 16) | (grey << 8) | grey;
}

SInt16 SetDirectColors(Vexcolor color) {
    const RGBColor rgb = theMainDevice.allBlack != 0 ? blackRGBColor : UnpackDirectColor(color);
    // Both colours: a polylist fill would otherwise paint with a stale fill colour.
    if (theContext != nullptr)
        SetQuartzColors(rgb, 1.0f);
    else
        SetQuickDrawColor(rgb);
    return kDrawDone;
}

SInt16 SetIndexedColors(Vexcolor color) {
    const CGFloat alpha = color == kNoColor ? 0.0f : 1.0f;
    const RGBColor* palette = theMainDevice.palette;
    SInt16 result = kDrawDone;
    RGBColor rgb = blackRGBColor;
    if (theMainDevice.allBlack == 0) {
        if (palette != nullptr)
            rgb = palette[color & 0xFF];
        else
            result = kDrawFailed;
    }
    if (theContext != nullptr)
        SetQuartzColors(rgb, alpha);
    else
        SetQuickDrawColor(rgb);
    return result;
}

} // namespace

RGBColor UnpackDirectColor(Vexcolor color) {
    auto component = [color](int shift) { return UInt16(((color >> shift) & 0xFF) * 256); };
    return {component(16), component(8), component(0)};
}

SInt16 SetBWColoring(SInt16 code) {
    ForeColor(blackColor);
    BackColor(whiteColor);
    if (theMainDevice.allBlack != 0) {
        PenPat(&blackPat);
        return kDrawDone;
    }
    if (code >= kPatternlessCodes) {
        PenPat(&sadPat);
        return kDrawDone;
    }
    if (code >= kFirstColorCode) code = MonoColorCode(SInt16(code - kFirstColorCode));
    if (code < 0 || code >= kGradientPatternCount) {
        PenPat(&sadPat);
        return kDrawFailed;
    }
    PenPat(&gradientPatterns[code]);
    return kDrawDone;
}

SInt16 SetRGBColorsAndPattern(SInt16 depthIndex) {
    if (TSDraw_Monochrome() != 0) {
        // A direct colour is packed RGB, not a palette index: its grey is worked out from the
        // components, since reading its low byte as an index would draw nearly black.
        Vexcolor& color = theMainDevice.drawingColor;
        color = TSDraw_DirectColor() != 0 ? GreyOfDirectColor(color)
                                          : MonochromizeVexcolor(color & 0xFF);
    }
    const Vexcolor color = theMainDevice.drawingColor;
    if (TSDraw_DirectColor() != 0) return SetDirectColors(color);
    if (depthIndex < kDepthIndex1Bit || depthIndex > kDepthIndex8BitsAndMore) return kDrawFailed;
    if (depthIndex < kDepthIndex8BitsAndMore) return SetBWColoring(SInt16(color & 0xFFFF));
    return SetIndexedColors(color);
}

void StdDrawColoring(Vexcolor color) {
    theMainDevice.drawingColor = color;
    if (theMainDevice.mixedDepths != 0) return;
    SetRGBColorsAndPattern(theMainDevice.depthIndex);
}
