#pragma once
// How an engine reports the failure that ended a sheet: as the print session's error and as
// the pane's recorded failure.

#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"

inline void ReportSheetFailure(SPrintingPane& pane, long code) {
    if (SPrintSpec* spec = pane.GetPrintSpec()) spec->SetPrintError(code);
    pane.RecordException(code);
}

// The printing flags the engines test.
namespace EngineFlags {
constexpr UInt16 kFitToPage = 0x0004;
constexpr UInt16 kNeverRotate = 0x0010;
constexpr UInt16 kAlwaysRotate = 0x0020;
constexpr UInt16 kRotationBits = 0x0030;
constexpr UInt16 kCustomMargins = 0x0080;
constexpr UInt16 kMarginBits = 0x0300;
constexpr UInt16 kMinimalMargins = 0x0100;
constexpr UInt16 kEqualMargins = 0x0200;
constexpr UInt16 kNoMargins = 0x0300;
constexpr UInt16 kAllTiles = 0x0400;
} // namespace EngineFlags
