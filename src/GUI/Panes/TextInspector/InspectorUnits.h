#pragma once
// The units of the text inspector's fields and the keys its fields take. A site keeps its point
// size in twentieths of a point (16 bits, 0 the automatic size) and its character width in
// 1/1024ths of the normal width; the fields show whole points and percent.

#include "Platform/Core/MacTypes.h"

// Points to the site's twentieths, kept in 16 bits as the site keeps them.
UInt16 ConvertGetFontSize(UInt16 points);
// Twentieths to whole points, truncated.
UInt16 ConvertSetFontSize(UInt16 twentieths);
// The site's width to percent, rounded to the nearest; exactly half goes down.
UInt16 FontWidthToPercent(UInt16 width);
// Percent to the site's width, rounded to the nearest; exactly half goes down.
UInt16 FontPercentToWidth(UInt16 percent);

// The largest size the point-size arrows go up to: the largest whose twentieths fit in 16 bits.
inline constexpr UInt16 kLargestArrowPointSize = 3276;

// A key the number fields take: a digit (of the code's low byte), backspace, forward delete
// or an arrow key.
bool InputCharValid(const UInt16* code);
