/*
 * Switches a window's rulers on and off, with the visibility of the corner pane as the only record
 * of their state. The panes are looked up by id on each call, so a missing ruler or canvas is
 * passed over, while a missing corner ends the command.
 */
#include "GUI/ViewCommands/SRulerCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Framework/Panes/LWindow.h"

#include <initializer_list>

namespace {

constexpr UInt16 kCheckMark = 0x12;

void ShowOrHide(LPane* pane, bool show) {
    if (pane == nullptr) return;
    if (show)
        pane->Show();
    else
        pane->Hide();
}

} // namespace

SRulerCommandAttachment::SRulerCommandAttachment(LWindow* window, CommandT command)
    : SMenuCommandAttachment(command, ResIDT(command)), mWindow(window) {
    window->AddAttachment(this, nullptr, true);
}

void SRulerCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    LPane* corner = mWindow->FindPaneByID(pane_RulerSet);
    if (corner == nullptr) return;
    *status.enabled = true;
    *status.usesMark = true;
    *status.mark = corner->IsVisible() ? kCheckMark : 0;
}

void SRulerCommandAttachment::ExecuteCommandNumber(CommandT, void*) {
    LPane* corner = mWindow->FindPaneByID(pane_RulerSet);
    if (corner == nullptr) return;
    SDimension16 size;
    corner->GetFrameSize(size);
    // One less than the corner because of the shared border: a 16 by 16 corner shifts and resizes
    // the canvas by 15.
    const SInt16 dw = SInt16(size.width - 1);
    const SInt16 dh = SInt16(size.height - 1);
    LPane* horizontal = mWindow->FindPaneByID(pane_HRuler);
    LPane* vertical = mWindow->FindPaneByID(pane_VRuler);
    LPane* rules = mWindow->FindPaneByID(pane_Rules);
    auto* canvas = dynamic_cast<SQuilloryPane*>(mWindow->FindPaneByID(pane_Document));
    // Asked before the canvas is resized, since the answer is needed for the state before the
    // change.
    const bool fitted = canvas != nullptr && canvas->IsZoomedToFit();
    if (corner->IsVisible()) {
        // The rulers go before the canvas moves into their room; the other branch makes room first
        // and then shows them in reverse order.
        for (LPane* pane : {corner, horizontal, vertical, rules})
            ShowOrHide(pane, false);
        if (canvas != nullptr) {
            canvas->MoveBy(-dw, -dh, true);
            canvas->ResizeFrameBy(dw, dh, true);
        }
    } else {
        if (canvas != nullptr) {
            canvas->MoveBy(dw, dh, true);
            canvas->ResizeFrameBy(SInt16(-dw), SInt16(-dh), true);
        }
        for (LPane* pane : {rules, vertical, horizontal, corner})
            ShowOrHide(pane, true);
    }
    // When fitted is true, canvas is not null.
    if (fitted) canvas->ZoomToFit();
}
