#pragma once
// The pin printer's colour tables: the eight QuickDraw colours it prints with, the four quarter
// patterns of its four-pass colours, its dither patterns, and the code of each palette index.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <array>

constexpr int kPinColorCount = 8;
constexpr int kQuadPassCount = 4;
constexpr int kColernPatternCount = 50;
constexpr int kPrinterColernCount = 256;
// Palette indexes from here on are matched through monoMatch in monochrome.
constexpr UInt16 kFirstMonoMatched = 35;
constexpr int kMonoMatchCount = 222;

// A printer code with this bit prints in four passes: bits 12-14, 8-11, 4-7 and 0-3 are the
// colorTable indexes of passes 1 to 4. Without it, bits 8-15 are the colernPatterns index,
// bits 4-7 the background and bits 0-3 the foreground colorTable index.
constexpr UInt16 kQuadCodeBit = 0x8000;

// White, yellow, magenta, red, cyan, green, blue, black.
extern const std::array<SInt32, kPinColorCount> colorTable;
// Four patterns that together cover every pixel once.
extern const std::array<Pattern, kQuadPassCount> quadPatterns;
// 0 solid, 16 empty; 1-15, 17-32 and 33-49 three ramps of dither patterns from dense to sparse.
extern const std::array<Pattern, kColernPatternCount> colernPatterns;
// The printer code of each palette index.
extern const std::array<UInt16, kPrinterColernCount> printerColerns;
// In monochrome, index i (35 and up) prints as index monoMatch[i - 35]: its grey, or none.
extern const std::array<UInt8, kMonoMatchCount> monoMatch;
