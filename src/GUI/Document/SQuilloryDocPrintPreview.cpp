// The document's print preview: the print settings guarded for its length (draft mode at 72 dots
// per inch, no reverse printing), the merge range checked, and the Print command sent when the
// user asks to print from the preview, so that printing does not ask for the range again.
// The preview dialog is the one installed (InstallPreviewDialog); without one, a preview ends as
// one the user closed, restoring everything and printing nothing.

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Document/StPrintSettings.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"
#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/StPrintingState.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MRestorePort.h"

#include "Platform/Core/LException.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Resources/MacResources.h"

#include <string>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocPrintPreview";

// A failure while the preview is shown: running out of memory, anything else.
constexpr SInt16 ALRT_PrintPreview = 10278;
constexpr SInt16 ALRT_Unexpected = 10279;
// The preview dialog on paper taller than wide, and on other paper.
constexpr ResIDT PPob_PortraitPreviewDialog = 10275;
constexpr ResIDT PPob_LandscapePreviewDialog = 10277;

void ShowPreviewFailure(ExceptionCode code) {
    const std::string number = std::to_string(SInt32(code));
    Str255 text;
    text[0] = UInt8(number.size());
    std::copy(number.begin(), number.end(), text + 1);
    ParamText(text, nullptr, nullptr, nullptr);
    StDesktopDeactivator deactivated;
    StopAlert(code == -108 || code == -151 ? ALRT_PrintPreview : ALRT_Unexpected, nullptr);
}

// Clears the flag however the preview ends.
class StMergeRangeChecked {
public:
    explicit StMergeRangeChecked(bool& flag) : mFlag(flag) { mFlag = false; }
    ~StMergeRangeChecked() { mFlag = false; }
    StMergeRangeChecked(const StMergeRangeChecked&) = delete;
    StMergeRangeChecked& operator=(const StMergeRangeChecked&) = delete;

private:
    bool& mFlag;
};

} // namespace

SQuilloryDoc::PreviewDialog SQuilloryDoc::sPreviewDialog = nullptr;

void SQuilloryDoc::DoPrintPreview() {
    TRegistrar<LGrafPortView>::Register();
    TRegistrar<SPreviewPrintout>::Register();
    TRegistrar<SOffscreenPane>::Register();
    StPrintingState printing;
    StUnitsRegistry units(0);
    MCurResFile resFile;
    MRestorePort port;
    StMergeRangeChecked checked(mMergeRangeChecked);
    HORef<SPrintSpec> record = PrintRec();
    bool ok = false;
    {
        StPrintSession session(*record);
        StPrintSettings settings(*this);
        UseResFile(resFile);
        if (gForceDraftMode) {
            settings.ForceDraftMode();
            SPrintRegistry::SetResolution(record, 72, 72);
        }
        settings.TurnOffReverse();

        HORef<SPrintout> made = SPrintout::CreatePrintout(SPrintout::PPob_PreviewPrintout, *record);
        auto* printout = dynamic_cast<SPreviewPrintout*>(static_cast<SPrintout*>(made));
        if (printout == nullptr) LException::Throw(err_BadLayout);
        auto* holder =
            dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
        if (holder == nullptr) LException::Throw(err_BadLayout);
        HORef<SPrintingPane> pane =
            MakePrintingPane(mPane->Model()->GetDocType(), printout, false, 0);

        ok = CheckMergeRange();
        mMergeRangeChecked = HasMergeData();
        if (pane == nullptr) {
            CReportError::ReportError("no printing pane", kLogSource, __LINE__);
            ok = false;
        }
        if (ok) {
            const SInt32 current = CurrentRecord();
            holder->InstallOccupant(pane, 0);
            try {
                const ResIDT layout = pane->RawPortraitPage() ? PPob_PortraitPreviewDialog
                                                              : PPob_LandscapePreviewDialog;
                ok = sPreviewDialog != nullptr &&
                     sPreviewDialog(*this, layout, *pane, *printout, DuplexCard());
            } catch (const LException& failure) {
                ok = false;
                ShowPreviewFailure(failure.GetErrorCode());
            }
            holder->RemoveOccupant();
            SetCurrentRecord(current);
        }
    }
    if (ok) {
        // Printing starts with the range the preview has checked.
        LCommander::SetUpdateCommandStatus(true);
        mPane->ProcessCommand(cmd_Print, nullptr);
    }
}
