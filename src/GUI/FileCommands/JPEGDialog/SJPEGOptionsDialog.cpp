/*
 * Runs the JPEG options dialog and rebuilds its preview when a control changes. The constructor
 * loads the owner's format and quality into the panes; later changes of the quality, format and
 * preview controls arrive in ListenToMessage and lead to ResetPreview, which drops the old
 * preview. If previews are on, WritePreview has the document save itself to a temporary file
 * through an Apple Event, then shows that file and its size. The owner holds the chosen values and
 * names the preview file, while this dialog owns the preview attachment.
 */
#include "GUI/FileCommands/JPEGDialog/SJPEGOptionsDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGAttachment.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Processes/Processes.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/TextUtils.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>
#include <string>

namespace {

constexpr PaneIDT pane_Quality = FourCC("qual");
constexpr PaneIDT pane_ShowPreview = FourCC("doPr");
constexpr PaneIDT pane_Preview = FourCC("prev");
constexpr PaneIDT pane_Size = FourCC("size");
// Each format code is also the pane ID of its radio button and the message that button sends, so
// one list serves both to match messages and to find the button that is on.
constexpr PaneIDT kFormats[] = {JPEGOptionKeys::kStandard, JPEGOptionKeys::kOptimized,
                                JPEGOptionKeys::kProgressive};

constexpr SInt16 kNoPreviewCaption = 2;
constexpr SInt16 kSizeCaption = 3;
constexpr SInt16 kSizePlaceholder = 4;

constexpr AEEventClass kCoreClass = FourCC("core");
constexpr AEEventID kSaveEvent = FourCC("save");
constexpr AEKeyword keyFile = FourCC("kfil");
constexpr AEKeyword keyFileType = FourCC("fltp");
constexpr AEKeyword keyProperties = FourCC("prdt");
constexpr OSType kJPEGType = FourCC("JPEG");

void Check(OSErr err) {
    if (err != noErr) throw LException(err);
}

std::string Text(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// Sends the document's save event for the file as a JPEG with the options, handled at once.
void SendSave(LCommander* document, const FSSpec& file, const AEDesc& properties) {
    const auto* object = dynamic_cast<const LModelObject*>(document);
    if (object == nullptr) throw int(__LINE__);
    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, direct;
    Check(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    Check(AECreateAppleEvent(kCoreClass, kSaveEvent, &target.Get(), kAutoGenerateReturnID,
                             kAnyTransactionID, &event));
    object->MakeSpecifier(direct);
    Check(AEPutParamDesc(&event, keyDirectObject, &direct.Get()));
    Check(AEPutParamPtr(&event, keyFile, typeFSS, &file, sizeof file));
    Check(AEPutParamPtr(&event, keyFileType, typeType, &kJPEGType, sizeof kJPEGType));
    Check(AEPutParamDesc(&event, keyProperties, &properties));
    Check(AESend(&event.Get(), &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                 nullptr));
}

SInt32 FileLength(const FSSpec& file) {
    SInt16 refNum = 0;
    Check(FSpOpenDF(&file, fsRdPerm, &refNum));
    SInt32 length = 0;
    // The error is held until the fork is closed, so a failed GetEOF does not leave the file open.
    // Only the data fork is measured.
    const OSErr err = GetEOF(refNum, &length);
    FSClose(refNum);
    Check(err);
    return length;
}

} // namespace

SJPEGOptionsDialog::SJPEGOptionsDialog(SJPEGDialog* owner)
    : SDialogHandler(kLayoutID, owner, kAllEvents, GetDefaultResFile()), mOwner(owner) {
    if (mOwner != nullptr) {
        SetPaneValueByID(mOwner->GetFormat(), 1);
        mOwner->CleanUpFiles();
        SetPaneValueByID(pane_Quality, mOwner->GetQuality());
    }
    // With the preview box already checked this writes a file straight away; otherwise it sets the
    // no-preview caption.
    ResetPreview();
}

SJPEGOptionsDialog::~SJPEGOptionsDialog() {
    // This body runs before the base destructor, so the preview is gone before the dialog itself
    // is torn down.
    delete mPreview;
}

bool SJPEGOptionsDialog::Run() {
    RestorePosition(true);
    for (;;) {
        const MessageT message = DoDialog();
        if (message == cmd_Close || message == msg_Cancel) return false;
        if (message == msg_OK) {
            if (mOwner != nullptr) {
                // With no button on, CurrentFormat gives 0 and the owner keeps the format it had.
                if (const PaneIDT format = CurrentFormat()) mOwner->SetFormat(format);
                mOwner->SetQuality(SInt16(GetPaneValueByID(pane_Quality)));
            }
            return true;
        }
    }
}

void SJPEGOptionsDialog::ListenToMessage(MessageT message, void* ioParam) {
    if (message == pane_Quality) {
        // The owner must have the new quality before ResetPreview runs, because WritePreview takes
        // it from the owner and not from the pane.
        if (mOwner != nullptr) mOwner->SetQuality(SInt16(GetPaneValueByID(pane_Quality)));
        ResetPreview();
        return;
    }
    for (PaneIDT format : kFormats) {
        if (message == format) {
            ResetPreview();
            return;
        }
    }
    if (message == pane_ShowPreview) {
        ResetPreview();
        return;
    }
    SDialogHandler::ListenToMessage(message, ioParam);
}

void SJPEGOptionsDialog::ResetPreview() {
    delete mPreview;
    // Cleared at once so that, if no new preview is made, neither the destructor nor the next
    // reset deletes the old one again.
    mPreview = nullptr;
    if (auto* view = dynamic_cast<LView*>(FindPaneByID(pane_Preview))) {
        view->ResizeImageTo(0, 0, true);
        view->Refresh();
    }
    if (GetPaneValueByID(pane_ShowPreview) != 0) {
        WritePreview();
        return;
    }
    if (LPane* caption = FindPaneByID(pane_Size)) {
        Str255 text;
        GetIndString(text, SJPEGDialog::kStringListID, kNoPreviewCaption);
        caption->SetDescriptor(text);
    }
}

bool SJPEGOptionsDialog::WritePreview() {
    // Plain int codes and LException are both caught below and turned into a report and a false
    // result, so neither ends the dialog.
    try {
        if (mOwner == nullptr) throw int(754);
        mOwner->CleanUpFiles();
        MFileSpec file(mOwner->PreviewFile(mOwner->GetQuality()));
        if (!file.Exists()) {
            MAERecord properties(nullptr, 0);
            mOwner->LoadProperties(properties);
            SendSave(mOwner->GetDocument(), file, properties);
        }
        // SendSave throws only for errors it meets itself, so a save that quietly wrote nothing is
        // caught here.
        if (!file.Exists()) throw int(844);

        Str255 caption, placeholder, kilobytes;
        GetIndString(caption, SJPEGDialog::kStringListID, kSizeCaption);
        GetIndString(placeholder, SJPEGDialog::kStringListID, kSizePlaceholder);
        // Whole kilobytes, rounded down: 2047 bytes show as 1 and 1023 bytes as 0.
        NumToString(FileLength(file) / 1024, kilobytes);
        std::string shown = Text(caption);
        const std::string key = Text(placeholder);
        // An empty placeholder would match at position 0 and put the number in front of the
        // caption, so it counts as not found. Otherwise the first occurrence is replaced.
        if (const auto at = key.empty() ? std::string::npos : shown.find(key);
            at != std::string::npos)
            shown.replace(at, key.size(), Text(kilobytes));
        // A Pascal string keeps its length in one byte, so the text is cut to 255 bytes before
        // that byte is set.
        shown.resize(std::min<std::size_t>(shown.size(), 255));
        Str255 text;
        text[0] = UInt8(shown.size());
        std::memcpy(text + 1, shown.data(), shown.size());
        if (LPane* size = FindPaneByID(pane_Size)) size->SetDescriptor(text);

        if (auto* view = dynamic_cast<LView*>(FindPaneByID(pane_Preview))) {
            mPreview = new SJPEGAttachment(view, file);
            view->Refresh();
        }
        return true;
    } catch (int code) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(code));
    } catch (const LException& e) {
        CReportError::ReportError(__FILE__, __LINE__, UInt32(e.GetErrorCode()));
    }
    return false;
}

PaneIDT SJPEGOptionsDialog::CurrentFormat() const {
    for (PaneIDT format : kFormats)
        if (GetPaneValueByID(format) != 0) return format;
    return 0;
}
