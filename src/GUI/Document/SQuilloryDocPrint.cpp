// The document's print job: the printout and the project type's printing pane, one copy per
// merge record, a two-sided card side by side with the question between the sides, a retry in
// reduced colour when memory runs out, and the merge range asked before a merged job.

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"
#include "GUI/FileCommands/MailMergeSettings/SMailMergeSettings.h"
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/MNewDialog.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Printing/StPrintingState.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Toolbox/MCurResFile.h"
#include "Toolbox/MRestorePort.h"
#include "Toolbox/StReducedColor.h"
#include "Toolbox/StUseCursor.h"

#include "Platform/Controls/Controls.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/Printing/LPrintSpec.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/UReanimator.h"
#include "Platform/Printing/PMCore.h"
#include "Platform/Windows/Windows.h"

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocPrint";

// The question between the sides of a two-sided card, and the warning before a label sheet
// with several labels takes merge records.
constexpr ResIDT PPob_SecondSide = 3000;
constexpr ResIDT PPoB_MultiLabelMergeWarning = 10234;
// The reduced-colour question: try again, cancel, its text, and the box that keeps reduced
// colour on for later jobs.
constexpr SInt16 dlog_Print8BitColor = 10284;
enum : SInt16 { kTryAgainItem = 1, kCancelItem = 2, kKeepReducedItem = 4 };
// The cursor shown for a moment between the sides.
constexpr SInt16 kBetweenSidesCursor = 4;

// Runs the dialog until OK (true) or Cancel or its close box (false).
bool AskOKOrCancel(ResIDT layout, LCommander* super) {
    SDialogHandler dialog(layout, super, SDialogHandler::kAllEvents,
                          SDialogHandler::GetDefaultResFile());
    dialog.RestorePosition(true);
    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message == msg_OK) return true;
        if (message == msg_Cancel || message == cmd_Close) return false;
    }
}

// An earlier job's failure stays the print session's error, which would end the next job at
// once: each job starts afresh. The user's cancel stays, so that it ends the whole print job.
void ClearSessionFailure(LPrintout& printout) {
    const LPrintSpec& spec = printout.GetPrintSpec();
    const OSStatus error = spec.GetError();
    if (error != noErr && error != kPMCancel) PMSessionSetError(spec.GetPrintSession(), noErr);
}

// A two-sided card's pages are its sides: printing from page 2 prints the second side, whose
// pane has one sheet, so that job's range starts at that sheet; the user's range comes back
// after it.
class StSecondSideRange {
public:
    StSecondSideRange(SPrintSpec& spec, bool secondSideOnly)
        : mSpec(spec), mActive(secondSideOnly), mFirst(secondSideOnly ? spec.FirstPage() : 1) {
        if (mActive) mSpec.SetFirstPage(1);
    }
    ~StSecondSideRange() {
        if (mActive) mSpec.SetFirstPage(mFirst);
    }
    StSecondSideRange(const StSecondSideRange&) = delete;
    StSecondSideRange& operator=(const StSecondSideRange&) = delete;

private:
    SPrintSpec& mSpec;
    bool mActive;
    SInt16 mFirst;
};

} // namespace

SPrintingPane* SQuilloryDoc::MakePrintingPane(const SModelType* type, LPrintout* printout,
                                              bool printing, unsigned face) {
    if (type == nullptr) return nullptr;
    return type->MakePrintingPane(this, mPane, PrintRec(), printout->GetMacPort(), printing,
                                  mPane->Model()->GetCardType(), face);
}

bool SQuilloryDoc::DuplexCard() {
    try {
        const SQuilloryModel& model = *mPane->Model();
        const SQuilloryModel::CardType card = model.GetCardType();
        return model.GetDocType()->GetFaceCount() > 1 && (card == 4 || card == 5);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
}

void SQuilloryDoc::DoPrint() {
    StUnitsRegistry units(0);
    StPrintingState printing;
    MCurResFile resFile;
    MRestorePort port;
    HORef<SPrintSpec> record = PrintRec();
    StPrintSession session(*record);
    StDesktopDeactivator deactivated;
    Str255 title;
    GetDescriptor(title);
    record->SetJobName(title);

    HORef<SPrintout> printout = SPrintout::CreatePrintout(SPrintout::PPob_Printout, *record);
    auto* holder = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
    if (holder == nullptr) LException::Throw(err_BadLayout);
    HORef<SPrintingPane> pane = MakePrintingPane(mPane->Model()->GetDocType(), printout, true, 0);
    if (pane == nullptr) {
        CReportError::ReportError("no printing pane", kLogSource, __LINE__);
        return;
    }
    if (!SCustomPrintDialog::HappyAboutMultiplePages(this, pane)) return;
    // A label sheet fills its labels from the merge records itself.
    if (dynamic_cast<SLabelPrinter*>(static_cast<SPrintingPane*>(pane)) != nullptr)
        PrintNoMergeLoop(holder, pane, printout);
    else
        PrintMergeLoop(holder, pane, printout);
}

void SQuilloryDoc::PrintMergeLoop(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                  HORef<SPrintout> printout) {
    SInt32 first = GetFirstMergeRecord();
    SInt32 last = GetLastMergeRecord();
    // All records chosen: the whole file, whatever range the fields held.
    if (HasMergeData() && GetMergeAll()) {
        first = 1;
        last = CountRecords();
    }
    SInt32 record = first;
    do {
        SetCurrentRecord(record);
        // Each record starts at the first side: the second side's pane is the record's own.
        HORef<SPrintingPane> sides = pane;
        const bool secondSideOnly = DuplexCard() && PrintRec()->FirstPage() == 2;
        if (DuplexCard()) {
            if (!PrintFirstSideAndAskAboutSecond(holder, sides, printout)) return;
            VoodooPrintCleanup();
        }
        StSecondSideRange range(*PrintRec(), secondSideOnly);
        TryPrintResolutions(holder, sides, printout);
        ++record;
    } while (record <= last);
}

void SQuilloryDoc::PrintNoMergeLoop(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                    HORef<SPrintout> printout) {
    SetCurrentRecord(GetFirstMergeRecord());
    const bool secondSideOnly = DuplexCard() && PrintRec()->FirstPage() == 2;
    if (DuplexCard()) {
        if (!PrintFirstSideAndAskAboutSecond(holder, pane, printout)) return;
        VoodooPrintCleanup();
    }
    StSecondSideRange range(*PrintRec(), secondSideOnly);
    TryPrintResolutions(holder, pane, printout);
}

bool SQuilloryDoc::PrintFirstSideAndAskAboutSecond(LPlaceHolder* holder, HORef<SPrintingPane>& pane,
                                                   HORef<SPrintout> printout) {
    const SModelType* type = mPane->Model()->GetDocType();
    // The user asked for the second page only.
    if (PrintRec()->FirstPage() == 2) {
        pane = MakePrintingPane(type, printout, true, 2);
        return pane != nullptr;
    }
    if (TryPrintResolutions(holder, pane, printout)) {
        try {
            if (AskOKOrCancel(PPob_SecondSide, mPane))
                pane = MakePrintingPane(type, printout, true, 2);
            else
                pane = nullptr;
        } catch (...) {
            // The first pane stays in place.
            CReportError::ReportError(kLogSource, __LINE__);
        }
    }
    return pane != nullptr;
}

bool SQuilloryDoc::TryPrintResolutions(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                                       HORef<SPrintout> printout) {
    holder->InstallOccupant(pane, 0);
    ClearSessionFailure(*printout);
    // The printout shows the failures of its pages; beginning or finishing the job fails
    // outside them, and such a failure is shown here: the job did not print.
    bool failed = false;
    const auto showFailure = [&failed](const LException& failure) {
        SPrintout::ShowPrintFailure(failure.GetErrorCode());
        failed = true;
    };
    bool retry = false;
    try {
        printout->DoPrintJob();
    } catch (const LException& failure) {
        if (SPrintout::IsMemoryFailure(failure.GetErrorCode()))
            retry = true;
        else
            showFailure(failure);
    } catch (...) {
    }
    if (retry) {
        if (AskTry8BitColor()) {
            // The memory failure recorded by the first run is not the retry's.
            pane->RecordException(0);
            ClearSessionFailure(*printout);
            StReducedColor reduced(true);
            try {
                printout->DoPrintJob();
            } catch (const LException& failure) {
                showFailure(failure);
            } catch (...) {
            }
        } else {
            failed = true;
        }
    }
    holder->RemoveOccupant();
    return !failed && SPrintingPane::CheckException() == 0;
}

bool SQuilloryDoc::AskTry8BitColor() {
    StDesktopDeactivator deactivated;
    MNewDialog dialog(dlog_Print8BitColor, kWindowInFront);
    dialog.SetDefaultItem(kTryAgainItem);
    dialog.SetCancelItem(kCancelItem);
    ShowWindow(dialog.GetWindowRef());
    bool answer = false;
    for (;;) {
        SInt16 item = 0;
        dialog.DoModal(item);
        if (item == kTryAgainItem || item == kCancelItem) {
            answer = item == kTryAgainItem;
            break;
        }
        if (item == kKeepReducedItem) {
            SInt16 type = 0;
            Handle control = nullptr;
            Rect box{};
            dialog.GetItemData(item, type, control, box);
            const SInt16 value = GetControlValue(ControlRef(control)) != 0 ? 0 : 1;
            SetControlValue(ControlRef(control), value);
            SPrintRegistry::SetReducedColor(UInt8(value));
        }
    }
    HideWindow(dialog.GetWindowRef());
    return answer;
}

void SQuilloryDoc::VoodooPrintCleanup() {
    LView::OutOfFocus(nullptr);
    try {
        StUseCursor cursor(kBetweenSidesCursor);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}

bool SQuilloryDoc::CheckMergeRange() {
    if (!HasMergeData()) return true;
    CalculateRecords();
    if (mPane->Model()->GetLabelCount() > 1 && !AskOKOrCancel(PPoB_MultiLabelMergeWarning, mPane))
        return false;
    SMailMergeSettings settings(SMailMergeSettings::PPob_MailMergeSettings, mPane, GetMergeAll(),
                                CountRecords(), GetFirstMergeRecord(), GetLastMergeRecord());
    const bool ok = settings.Run();
    if (ok) {
        SetMergeAll(settings.GetAll());
        SetMergeRange(settings.GetStart(), settings.GetEnd());
    }
    return ok;
}
