#include "GUI/Printing/SPrintout.h"

#include "GUI/Printing/PrintAlerts.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Resources/MacResources.h"

#include <memory>

namespace {

// The current resource file put back at the end of a block.
class StCurrentResFile {
public:
    StCurrentResFile() : mSaved(CurResFile()) {}
    ~StCurrentResFile() { UseResFile(mSaved); }
    StCurrentResFile(const StCurrentResFile&) = delete;
    StCurrentResFile& operator=(const StCurrentResFile&) = delete;
    SInt16 Saved() const { return mSaved; }

private:
    SInt16 mSaved;
};

} // namespace

SPrintout::SPrintout() = default;

SPrintout::SPrintout(SPrintSpec& spec) : LPrintout(spec) {}

SPrintout::SPrintout(LStream* stream) : LPrintout(stream) {}

SPrintout::~SPrintout() = default;

SPrintout* SPrintout::CreatePrintout(SInt16 layoutID, SPrintSpec& spec) {
    // The reanimator has finished every object of the layout when it hands the top one over.
    std::unique_ptr<LPrintout> made(LPrintout::CreatePrintout(layoutID));
    auto* printout = dynamic_cast<SPrintout*>(made.get());
    if (printout == nullptr)
        LException::Throw(err_BadLayout, "the layout's printout is not the program's");
    printout->FinishCreateSelf(spec);
    made.release();
    return printout;
}

void SPrintout::FinishCreateSelf() {}

void SPrintout::FinishCreateSelf(SPrintSpec& spec) {
    SetPrintSpec(spec);
}

void SPrintout::PrintPanelRange(const PanelSpec& first, const PanelSpec& last, UInt16 copies) {
    SInt32 code = 0;
    try {
        StPrintSession inSession(GetPrintSpec());
        PrintCopiesOfPages(first, last, copies);
        if (OSStatus err = GetPrintSpec().GetError(); err != kPMNoError) LException::Throw(err);
    } catch (const LException& e) {
        code = e.GetErrorCode();
    } catch (...) {
        code = GetPrintSpec().GetError();
    }
    code = SInt16(code);
    if (code == 0) return;
    if (IsMemoryFailure(code) && SPrintRegistry::ReducedColor() == 0) LException::Throw(code);
    // The document reads whether the job printed from the printing panes' record, which a
    // failure that no pane recorded (a pane's drawing that threw, a page that could not begin)
    // would leave clear: the job would count as printed.
    if (SPrintingPane::CheckException() == 0) SPrintingPane::sExceptionCode = code;
    if (IsMemoryFailure(code))
        PrintAlerts::StopWithCode(ALRT_PrintMemory, code);
    else
        ShowPrintFailure(code);
}

void SPrintout::PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last, UInt16 copies) {
    StCurrentResFile resFile;
    StDesktopDeactivator deactivated;
    UseResFile(resFile.Saved());
    LPrintout::PrintCopiesOfPages(first, last, copies);
}

void SPrintout::ShowPrintFailure(SInt32 code) {
    PrintAlerts::StopWithCode(ALRT_PrintFailed, code);
}
