/*
 * Holds shared steps for print commands: a replaceable printer test, validation of a print record
 * and the choice of its resolution.
 */
#include "GUI/FileCommands/PrintCommands/PrintCommandSteps.h"

#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"

#include "Platform/Framework/Printing/StPrintSession.h"

#include "Platform/Dialogs/Dialogs.h"

namespace PrintCommandSteps {

namespace {
PrinterCheck sPrinterCheck = nullptr;
constexpr short kScreenResolution = 72;
} // namespace

void InstallPrinterCheck(PrinterCheck check) {
    sPrinterCheck = check;
}

bool PrinterUsable() {
    // Without an installed check the printer counts as usable; the alert appears only when a check
    // says no.
    if (sPrinterCheck == nullptr || sPrinterCheck()) return true;
    CautionAlert(ALRT_NoPrinter, nullptr);
    return false;
}

short ValidateInSession(SPrintSpec& record) {
    // The session must be open during Validate and closes when the method returns.
    StPrintSession session(record);
    unsigned char changed = 0;
    return record.Validate(changed);
}

void SetQualityResolution(SPrintSpec* spec, bool draft) {
    if (!SPrintRegistry::HasVariableResolution(spec)) return;
    // Both pairs start at 72 dpi, the values WalkResolutions is handed to work from.
    short draftH = kScreenResolution, draftV = kScreenResolution;
    short bestH = kScreenResolution, bestV = kScreenResolution;
    SPrintRegistry::WalkResolutions(spec, draftH, draftV, bestH, bestV);
    if (draft)
        SPrintRegistry::SetResolution(spec, draftH, draftV);
    else
        SPrintRegistry::SetResolution(spec, bestH, bestV);
}

} // namespace PrintCommandSteps
