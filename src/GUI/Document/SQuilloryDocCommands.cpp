// The document's commands, the window controls that issue menu-bar commands, and its Apple
// events.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Commands/SMenuCommandAttachment.h"
#include "GUI/Document/SDocumentDrawer.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/ExceptionHandlers/SExceptionHandler.h"
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"
#include "GUI/FileCommands/MultipleUndoer/SMultipleUndoer.h"
#include "GUI/FileCommands/MultipleUndoer/SUndoEventHandler.h"
#include "GUI/Utility/SDesktopSuspender.h"

#include "Toolbox/MNavAskDiscardChanges.h"
#include "Toolbox/MNavDialogOptions.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/StDesktopDeactivator.h"
#include "Platform/Framework/UAppleEventsMgr.h"

#include <cstring>

namespace {

constexpr const char* kLogSource = "GUI/Document/SQuilloryDocCommands";
// Controls of this pane id are not the document's to keep in line.
constexpr PaneIDT kUnmanagedPaneID = -2;

// Both are Pascal strings with the length in byte 0. Lengths are compared first, so memcmp stays
// within the used bytes of both: a 3-byte text never matches a 4-byte one, and two empty texts
// match.
bool SameText(ConstStr255Param a, ConstStr255Param b) {
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

// Shows a failure of a command as the command's exception handler reports it. The program's
// own failures are numbers; they are shown as the framework's exception of that number. A
// cancel by the user ends the command without a word.
void ShowFailure() {
    // The bare throw rethrows the exception being handled, so this may only be called from inside
    // a catch block; with nothing in flight it would end the program.
    try {
        throw;
    } catch (const LException& failure) {
        if (failure.GetErrorCode() == userCanceledErr) return;
        // This throw passes on the original exception, not a wrapper, when no known handler takes
        // it. From ObeyCommand it then leaves the command altogether, as does a type that none of
        // these clauses match.
        if (!SExceptionHandler::HandleKnownExceptions(failure)) throw;
    } catch (UInt16 number) {
        if (!SExceptionHandler::HandleKnownExceptions(LException(number))) throw;
    } catch (int number) {
        // A thrown __LINE__ is an int and arrives here.
        if (!SExceptionHandler::HandleKnownExceptions(LException(number))) throw;
    } catch (long number) {
        if (!SExceptionHandler::HandleKnownExceptions(LException(ExceptionCode(number)))) throw;
    }
}

} // namespace

Boolean SQuilloryDoc::ObeyCommand(CommandT command, void* ioParam) {
    Str255 name;
    // Built before the try block so that it still exists while the catch below runs ShowFailure; a
    // local of the try would already be destroyed by then.
    SExceptionHandler handler(SMenuCommandAttachment::GetCommandDescriptor(name, command, 0));
    try {
        switch (command) {
        case cmd_Revert: {
            MNavDialogOptions options;
            GetDescriptor(options.savedFileName);
            // Starting from cancel means the revert goes ahead only if the dialog sets the discard
            // answer.
            NavAskDiscardChangesResult answer = kNavAskDiscardChangesCancel;
            {
                // The inner block limits these two to the question: both are destroyed before the
                // answer is examined and before the revert begins.
                StDesktopDeactivator deactivated;
                SDesktopSuspender suspended;
                MNavAskDiscardChanges question(&mNavigationHandler);
                question.DoAskDiscardChanges(answer, &options);
            }
            if (answer != kNavAskDiscardChanges) return true;
            // Recorded for scripts as the user's own step; the revert is done here.
            SendSelfAE(kAEMiscStandards, kAERevert, false);
            DoRevert();
            return true;
        }
        case cmd_Drawer:
            // Without a drawer there is nothing to toggle.
            if (mDrawer != nullptr && mDrawer->Toggle() != noErr)
                CReportError::ReportError(kLogSource, __LINE__);
            // A failed toggle is reported rather than thrown, and the command counts as handled
            // either way.
            return true;
        default:
            // The base class runs inside the try as well, so its failures are shown in the same
            // way.
            return LSingleDoc::ObeyCommand(command, ioParam);
        }
    } catch (...) {
        ShowFailure();
        return true;
    }
}

// Collects the controls that UpdateCommands keeps current and ListenToMessage hears from. The
// ContainsItem test makes repeat visits harmless: a control is listed, and listened to, once.
void SQuilloryDoc::VisitPane(LPane* pane) {
    auto* control = dynamic_cast<LControl*>(pane);
    if (control == nullptr || control->GetPaneID() == kUnmanagedPaneID) return;
    if (dynamic_cast<SPseudoMenu*>(pane) != nullptr) return;
    if (mCommandControls.ContainsItem(control)) return;
    mCommandControls.AddItem(control);
    control->AddListener(this);
}

// Walks depth first, a view before its subpanes. A pane that is not a view ends its branch.
void SQuilloryDoc::VisitPaneTree(LPane* pane) {
    if (pane == nullptr) return;
    VisitPane(pane);
    auto* view = dynamic_cast<LView*>(pane);
    if (view == nullptr) return;
    const TArray<LPane*>& panes = view->GetSubPanes();
    // Framework arrays count from 1, so the last index equals the count.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(panes.GetCount()); ++i)
        VisitPaneTree(panes[i]);
}

// The message is used directly as a command number, which is why UpdateCommands can ask for a
// control's status by its value message.
void SQuilloryDoc::ListenToMessage(MessageT message, void*) {
    IssueCommand(long(message), nullptr);
}

void SQuilloryDoc::UpdateCommands() {
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mCommandControls.GetCount()); ++i) {
        LControl* control = mCommandControls[i];
        // These starting values stand if the status call leaves them alone: the control is then
        // disabled and unmarked.
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        GetCommandStatus(long(control->GetValueMessage()), enabled, usesMark, mark, name);
        if (enabled)
            control->Enable();
        else
            control->Disable();
        // The control is on only if the command uses marks and has one now; usesMark with mark 0
        // gives 0.
        control->SetValue(usesMark && mark != 0 ? 1 : 0);
        Str255 title;
        control->GetDescriptor(title);
        // An untitled control stays untitled, an empty name cannot blank a title, and an equal
        // title is not set again.
        if (title[0] != 0 && name[0] != 0 && !SameText(title, name)) control->SetDescriptor(name);
    }
}

// Activates the view two levels above the pane. A missing pane, scroller or holder is reported and
// gives false.
bool SQuilloryDoc::ActivateCommands() {
    LView* scroller = mPane != nullptr ? mPane->GetSuperView() : nullptr;
    LView* holder = scroller != nullptr ? scroller->GetSuperView() : nullptr;
    if (holder == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    holder->Activate();
    return true;
}

void SQuilloryDoc::AddEvents() {
    auto* undoer = new SMultipleUndoer;
    // Undo and redo below get separate handlers that share this one undoer. The optional hook runs
    // last, when both are already registered.
    AddAttachment(undoer, nullptr, true);
    mEventDispatcher.RegisterHandler(ae_Undo, new SUndoEventHandler(undoer));
    mEventDispatcher.RegisterHandler(ae_Redo, new SUndoEventHandler(undoer));
    if (sDocumentEvents != nullptr) sDocumentEvents(*this, mEventDispatcher);
}

// While this is null AddCommands skips the table, so it has to be set before that call.
SQuilloryDoc::CommandTable SQuilloryDoc::sCommandTable = nullptr;

void SQuilloryDoc::AddCommands() {
    if (sCommandTable != nullptr) sCommandTable(*this);
    // The face palette shows for a project with faces to choose from, unless it already does.
    Boolean enabled = false, usesMark = false;
    UInt16 mark = noMark;
    Str255 name;
    // Asks for the palette's present state first, because the command toggles: issuing it for a
    // marked palette would undo what is wanted. With no mark, two faces issue it and one face does
    // not. The pane and its model must exist by now.
    ProcessCommandStatus(cmd_ToggleFacePalette, enabled, usesMark, mark, name);
    if (mark == noMark && mPane->Model()->FaceCount() >= 2)
        ProcessCommand(cmd_ToggleFacePalette, nullptr);
}

void SQuilloryDoc::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                                    SInt32 eventNumber) {
    // Registered handlers come first, then the document's own save, then the base class. A handler
    // registered for ae_Save would therefore take precedence over HandleAESave.
    if (mEventDispatcher.DispatchAppleEvent(event, reply, outResult, eventNumber)) return;
    if (eventNumber == ae_Save) {
        HandleAESave(event);
        return;
    }
    LSingleDoc::HandleAppleEvent(event, reply, outResult, eventNumber);
}

void SQuilloryDoc::UpdateToolbar(long command, bool enabled) {
    // Without a toolbar the update is dropped, not kept for later.
    if (mToolbar != nullptr) mToolbar->Update(command, enabled);
}
