/*
 * Both constructors read the current rotation before anything changes it, and the destructor
 * writes it back, so nested guards unwind correctly.
 */
#include "GUI/Printing/PrintingPane/StDrawLibPrinterRotation.h"

#include "Drawlib/d_settings.h"

StDrawLibPrinterRotation::StDrawLibPrinterRotation() : mSaved(TSDraw_PrintingRotation()) {}

StDrawLibPrinterRotation::StDrawLibPrinterRotation(SInt16 degrees)
    : mSaved(TSDraw_PrintingRotation()) {
    TSDraw_SetPrintingRotation(degrees);
}

StDrawLibPrinterRotation::~StDrawLibPrinterRotation() {
    TSDraw_SetPrintingRotation(mSaved);
}
