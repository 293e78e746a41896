#pragma once
// The drawing settings that callers switch around a drawing and that the colouring, gradient and
// device code read: monochrome and direct-colour output, the fill style with the gradient's
// colours, angle, outline width and radial centre, the fill bounds of a gradient being painted,
// and the rotation of the printed page.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

// Fill styles; painting treats any other value as unsupported.
using FillStyle = SInt32;
constexpr FillStyle kSolidFill = 0;
constexpr FillStyle kLinearGradientFill = 1;
constexpr FillStyle kRadialGradientFill = 2;

UInt8 TSDraw_Monochrome();
void TSDraw_Set_Monochrome(UInt8 on);
UInt8 TSDraw_DirectColor();
void TSDraw_Set_DirectColor(UInt8 on);
FillStyle TSDraw_FillStyle();
void TSDraw_Set_FillStyle(FillStyle style);

// The gradient's angle turned with the printed page: (angle + rotation) mod 360 in degrees, with
// the sign of the sum.
SInt16 TSDraw_GradientAngle();
void TSDraw_Set_GradientAngle(SInt16 degrees);
SInt16 TSDraw_PrintingRotation();
void TSDraw_SetPrintingRotation(SInt16 degrees);

RGBColor TSDraw_GradientStart();
RGBColor TSDraw_GradientEnd();
RGBColor TSDraw_GradientOutline();
void TSDraw_SetGradientColors(RGBColor start, RGBColor end, RGBColor outline);
// In pixels.
SInt16 TSDraw_GradientOutlineWidth();
void TSDraw_Set_GradientOutlineWidth(SInt16 width);
// The radial gradient's centre in percent of the fill bounds.
void TSDraw_RadialCenter(SInt16* h, SInt16* v);
void TSDraw_Set_RadialCenter(SInt16 h, SInt16 v);
Rect TSDraw_FillBounds();
void TSDraw_Set_FillBounds(const Rect& bounds);

// Returns every setting to its value at start-up.
void ResetDrawingSettings();
