#pragma once
// The colouring's fixed tables: the precomputed CMYK of the application's palette, the swatch
// map and colour chart of the colour dialogs, and the patterns of black-and-white drawing.

#include "Drawlib/d_coloring.h"

#include <array>

constexpr int kSwatchCount = 252;
// 11 rows of 22 indexes and two 0 bytes.
constexpr int kColorChartSize = 244;
// Monochrome colour codes 0 to 34 have a pattern each.
constexpr int kGradientPatternCount = 35;

// The CMYK lists' contents before a palette is installed.
extern const std::array<s_IntCMYK, VEX_COLOR_COUNT> kPaletteCMYK;
extern const std::array<SInt32, kSwatchCount>& theSwatchMap;
extern const std::array<UInt8, kColorChartSize>& colorChartList;

extern const Pattern gradientPatterns[kGradientPatternCount];
// For codes without a pattern of their own (256 and above).
extern const Pattern sadPat;
extern const Pattern blackPat;
extern const RGBColor blackRGBColor;
extern const RGBColor whiteRGBColor;
