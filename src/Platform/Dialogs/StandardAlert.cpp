// The standard alert: a message dialog of the desktop with the alert's two texts and its OK
// button, run in a nested loop of its own so the program's windows keep drawing meanwhile.

#include "Platform/Dialogs/Dialogs.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

namespace {

Dialogs::StandardAlertShown gLastAlert;

std::string Text(ConstStr255Param text) {
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

GtkMessageType MessageType(AlertType kind) {
    switch (kind) {
    case kAlertNoteAlert:
        return GTK_MESSAGE_INFO;
    case kAlertCautionAlert:
        return GTK_MESSAGE_WARNING;
    case kAlertPlainAlert:
        return GTK_MESSAGE_OTHER;
    default:
        return GTK_MESSAGE_ERROR;
    }
}

void Show(const Dialogs::StandardAlertShown& alert) {
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, MessageType(alert.kind), GTK_BUTTONS_NONE,
                               "%s", MacRomanToUTF8(alert.error).c_str());
    if (!alert.explanation.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                                 MacRomanToUTF8(alert.explanation).c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), "_OK", kAlertStdAlertOKButton);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), kAlertStdAlertOKButton);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    // Closing the window is the one answer there is as well.
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

} // namespace

OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit) {
    if (inAlertParam != nullptr) return paramErr;
    Dialogs::StandardAlertShown alert;
    alert.shown = true;
    alert.kind = inAlertType >= kAlertNoteAlert && inAlertType <= kAlertPlainAlert
                     ? inAlertType
                     : AlertType(kAlertStopAlert);
    alert.error = Text(inError);
    alert.explanation = Text(inExplanation);
    gLastAlert = alert;
    if (WindowsOnDisplay()) Show(alert);
    if (outItemHit != nullptr) *outItemHit = kAlertStdAlertOKButton;
    return noErr;
}

namespace Dialogs {

const StandardAlertShown& LastStandardAlert() {
    return gLastAlert;
}

void ForgetStandardAlert() {
    gLastAlert = {};
}

} // namespace Dialogs
