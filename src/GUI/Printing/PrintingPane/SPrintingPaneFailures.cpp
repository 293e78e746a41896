// The printing pane's recorded failures: the code a job failed with, kept for the document, made
// the print session's error when the pane reports into it, and shown in the printing alerts.
// These members use the pane's vtable, so they live with it, above the static conversions that
// the exporters link without the pane.

#include "GUI/Printing/SPrintingPane.h"

#include "GUI/Printing/PrintAlerts.h"
#include "GUI/Printing/SPrintSpec.h"

namespace {

constexpr SInt16 ALRT_PrintMemory = 10278;
constexpr SInt16 ALRT_PrintFailed = 10279;

} // namespace

void SPrintingPane::RecordException(long code) {
    sExceptionCode = code;
    if (code == 0 || !mReportIntoSession || mPrintSpec == nullptr) return;
    PMPrintSession session = mPrintSpec->GetPrintSession();
    if (session != nullptr && PMSessionError(session) == kPMNoError)
        PMSessionSetError(session, OSStatus(code));
}

void SPrintingPane::ReportException() {
    const long code = sExceptionCode;
    if (code == -108 || code == -151)
        PrintAlerts::Stop(ALRT_PrintMemory);
    else
        PrintAlerts::StopWithCode(ALRT_PrintFailed, SInt32(code));
}
