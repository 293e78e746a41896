#include "GUI/Printing/SPrintingPane.h"

#include "GUI/Printing/SPrintSpec.h"

#include "GUI/Printing/PrintAlerts.h"

namespace {

constexpr SInt16 ALRT_PrintMemory = 10278;
constexpr SInt16 ALRT_PrintFailed = 10279;

} // namespace

long SPrintingPane::sExceptionCode = 0;

double SPrintingPane::LayoutToPixels(UInt16 value, UInt16 units, UInt16 resolution) {
    return double(value) * double(resolution) / (double(units) * 256.0);
}

void SPrintingPane::CalcMaxRect(SInt32& width, SInt32& height, const STypeRect& bounds,
                                const STypeRect& shape) {
    const SInt64 shapeWidth = shape.Width();
    const SInt64 shapeHeight = shape.Height();
    if (shapeWidth != 0) {
        width = bounds.Width();
        height = SInt32(shapeHeight * width / shapeWidth);
        if (bounds.Height() >= height) return;
    }
    if (shapeHeight != 0) {
        height = bounds.Height();
        width = SInt32(shapeWidth * height / shapeHeight);
    } else {
        width = 0;
        height = 0;
    }
}

void SPrintingPane::RecordException(long code) {
    sExceptionCode = code;
    if (code == 0 || !mReportIntoSession || mPrintSpec == nullptr) return;
    PMPrintSession session = mPrintSpec->GetPrintSession();
    if (session != nullptr && PMSessionError(session) == kPMNoError)
        PMSessionSetError(session, OSStatus(code));
}

long SPrintingPane::CheckException() {
    return sExceptionCode;
}

void SPrintingPane::ReportException() {
    const long code = sExceptionCode;
    if (code == -108 || code == -151)
        PrintAlerts::Stop(ALRT_PrintMemory);
    else
        PrintAlerts::StopWithCode(ALRT_PrintFailed, SInt32(code));
}
