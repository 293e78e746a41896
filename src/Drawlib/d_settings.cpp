/*
 * Holds the drawing settings in variables of this file, reached through plain getters and setters.
 * The values are shared by the whole program and nothing is restored automatically here, so a
 * caller that changes one for a single drawing has to put the old value back.
 */
#include "Drawlib/d_settings.h"

#include "Toolbox/GuardedSettings.h"

namespace {

constexpr RGBColor kBlack = {0, 0, 0};
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kRed = {0xFFFF, 0, 0};
constexpr SInt16 kCentrePercent = 50;

// Settings without an initialiser start at zero, which for the fill style means solid.
// ResetDrawingSettings repeats these starting values and has to be kept in step with them.
UInt8 sMonochrome;
UInt8 sDirectColor;
FillStyle sFillStyle;
SInt32 sGradientAngle;
SInt32 sPrintingRotation;
RGBColor sGradientStart = kBlack;
RGBColor sGradientEnd = kWhite;
RGBColor sGradientOutline = kRed;
SInt16 sGradientOutlineWidth;
SInt16 sGradientCenterH = kCentrePercent;
SInt16 sGradientCenterV = kCentrePercent;
Rect sFillBounds;

// The foundation classes' fill-style guard reaches the setting through this.
struct FillStyleGuardInstaller {
    // Runs during static initialisation, before main uses the setting. The guard gets functions
    // instead of the variable, so its changes go through the same setter as all others.
    FillStyleGuardInstaller() {
        GuardedSetting::FillStyle().Install([] { return TSDraw_FillStyle(); },
                                            [](SInt32 style) { TSDraw_Set_FillStyle(style); });
    }
} sFillStyleGuardInstaller;

} // namespace

UInt8 TSDraw_Monochrome() {
    return sMonochrome;
}
void TSDraw_Set_Monochrome(UInt8 on) {
    sMonochrome = on;
}

UInt8 TSDraw_DirectColor() {
    return sDirectColor;
}
void TSDraw_Set_DirectColor(UInt8 on) {
    sDirectColor = on;
}

FillStyle TSDraw_FillStyle() {
    return sFillStyle;
}
void TSDraw_Set_FillStyle(FillStyle style) {
    sFillStyle = style;
}

SInt16 TSDraw_GradientAngle() {
    // The sum is taken in 32 bits before the remainder: 300 + 90 gives 30, while -90 + 0 stays
    // -90, so readers must accept negative angles.
    return SInt16((sGradientAngle + sPrintingRotation) % 360);
}
void TSDraw_Set_GradientAngle(SInt16 degrees) {
    sGradientAngle = degrees;
}

SInt16 TSDraw_PrintingRotation() {
    return SInt16(sPrintingRotation);
}
void TSDraw_SetPrintingRotation(SInt16 degrees) {
    sPrintingRotation = degrees;
}

RGBColor TSDraw_GradientStart() {
    return sGradientStart;
}
RGBColor TSDraw_GradientEnd() {
    return sGradientEnd;
}
RGBColor TSDraw_GradientOutline() {
    return sGradientOutline;
}
void TSDraw_SetGradientColors(RGBColor start, RGBColor end, RGBColor outline) {
    sGradientStart = start;
    sGradientEnd = end;
    sGradientOutline = outline;
}

SInt16 TSDraw_GradientOutlineWidth() {
    return sGradientOutlineWidth;
}
void TSDraw_Set_GradientOutlineWidth(SInt16 width) {
    sGradientOutlineWidth = width;
}

void TSDraw_RadialCenter(SInt16* h, SInt16* v) {
    // Either pointer may be null when only one coordinate is wanted.
    if (h) *h = sGradientCenterH;
    if (v) *v = sGradientCenterV;
}
void TSDraw_Set_RadialCenter(SInt16 h, SInt16 v) {
    sGradientCenterH = h;
    sGradientCenterV = v;
}

Rect TSDraw_FillBounds() {
    return sFillBounds;
}
void TSDraw_Set_FillBounds(const Rect& bounds) {
    sFillBounds = bounds;
}

// A setting added to this file needs a line here too, or its last value survives the reset.
void ResetDrawingSettings() {
    sMonochrome = 0;
    sDirectColor = 0;
    sFillStyle = kSolidFill;
    sGradientAngle = 0;
    sPrintingRotation = 0;
    sGradientStart = kBlack;
    sGradientEnd = kWhite;
    sGradientOutline = kRed;
    sGradientOutlineWidth = 0;
    sGradientCenterH = sGradientCenterV = kCentrePercent;
    sFillBounds = {0, 0, 0, 0};
}
