#pragma once
// The bits of a panel's printing flags that the printing panes, the layout engines and the
// project types test.

#include "Platform/Core/MacTypes.h"

namespace PrintingFlags {
constexpr UInt16 kFitToPage = 0x0004;
constexpr UInt16 kNeverRotate = 0x0010;
constexpr UInt16 kAlwaysRotate = 0x0020;
constexpr UInt16 kRotationBits = kNeverRotate | kAlwaysRotate;
constexpr UInt16 kHashMarks = 0x0040;
constexpr UInt16 kCustomMargins = 0x0080;
constexpr UInt16 kMarginBits = 0x0300;
constexpr UInt16 kMinimalMargins = 0x0100;
constexpr UInt16 kEqualMargins = 0x0200;
constexpr UInt16 kNoMargins = 0x0300;
constexpr UInt16 kAllTiles = 0x0400;
constexpr UInt16 kMirror = 0x1000;
} // namespace PrintingFlags
