#pragma once
// How an engine reports the failure that ended a sheet: as the print session's error and as
// the pane's recorded failure.

#include "GUI/Printing/PanelPrintingFlags.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"

inline void ReportSheetFailure(SPrintingPane& pane, long code) {
    if (SPrintSpec* spec = pane.GetPrintSpec()) spec->SetPrintError(code);
    pane.RecordException(code);
}
