/*
 * Runs a modal dialog built from a layout and adds to its base a remembered window position, a
 * chosen resource file and a help button. Construction names the window and sets up the button;
 * the caller then restores or shows the window and calls DoDialog or RunUntil. The help number
 * lives in the button's user constant, so setting, hiding and answering help all work through that
 * one pane. The pane helpers tolerate a missing window or pane.
 */
#include "GUI/Utility/SDialogHandler.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/MouseWheel/SMouseWheelScrollAttachment.h"
#include "Platform/Core/Gestalt.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Help/AppleHelp.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <string>

// -1 stands for no file: UseResFileIfAny then leaves the current resource file alone.
SInt16 SDialogHandler::sDefaultResFile = -1;

namespace {

void UseResFileIfAny(SInt16 resFile) {
    if (resFile != -1) UseResFile(resFile);
}

LWindow* NamedAfterLayout(LWindow* window, ResIDT layoutID) {
    // Runs while mWindowPosition is being initialised, so the position is handed a window that
    // already has its ID; an ID set earlier is kept.
    if (window != nullptr && window->GetPaneID() == 0) window->SetPaneID(layoutID);
    return window;
}

// Looks the anchor up in the help book; logs a failure.
void LookUpAnchor(const std::string& macRomanAnchor, int line) {
    Str255 book;
    GetIndString(book, SDialogHandler::kHelpBookStringList, 1);
    // The book name is a Pascal string: byte 0 is its length and the text starts at byte 1.
    CFStringRef bookName = CFStringCreateFromUTF8(
        MacRomanToUTF8(std::string_view(reinterpret_cast<const char*>(book + 1), book[0])));
    CFStringRef anchor = CFStringCreateFromUTF8(MacRomanToUTF8(macRomanAnchor));
    const OSStatus status = AHLookupAnchor(bookName, anchor);
    // Both strings are owned here, and CFRelease must not be given null.
    if (bookName != nullptr) CFRelease(bookName);
    if (anchor != nullptr) CFRelease(anchor);
    if (status != noErr) CReportError::ReportError(__FILE__, line, UInt32(status));
}

} // namespace

SDialogHandler::SDialogHandler(ResIDT layoutID, LCommander* super, UInt16 eventMask, SInt16 resFile)
    : StDialogHandler(layoutID, super), mEventMask(eventMask),
      mWindowPosition(NamedAfterLayout(GetDialog(), layoutID),
                      SWindowPosition::GetDefaultResFile()),
      mResFile(resFile) {
    UpdateHelpButton();
    SInt32 menuAttributes = 0;
    if (Gestalt(gestaltMenuMgrAttr, &menuAttributes) == noErr && (menuAttributes & (1 << 1)))
        SetSleepTime(1);
}

SDialogHandler::~SDialogHandler() {
    // The position saves itself as the member goes, before the base closes the window.
}

void SDialogHandler::StepWaitEnded() {
    // The current resource file is a program-wide setting that other code can change, so it is
    // chosen again here.
    UseResFileIfAny(mResFile);
}

void SDialogHandler::ListenToMessage(MessageT message, void* ioParam) {
    if (message == msg_ShowHelp)
        OnShowHelp(ioParam);
    else
        StDialogHandler::ListenToMessage(message, ioParam);
}

Boolean SDialogHandler::ExecuteAttachments(MessageT message, void* ioParam) {
    // Command status is answered at once, without running attachments or switching the resource
    // file.
    if (message == msg_CommandStatus) return true;
    UseResFileIfAny(mResFile);
    return StDialogHandler::ExecuteAttachments(message, ioParam);
}

void SDialogHandler::UpdateMenus() {
    // The dispatcher that was active before the dialog sets the menus; the base does it only when
    // there is none.
    if (LEventDispatcher* before = GetPreviousDispatcher())
        before->UpdateMenus();
    else
        StDialogHandler::UpdateMenus();
}

void SDialogHandler::EventSuspend(const EventRecord& event) {
    // The application hears of the switch; the dialog itself has nothing to do.
    if (LEventDispatcher* before = GetPreviousDispatcher()) before->DispatchEvent(event);
}

void SDialogHandler::OnShowHelp(void*) {
    if (LPane* button = FindPaneByID(kHelpButtonID)) ShowHelp(SInt16(button->GetUserCon()));
}

void SDialogHandler::UpdateHelpButton() {
    LPane* button = FindPaneByID(kHelpButtonID);
    if (button == nullptr) return;
    // A user constant of 0 means that there is no help to offer.
    if (button->GetUserCon() == 0)
        button->Hide();
    else
        button->Enable();
}

void SDialogHandler::SetHelpSequence(SInt16 helpNumber) {
    LPane* button = FindPaneByID(kHelpButtonID);
    if (button == nullptr) return;
    button->SetUserCon(helpNumber);
    UpdateHelpButton();
}

void SDialogHandler::RestorePosition(Boolean show) {
    // Restored before it is shown, so the window does not appear in one place and jump to another.
    mWindowPosition.Restore();
    if (show && GetDialog() != nullptr) GetDialog()->Show();
}

Boolean SDialogHandler::RunUntil(MessageT okMessage) {
    for (;;) {
        const MessageT message = DoDialog();
        // Tested first, so okMessage wins even if it equals msg_Cancel or cmd_Close. Other
        // messages keep the dialog running.
        if (message == okMessage) return true;
        if (message == msg_Cancel || message == cmd_Close) return false;
    }
}

void SDialogHandler::InstallMouseWheelSupport() {
    LWindow* window = GetDialog();
    if (window == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return;
    }
    // The window owns the attachment and removes its handler as it goes.
    auto* wheel = new SMouseWheelScrollAttachment(window);
    wheel->InstallEventHandler();
}

LPane* SDialogHandler::FindPaneByID(PaneIDT id) const {
    return GetDialog() != nullptr ? GetDialog()->FindPaneByID(id) : nullptr;
}

SInt32 SDialogHandler::GetPaneValueByID(PaneIDT id) const {
    LPane* pane = FindPaneByID(id);
    // 0 is also the answer for a missing pane, so a caller cannot tell the two apart.
    return pane != nullptr ? pane->GetValue() : 0;
}

void SDialogHandler::SetPaneValueByID(PaneIDT id, SInt32 value) {
    if (LPane* pane = FindPaneByID(id)) pane->SetValue(value);
}

void SDialogHandler::EnablePaneByID(PaneIDT id, Boolean enable) {
    LPane* pane = FindPaneByID(id);
    if (pane == nullptr) return;
    if (enable)
        pane->Enable();
    else
        pane->Disable();
}

void SDialogHandler::ShowPaneByID(PaneIDT id, Boolean show) {
    LPane* pane = FindPaneByID(id);
    if (pane == nullptr) return;
    if (show)
        pane->Show();
    else
        pane->Hide();
}

void SDialogHandler::ShowHelp(SInt16 helpNumber) {
    // The number in decimal is the anchor: 12 looks up "12".
    LookUpAnchor(std::to_string(helpNumber), __LINE__);
}

void SDialogHandler::ShowHelpTopic(CFStringRef anchor) {
    if (anchor == nullptr) {
        CReportError::ReportError(__FILE__, __LINE__);
        return;
    }
    // The caller keeps its anchor; LookUpAnchor makes a string of its own from this text and
    // releases that one.
    const std::string text = UTF8ToMacRoman(CFStringToUTF8(anchor));
    LookUpAnchor(text, __LINE__);
}

// ioText is both the starting text and the answer. It stays as it was on a cancel, and also when
// the layout has no LEditText of that ID, which returns false without showing the dialog.
Boolean SDialogHandler::AskForOneString(LCommander* super, ResIDT layoutID, PaneIDT editFieldID,
                                        Str255 ioText) {
    SDialogHandler dialog(layoutID, super, kAllEvents, sDefaultResFile);
    auto* field = dynamic_cast<LEditText*>(dialog.FindPaneByID(editFieldID));
    if (field == nullptr) return false;
    field->SetText(std::string(reinterpret_cast<const char*>(ioText + 1), ioText[0]));
    field->SelectAll();
    // Set before Show, so that the field takes the keyboard focus when the window becomes active.
    dialog.GetDialog()->SetLatentSub(field);
    dialog.GetDialog()->Show();
    for (;;) {
        switch (dialog.DoDialog()) {
        case msg_OK: {
            const std::string& text = field->GetText();
            // The length must fit in byte 0: of 300 characters 255 are kept, which with the length
            // byte fill the Str255's 256 bytes.
            const std::size_t length = std::min<std::size_t>(text.size(), 255);
            ioText[0] = UInt8(length);
            std::memcpy(ioText + 1, text.data(), length);
            return true;
        }
        case msg_Cancel:
        case cmd_Close:
            return false;
        default:
            break;
        }
    }
}
