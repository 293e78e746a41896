/*
 * Shows the print preview as a modal dialog and answers whether the user chose to print. The
 * constructor connects the sheet pane to the printing pane and the printout, sets up the page and
 * merge controls and reads the background picture's placement. Run then loops on DoDialog, and
 * each scroll message changes the page or the document's current record and refreshes the sheet.
 * Failures during drawing are picked up afterwards: StartIdling arms SpendTime, which checks the
 * printing pane's recorded exception once and closes the preview if there is one.
 */
#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/SwatchPictureKeys/SPicture.h"
#include "GUI/Printing/PreviewPanes/SOffscreenPane.h"
#include "GUI/Printing/SPreviewPrintout.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Toolbox/StPrintPreviewState.h"

#include "Platform/Core/LException.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Framework/Controls/ControlMessages.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LScrollBar.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLogSource = "GUI/Printing/PreviewDialog/SPrintPreviewDialog";

// The file types whose projects can step through mail-merge records.
constexpr OSType kMergeFileTypes[] = {FourCC("BMIN"), FourCC("BMCT"), FourCC("BMBC"),
                                      FourCC("BMEN"), FourCC("BMLH"), FourCC("BMLB"),
                                      FourCC("BMPC")};

// The page and merge controls are the framework's scroll bars or other controls.
void SetControlMax(LPane* control, SInt32 value) {
    // A cast of a null pointer gives null, so a layout without the control is simply ignored here
    // and in the two functions below.
    if (auto* bar = dynamic_cast<LScrollBar*>(control)) bar->SetMaxValue(value);
    if (auto* other = dynamic_cast<LControl*>(control)) other->SetMaxValue(value);
}

void SetControlMin(LPane* control, SInt32 value) {
    if (auto* bar = dynamic_cast<LScrollBar*>(control)) bar->SetMinValue(value);
    if (auto* other = dynamic_cast<LControl*>(control)) other->SetMinValue(value);
}

SInt32 ControlMax(const LPane* control) {
    if (auto* bar = dynamic_cast<const LScrollBar*>(control)) return bar->GetMaxValue();
    if (auto* other = dynamic_cast<const LControl*>(control)) return other->GetMaxValue();
    return 0;
}

void ShowPane(LPane* pane, bool show) {
    if (pane == nullptr) return;
    if (show)
        pane->Show();
    else
        pane->Hide();
}

// The marker must be two characters long, as that is the length cut out. Only its first occurrence
// is replaced, and a text without it stays as it is.
void ReplaceFirst(std::string& text, const char* marker, SInt32 value) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
}

} // namespace

SPrintPreviewDialog::SPrintPreviewDialog(ResIDT layoutID, LCommander* super,
                                         SPrintingPane& printingPane, SQuilloryDoc& document,
                                         SPreviewPrintout& printout, unsigned char twoSided,
                                         const SModelType* projectType)
    : SDialogHandler(layoutID, super, kAllEvents, GetDefaultResFile()),
      mPrintingPane(&printingPane), mDocument(&document), mPreviewPrintout(&printout),
      mTwoSided(twoSided != 0), mProjectType(projectType),
      mBackgroundID(document.GetPane()->Model()->GetPPRID()) {
    // The layout's link list has made the dialog the listener of its controls.
    const OSType fileType = document.GetFileType();
    // This decision stands for multi-page projects; the others set the control's visibility again
    // below from the document's merge data.
    if (std::find(std::begin(kMergeFileTypes), std::end(kMergeFileTypes), fileType) ==
        std::end(kMergeFileTypes))
        ShowPane(FindPaneByID(kMergeControlID), false);

    mOffscreenPane = dynamic_cast<SOffscreenPane*>(FindPaneByID(kSheetID));
    auto* aspect = dynamic_cast<LView*>(FindPaneByID(kAspectID));
    if (mOffscreenPane == nullptr || aspect == nullptr) LException::Throw(err_NilPointer);

    // Done before the background is set up, which is handed the same view.
    MatchAspectRatioToOrientation(printingPane.GetPrintSpec(), aspect);

    mOffscreenPane->SetPrintingPane(&printingPane);
    mOffscreenPane->SetPreviewPrintout(&printout);
    mOffscreenPane->SetWaitPane(FindPaneByID(kWaitID));
    mOffscreenPane->SetPage(1);

    // The framework's scroll bar shows a fixed thumb: one page of the range at a time.
    mPageControl = FindPaneByID(kPageControlID);
    mPageCaption = FindPaneByID(kPageCaptionID);

    HORef<SQuilloryModel> model = document.GetPane()->Model();
    if (projectType != nullptr && projectType->IsMultiPage()) {
        // A multi-page project steps through the model's faces, whereas the other branch steps
        // through the panels the printout is split into.
        mPageCount = model->FaceCount();
        SetControlMax(mPageControl, mPageCount);
        if (mPageControl != nullptr) mPageControl->SetValue(1);
        // Hidden before OnChangePage, which leaves the caption alone when the control is not
        // visible.
        if (mPageCount <= 1) ShowPane(mPageControl, false);
        mCurrentPage = 1;
        OnChangePage();
    } else {
        UInt32 across = 0, down = 0;
        printout.CountPanels(across, down);
        if (across * down == 1) ShowPane(mPageControl, false);
        // Projects that use label info get no record stepping here, even with merge data.
        const bool merges =
            document.HasMergeData() && !(projectType != nullptr && projectType->UsesLabelInfo());
        ShowPane(FindPaneByID(kMergeControlID), merges);
        ShowPane(FindPaneByID(kMergeCaptionID), merges);
        RecalcNumPages();
        RecalcMergeRange();
        if (mTwoSided) ShowPane(FindPaneByID(kSidesID), true);
    }

    mBackgroundPane = dynamic_cast<SPicture*>(FindPaneByID(kBackgroundID));
    const SInt16 pictureID = GetPreviewPictFromPpbg(mBackgroundID);
    // Cleared first, so that a description that cannot be read leaves zeros. The failure is only
    // logged and the dialog still opens.
    mPlacement.Clear();
    if (!ParseXML()) CReportError::ReportError("the preview's description", kLogSource, __LINE__);
    if (pictureID != 0) SetupBackgroundPicture(pictureID, printingPane.GetPrinterHRes(), aspect);
    // Arms the check in SpendTime for the first drawing of the sheet.
    StartIdling();
}

SPrintPreviewDialog::~SPrintPreviewDialog() = default;

bool SPrintPreviewDialog::Preview(SQuilloryDoc& document, ResIDT layoutID, SPrintingPane& pane,
                                  SPreviewPrintout& printout, bool twoSided) {
    // The layouts' classes that no other window of the program uses.
    TRegistrar<LScrollBar>::Register();
    TRegistrar<LRadioGroupView>::Register();
    TRegistrar<SPicture>::Register();
    // The classes must be registered by now, because the constructor builds the panes from the
    // layout. The document becomes the dialog's super commander.
    SPrintPreviewDialog dialog(layoutID, &document, pane, document, printout, twoSided,
                               document.GetPane()->Model()->GetDocType());
    return dialog.Run();
}

// Leaves the loop only for print (true) or for close and cancel (false); any other message goes
// round again.
bool SPrintPreviewDialog::Run() {
    const StPrintPreviewState preview(true);
    RestorePosition(true);
    for (;;) {
        switch (DoDialog()) {
        case msg_pageScrolled:
            OnPageScrolled();
            break;
        case msg_mergeScrolled:
            OnMergeScrolled();
            break;
        case msg_PrintIt:
            return true;
        case cmd_Close:
        case msg_Cancel:
            return false;
        default:
            break;
        }
    }
}

void SPrintPreviewDialog::ListenToMessage(MessageT message, void* ioParam) {
    // Tested first, since the next branch takes every thumb drag and returns. The check for a null
    // control keeps a null sender from matching a missing one.
    if (message == msg_ThumbDragged && ioParam == mPageControl && mPageControl != nullptr) {
        OnPageScrolled();
        return;
    }
    if (message == msg_ControlClicked || message == msg_ThumbDragged) {
        auto* pane = static_cast<LPane*>(ioParam);
        const PaneIDT id = pane != nullptr ? pane->GetPaneID() : 0;
        if (id == kFrontID || id == kBackID) {
            // The front starts at face 0 and the back at face 2; the refresh then redraws the
            // sheet from the new face.
            mPrintingPane->SetStartFace(id == kFrontID ? 0 : 2);
            mOffscreenPane->Refresh();
        }
        // Clicks and drags from other panes end here too and do not reach the base class.
        return;
    }
    SDialogHandler::ListenToMessage(message, ioParam);
}

// Runs once for each StartIdling, as it stops the idling before anything else.
void SPrintPreviewDialog::SpendTime(const EventRecord&) {
    StopIdling();
    if (SPrintingPane::CheckException() == 0) return;
    // The sheet is hidden before the report, so that it is not drawn again while the failure is
    // being shown.
    mOffscreenPane->Hide();
    mPrintingPane->ReportException();
    LCommander::SetUpdateCommandStatus(true);
    // Closing goes through the current target as a command, so the preview ends by the same route
    // as a user's close.
    if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(cmd_Close, nullptr);
}

void SPrintPreviewDialog::RecalcNumPages() {
    UInt32 across = 0, down = 0;
    mPrintingPane->CountPanels(across, down);
    // Two panels across and three down make six pages.
    mPageCount = SInt16(across * down);
    // The maximum is set before the value, and the caption comes last because it reads the
    // control's value.
    SetControlMax(mPageControl, mPageCount);
    if (mPageControl != nullptr) mPageControl->SetValue(1);
    mCurrentPage = 1;
    OnChangePage();
}

void SPrintPreviewDialog::RecalcMergeRange() {
    LPane* control = FindPaneByID(kMergeControlID);
    SetControlMax(control, mDocument->GetLastMergeRecord());
    SetControlMin(control, mDocument->GetFirstMergeRecord());
    // Moves the document's own current record, so the sheet starts with the first record of the
    // range.
    mDocument->SetCurrentRecord(mDocument->GetFirstMergeRecord());
    OnChangeMerge();
}

// Keeps the longer side of the frame and derives the other from the paper; a square frame keeps
// its height. Paper of 612 by 792 has a ratio of about 1.294, so a frame 400 high becomes 309
// wide.
void SPrintPreviewDialog::MatchAspectRatioToOrientation(SPrintSpec* spec, LView* view) {
    if (spec == nullptr || view == nullptr) return;
    SDimension16 frame{};
    view->GetFrameSize(frame);
    const STypeRect paper = spec->PaperRect();
    // An empty paper rectangle would make the ratio zero or a division by zero.
    if (paper.Width() <= 0 || paper.Height() <= 0) return;
    const float ratio = float(paper.Height()) / float(paper.Width());
    if (frame.width > frame.height)
        view->ResizeFrameTo(frame.width, SInt16(float(frame.width) * ratio), true);
    else
        view->ResizeFrameTo(SInt16(float(frame.height) / ratio), frame.height, true);
}

// On success the caller owns the URL and must release it, as ParseXML does.
bool SPrintPreviewDialog::GetXMLURL(CFURLRef& outURL) {
    outURL = CFBundleCopyResourceURL(CFBundleGetMainBundle(), CFSTR("PrintPreviewDialog"),
                                     CFSTR("xml"), CFSTR("XML"));
    return outURL != nullptr;
}

bool SPrintPreviewDialog::ParseXML() {
    CFURLRef url = nullptr;
    if (!GetXMLURL(url)) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    const bool read = mPlacement.ParseXML(url);
    CFRelease(url);
    return read;
}

void SPrintPreviewDialog::OnPageScrolled() {
    // Each new page is a new drawing that can fail, so the check is armed again.
    StartIdling();
    mCurrentPage = mPageControl != nullptr ? mPageControl->GetValue() : 1;
    mOffscreenPane->SetPage(SInt16(mCurrentPage));
    OnChangePage();
    mOffscreenPane->SetWaitPane(FindPaneByID(kWaitID));
    mOffscreenPane->Refresh();
}

void SPrintPreviewDialog::OnChangePage() {
    if (mPageControl == nullptr || mPageControl->GetVisibleState() == triState_Off) return;
    SetCaption(mPageCaption, TEXT_PageCaption, mPageControl->GetValue(), mPageCount);
}

void SPrintPreviewDialog::OnMergeScrolled() {
    StartIdling();
    // Set before the refresh, so that the sheet is drawn with the new record's data.
    mDocument->SetCurrentRecord(GetPaneValueByID(kMergeControlID));
    mOffscreenPane->Refresh();
    OnChangeMerge();
}

void SPrintPreviewDialog::OnChangeMerge() {
    LPane* control = FindPaneByID(kMergeControlID);
    if (control == nullptr) return;
    // The second number is the control's maximum, the last record of the range and not a count: on
    // record 7 of the range 5 to 9 the caption gets 7 and 9.
    SetCaption(FindPaneByID(kMergeCaptionID), TEXT_MergeCaption, control->GetValue(),
               ControlMax(control));
}

// Fills a caption from a TEXT resource in which ^0 and ^1 stand for the two numbers. A missing
// resource is logged and the old caption stays.
void SPrintPreviewDialog::SetCaption(LPane* caption, ResIDT textID, SInt32 first, SInt32 second) {
    Handle text = GetResource(FourCC("TEXT"), textID);
    if (text == nullptr || *text == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(textID));
        return;
    }
    // A TEXT resource has neither length byte nor terminator, so the handle's size gives the
    // length. Working on a copy leaves the loaded resource unchanged for the next caption.
    std::string shown(*text, std::size_t(GetHandleSize(text)));
    ReplaceFirst(shown, "^0", first);
    ReplaceFirst(shown, "^1", second);
    if (caption == nullptr) return;
    // A Str255 keeps its length in one byte, so longer text is cut to 255 characters.
    shown.resize(std::min<std::size_t>(shown.size(), 255));
    Str255 descriptor;
    descriptor[0] = UInt8(shown.size());
    std::memcpy(descriptor + 1, shown.data(), shown.size());
    caption->SetDescriptor(descriptor);
}
